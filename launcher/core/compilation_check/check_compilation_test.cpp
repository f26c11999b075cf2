#include "core/compilation_check/check_compilation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bitmap_fixture.h"
#include "core/files/host_path.h"
#include "core/files/in_memory_files.h"

namespace pelldrake {
namespace {

constexpr const char* kBase = "/media/cdrom";

const std::string kIni =
    "[Launcher]\r\n"
    "Name=Thornquill\r\n"
    "NumButtons=2\r\n"
    "Game1Name=Kr\xF6te\r\n"
    "Game1Prog=dosbox\r\n"
    "Game1Path=KROETE\r\n"
    "Game1Exe=KROETE.COM\r\n"
    "Game1Cmd=\r\n"
    "Game2Name=Sternenf\xE4nger\r\n"
    "Game2Prog=\r\n"
    "Game2Path=Sterne\r\n"
    "Game2Exe=Sterne.html\r\n"
    "Game2Cmd=\r\n"
    "GameManual=Handbuch.html\r\n";

// A compilation that needs nothing, held in memory as an editor holds one before it saves it:
// names spelled in another case than the INI file's, as a disc copied to Linux may have them.
InMemoryFiles Compilation() {
    InMemoryFiles files(kBase);
    files.AddFile("PELLDRAKE.INI", kIni);
    files.AddFile("gameart.bmp", SolidBitmap(401, 473, 0x336699));
    files.AddFile("kroete/KROETE.COM", "\xB4\x09");
    files.AddFile("Sterne/sterne.html", "<html>");
    files.AddFile("Manuals/Handbuch.html", "<html>");
    files.AddFile("DOSBOX-0.74/DOSBox.exe", "MZ\x90");
    files.AddFile("DOSBOX-0.74/DosBoxEULA.txt", "GPL");
    return files;
}

CheckReport Check(const InMemoryFiles& inMemory, std::optional<std::string> iniBytes) {
    const CaseBlindFiles files(inMemory);
    CheckInput input;
    input.iniBytes = std::move(iniBytes);
    input.files = &files;
    input.baseDir = kBase;
    return CheckCompilation(input);
}

std::vector<std::string> Where(const CheckReport& report) {
    std::vector<std::string> where;
    for (const Finding& finding : report.findings) {
        where.push_back(finding.where);
    }
    return where;
}

TEST(CheckCompilation, ChecksFilesThatAreNotSavedYet) {
    const CheckReport report = Check(Compilation(), kIni);
    EXPECT_EQ(Where(report), std::vector<std::string>{});
    ASSERT_EQ(report.slots.size(), 2u);
    EXPECT_EQ(report.slots[1].title, "Sternenf\xE4nger");
}

TEST(CheckCompilation, FindsEachPlantedFaultByItsKeyOrFile) {
    struct Case {
        const char* name;
        std::function<void(InMemoryFiles&, std::string&)> plant;
        std::vector<std::string> where;
    };
    const Case cases[] = {
        {"the DOS game's folder missing",
         [](InMemoryFiles& files, std::string&) { files = InMemoryFiles(kBase); },
         {"Game1Path", "Game2Path", "dosbox-0.74/dosbox.exe", "dosbox-0.74/DosBoxEULA.txt",
          "GameManual", "gameart.bmp"}},
        {"an unsaved value that names a missing program",
         [](InMemoryFiles&, std::string& ini) { ini.replace(ini.find("Sterne.html"), 6, "Other."); },
         {"Game2Exe"}},
        {"a picture that is a PNG",
         [](InMemoryFiles& files, std::string&) {
             files.AddFile("gameart.bmp", "\x89PNG\r\n\x1A\n");
         },
         {"gameart.bmp"}},
    };
    for (const Case& c : cases) {
        InMemoryFiles files = Compilation();
        std::string ini = kIni;
        c.plant(files, ini);
        EXPECT_EQ(Where(Check(files, ini)), c.where) << c.name;
    }
}

TEST(CheckCompilation, WithoutTheIniFilesBytesSaysWhatStandsInItsPlace) {
    struct Case {
        const char* name;
        std::function<void(InMemoryFiles&)> lay;
        const char* message;
    };
    const Case cases[] = {
        {"nothing", [](InMemoryFiles&) {}, "There is no Pelldrake.ini"},
        {"a folder", [](InMemoryFiles& files) { files.AddFolder("Pelldrake.ini"); },
         "Pelldrake.ini is a folder, not a file"},
        {"an unreadable file", [](InMemoryFiles& files) { files.AddUnreadableFile("pelldrake.ini"); },
         "Pelldrake.ini cannot be read"},
    };
    for (const Case& c : cases) {
        InMemoryFiles files(kBase);
        c.lay(files);
        const CheckReport report = Check(files, std::nullopt);
        ASSERT_FALSE(report.findings.empty()) << c.name;
        EXPECT_EQ(report.findings[0].where, "Pelldrake.ini") << c.name;
        EXPECT_EQ(report.findings[0].message.rfind(c.message, 0), 0u)
            << c.name << ": " << report.findings[0].message;
        EXPECT_TRUE(report.slots.empty()) << c.name;
    }
}

}  // namespace
}  // namespace pelldrake
