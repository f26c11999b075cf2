/*
 * Runs CheckCompilation on a compilation held in memory. The INI text and the file list below
 * together give no finding, so whatever a test finds comes from the change it plants. Most tests
 * go through a table: each case starts from a new copy of the files, changes files or INI text,
 * runs Check, and compares either the keys and files that the findings name or their worded
 * messages. The last test starts from an empty folder instead, since the file list has an INI file
 * of its own.
 */
#include "core/compilation_check/check_compilation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "bitmap_fixture.h"
#include "core/files/host_path.h"
#include "core/files/in_memory_files.h"

namespace pelldrake {
namespace {

// Given to InMemoryFiles and to the check as its base directory. Both must be the same, or the
// paths composed from the INI file would miss the files.
constexpr const char* kBase = "/media/cdrom";

// Slot 1 names DOSBox as its program and slot 2 names none, so the two cover both kinds of start.
// The umlauts are single bytes, not UTF-8. The tests edit this text by searching for its values,
// so a value renamed here must be renamed there: a search that finds nothing makes replace throw.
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
struct FileOfCompilation {
    const char* path;
    std::string bytes;
};
// Must stand below kIni, which it copies during initialisation. The picture fills its frame
// exactly, at 401 by 473 pixels.
const FileOfCompilation kFiles[] = {
    {"PELLDRAKE.INI", kIni},
    {"gameart.bmp", SolidBitmap(401, 473, 0x336699)},
    {"kroete/KROETE.COM", "\xB4\x09"},
    {"Sterne/sterne.html", "<html>"},
    {"Manuals/Handbuch.html", "<html>"},
    {"DOSBOX-0.74/DOSBox.exe", "MZ\x90"},
    {"DOSBOX-0.74/DosBoxEULA.txt", "GPL"},
    {"PELLDRAKE.EXE", "MZ\x90"},
};

// What stands at one path of the compilation instead of what belongs there.
enum class Instead { Nothing, File, Folder };

// Builds the files above, without what lies at or below the path changed, and puts a file or a
// folder there if asked. The path must be spelled as in kFiles, "kroete" and not "KROETE", because
// it is compared byte by byte.
InMemoryFiles Compilation(const std::string& changed = "", Instead instead = Instead::Nothing) {
    InMemoryFiles files(kBase);
    for (const FileOfCompilation& file : kFiles) {
        const std::string path = file.path;
        // rfind from position 0 can match only at the start, so this asks whether path begins with
        // changed. It compares text, not folder names: "kroete" would also take away a folder
        // "kroete2".
        if (changed.empty() || path.rfind(changed, 0) != 0) {
            files.AddFile(path, file.bytes);
        } else if (path.size() > changed.size()) {
            // Below the path changed: gone with it.
        } else if (path.find('/') != std::string::npos) {
            // Taking out a file leaves its folder standing. Without this, removing
            // "kroete/KROETE.COM" would take "kroete" along, and the finding would be about
            // Game1Path instead of Game1Exe. Only the first folder of the path is added, which is
            // enough for files one level deep.
            files.AddFolder(path.substr(0, path.find('/')));
        }
    }
    if (instead == Instead::File) {
        files.AddFile(changed, "x");
    } else if (instead == Instead::Folder) {
        files.AddFolder(changed);
    }
    return files;
}

CheckReport Check(const InMemoryFiles& inMemory, std::optional<std::string> iniBytes) {
    // Lets the INI file's "KROETE" find the folder "kroete", as the launcher would. It and input
    // are locals, which is enough because the report is returned by value.
    const CaseBlindFiles files(inMemory);
    // windowsBase and planLinuxStart stay unset, so the outcome does not depend on the system the
    // tests run on.
    CheckInput input;
    input.iniBytes = std::move(iniBytes);
    input.files = &files;
    input.baseDir = kBase;
    return CheckCompilation(input);
}

// Keeps the order of the findings, so comparing the result with a list also tests that errors come
// before warnings.
std::vector<std::string> Where(const CheckReport& report) {
    std::vector<std::string> where;
    for (const Finding& finding : report.findings) {
        where.push_back(finding.where);
    }
    return where;
}

// What a finding says, word for word where a word was once wrong: a DOS program that is not
// there, and a picture that leaves one band of its frame bare or two.
TEST(CheckCompilation, SaysWhatIsWrongInSoundWords) {
    // Each case plants one fault in its own copy of the files or of the INI text; said needs to be
    // only a part of the messages. The number passed to replace is the length of the old value, 10
    // for "KROETE.COM".
    const struct {
        const char* what;
        std::function<void(InMemoryFiles&, std::string&)> plant;
        const char* said;
    } cases[] = {
        {"a DOS program named with its extension",
         [](InMemoryFiles&, std::string& ini) { ini.replace(ini.find("KROETE.COM"), 10, "NOPE.EXE"); },
         "\"NOPE.EXE\" is not in the folder \"KROETE\": DOSBox finds nothing to run"},
        {"a DOS command without its extension",
         [](InMemoryFiles&, std::string& ini) { ini.replace(ini.find("KROETE.COM"), 10, "NOPE"); },
         "None of \"NOPE.COM\", \"NOPE.EXE\" and \"NOPE.BAT\" is in the folder \"KROETE\""},
        {"a picture too narrow",
         [](InMemoryFiles& files, std::string&) {
             // The frame is 401 pixels wide, so 401 - 380 leaves 21 columns bare; the height fits,
             // so only one band is named.
             files.AddFile("gameart.bmp", SolidBitmap(380, 473, 0x336699));
         },
         "a band of 21 pixels on the right of the frame stays without picture"},
        {"a picture too small",
         [](InMemoryFiles& files, std::string&) {
             // Both sides fall short: 401 - 380 = 21 columns and 473 - 400 = 73 rows.
             files.AddFile("gameart.bmp", SolidBitmap(380, 400, 0x336699));
         },
         "a band of 21 pixels on the right and a band of 73 pixels at the bottom of the frame "
         "stay without picture"},
        {"names Windows cannot open",
         [](InMemoryFiles& files, std::string&) {
             files.AddFile("kroete/CON", "");
             files.AddFile("kroete/DATA/aux.txt", "");
         },
         "\"CON\" and \"DATA\\aux.txt\" in the game's folder \"KROETE\" have names that Windows "
         "cannot open: a player on Windows cannot copy or unpack them, and the game misses them."},
        {"a folder that nothing uses",
         [](InMemoryFiles& files, std::string&) {
             // 1536 bytes are 1.5 times 1024, which shows that the size is worded with a fraction.
             files.AddFile("KROETE2/KROETE.COM", std::string(1536, 'x'));
         },
         "The folder \"KROETE2\" (1.5 KB) is used by no game, the manual or DOSBox, yet it ships "
         "with the compilation."},
    };
    for (const auto& c : cases) {
        InMemoryFiles files = Compilation();
        std::string ini = kIni;
        c.plant(files, ini);
        std::string messages;
        for (const Finding& finding : Check(files, ini).findings) {
            // All messages are joined, since a planted fault may bring more than one finding.
            messages += Worded(finding.message) + "\n";
        }
        EXPECT_NE(messages.find(c.said), std::string::npos) << c.what << ":\n" << messages;
    }
}

TEST(CheckCompilation, ChecksFilesThatAreNotSavedYet) {
    const CheckReport report = Check(Compilation(), kIni);
    EXPECT_EQ(Where(report), std::vector<std::string>{});
    // Ends the test here if the count is wrong, because slots[1] below would then be out of range.
    ASSERT_EQ(report.slots.size(), 2u);
    // The title keeps the byte from the INI file; it is not converted to UTF-8.
    EXPECT_EQ(report.slots[1].title, "Sternenf\xE4nger");
}

TEST(CheckCompilation, FindsEachPlantedFaultByItsKeyOrFile) {
    struct Case {
        const char* name;
        std::function<void(InMemoryFiles&, std::string&)> plant;
        std::vector<std::string> where;
    };
    // The expected lists are complete and in order: an extra finding fails a case just as a
    // missing one does.
    const Case cases[] = {
        {"nothing but the INI file's bytes",
         [](InMemoryFiles& files, std::string&) { files = InMemoryFiles(kBase); },
         // Errors first, then warnings, each in the order of the file.
         {"Game1Path", "Game2Path", "GameManual", "gameart.bmp", "dosbox-0.74/dosbox.exe",
          "dosbox-0.74/DosBoxEULA.txt", "Pelldrake.exe"}},
        {"an unsaved value that names a missing program",
         [](InMemoryFiles&, std::string& ini) { ini.replace(ini.find("Sterne.html"), 6, "Other."); },
         {"Game2Exe"}},
        {"a picture that is a PNG",
         [](InMemoryFiles& files, std::string&) {
             files.AddFile("gameart.bmp", "\x89PNG\r\n\x1A\n");
         },
         {"gameart.bmp"}},
        {"names Windows cannot open, at any depth of the games' folders",
         [](InMemoryFiles& files, std::string&) {
             files.AddFile("kroete/CON", "");
             files.AddFile("kroete/DATA/aux.txt", "");
             // Three bad names give two findings, because those in one game's folder share a
             // finding under its Path key.
             files.AddFile("Sterne/a:b?.txt", "");
         },
         {"Game1Path", "Game2Path"}},
        {"a manual named as a device",
         [](InMemoryFiles& files, std::string& ini) {
             ini.replace(ini.find("Handbuch.html"), 13, "NUL.html");
             // The file exists under the device name, so the finding is about the name and not
             // about a missing manual.
             files.AddFile("Manuals/NUL.html", "<html>");
         },
         {"GameManual"}},
        {"a folder that nothing uses, and one that is empty",
         [](InMemoryFiles& files, std::string&) {
             // The name begins like the used folder "KROETE", so a check that compared only
             // beginnings would take it for used.
             files.AddFile("KROETE2/KROETE.COM", "\xB4\x09");
             files.AddFolder("Leer");
         },
         {"KROETE2", "Leer"}},
        {"folders used only by a program's path and by the manual's",
         [](InMemoryFiles& files, std::string& ini) {
             // With Game2Path at the compilation's own folder, "Sterne" is reached only through
             // Game2Exe. The manual's path leads out of its folder into "Extras". No finding is
             // expected, so folders named only in this way must count as used.
             ini.replace(ini.find("Game2Path=Sterne"), 16, "Game2Path=.\\");
             ini.replace(ini.find("Game2Exe=Sterne.html"), 20, "Game2Exe=Sterne\\Sterne.html");
             ini.replace(ini.find("GameManual=Handbuch.html"), 24,
                         "GameManual=..\\Extras\\Handbuch.html");
             files.AddFile("extras/handbuch.html", "<html>");
         },
         {}},
    };
    for (const Case& c : cases) {
        InMemoryFiles files = Compilation();
        std::string ini = kIni;
        c.plant(files, ini);
        EXPECT_EQ(Where(Check(files, ini)), c.where) << c.name;
    }
}

// Slot 1 starts in DOSBox, slot 2 directly, and the manual button opens the manual: what each
// finding says the player meets must be what that kind of start does.
TEST(CheckCompilation, StatesEachConsequenceForTheKindOfStart) {
    enum class Kind { Direct, DosBox, Manual };
    struct Case {
        const char* name;
        const char* path;
        Instead instead;
        const char* where;
        Kind kind;
    };
    // Where a folder is missing or is a file, the finding is expected at the Path key; where only
    // the program is wrong, at the Exe key.
    const Case cases[] = {
        {"a DOS game's folder missing", "kroete", Instead::Nothing, "Game1Path", Kind::DosBox},
        {"a DOS game's folder a file", "kroete", Instead::File, "Game1Path", Kind::DosBox},
        {"a DOS game's program missing", "kroete/KROETE.COM", Instead::Nothing, "Game1Exe",
         Kind::DosBox},
        {"a direct game's folder missing", "Sterne", Instead::Nothing, "Game2Path", Kind::Direct},
        {"a direct game's folder a file", "Sterne", Instead::File, "Game2Path", Kind::Direct},
        {"a direct game's file missing", "Sterne/sterne.html", Instead::Nothing, "Game2Exe",
         Kind::Direct},
        {"a direct game's file a folder", "Sterne/sterne.html", Instead::Folder, "Game2Exe",
         Kind::Direct},
        {"the manual missing", "Manuals/Handbuch.html", Instead::Nothing, "GameManual",
         Kind::Manual},
        {"the manual a folder", "Manuals/Handbuch.html", Instead::Folder, "GameManual",
         Kind::Manual},
    };
    for (const Case& c : cases) {
        const CheckReport report = Check(Compilation(c.path, c.instead), kIni);
        // Other findings may stand beside the expected one, so it is looked up by its key rather
        // than by position.
        const auto finding =
            std::find_if(report.findings.begin(), report.findings.end(),
                         [&](const Finding& f) { return f.where == c.where; });
        // Must stop the test, since the next line dereferences the iterator.
        ASSERT_NE(finding, report.findings.end()) << c.name;
        const std::string message = Worded(finding->message);
        const auto says = [&](const char* words) {
            return message.find(words) != std::string::npos;
        };
        switch (c.kind) {
            case Kind::DosBox:
                EXPECT_TRUE(says("DOSBox")) << c.name << ": " << message;
                // The words of the other kind of start must be absent too, or a message that named
                // both outcomes would pass.
                EXPECT_FALSE(says("Windows shows") || says("Explorer")) << c.name << ": " << message;
                break;
            case Kind::Direct:
                // Either wording will do: a start can fail with an error, or open a folder in
                // Explorer.
                EXPECT_TRUE(says("Start fails (Windows shows an error)") ||
                            says("Start opens it in Explorer"))
                    << c.name << ": " << message;
                EXPECT_FALSE(says("DOSBox")) << c.name << ": " << message;
                break;
            case Kind::Manual:
                EXPECT_TRUE(says("the manual button fails (Windows shows an error)") ||
                            says("the manual button opens it in Explorer"))
                    << c.name << ": " << message;
                // The space after "Start" limits the match to the button's name followed by
                // another word, as in "Start fails".
                EXPECT_FALSE(says("DOSBox") || says("Start ")) << c.name << ": " << message;
                break;
        }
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
        // Begins empty rather than with Compilation(), whose PELLDRAKE.INI would stand in the
        // place being tested.
        InMemoryFiles files(kBase);
        c.lay(files);
        // Without bytes the check has to ask the files what stands at the INI file's name.
        const CheckReport report = Check(files, std::nullopt);
        ASSERT_FALSE(report.findings.empty()) << c.name;
        // The empty folder brings findings about other files as well. The INI file's error still
        // comes first, because it is appended first and the split by severity keeps the order
        // among errors.
        EXPECT_EQ(report.findings[0].where, "Pelldrake.ini") << c.name;
        // A result of 0 means that the message begins with these words.
        EXPECT_EQ(Worded(report.findings[0].message).rfind(c.message, 0), 0u)
            << c.name << ": " << Worded(report.findings[0].message);
        // Without a launcher section no slot is reported.
        EXPECT_TRUE(report.slots.empty()) << c.name;
    }
}

}  // namespace
}  // namespace pelldrake
