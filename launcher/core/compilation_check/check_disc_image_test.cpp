#include "core/compilation_check/check_disc_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bitmap_fixture.h"
#include "core/files/host_path.h"
#include "core/files/in_memory_files.h"

namespace pelldrake {
namespace {

constexpr const char* kBase = "/media/games/set.iso";

// A compilation as a publisher lays it out: a DOS game, a page with a long name beyond ASCII,
// and a manual with blanks in its name (Windows-1252, as the INI file is).
const std::string kIni =
    "[Launcher]\r\n"
    "Name=Thornquill\r\n"
    "NumButtons=2\r\n"
    "Game1Name=Kr\xF6te\r\n"
    "Game1Prog=dosbox\r\n"
    "Game1Path=KROETE\r\n"
    "Game1Exe=KROETE.COM\r\n"
    "Game2Name=Sternenf\xE4nger\r\n"
    "Game2Path=Sternenf\xE4nger\r\n"
    "Game2Exe=index.html\r\n"
    "GameManual=Handbuch f\xFCr alle.html\r\n";

struct FileOnDisc {
    std::string path;
    std::string bytes;
};

// The compilation's files with the names a tree gives them.
InMemoryFiles Tree(const std::vector<FileOnDisc>& files) {
    InMemoryFiles tree(kBase);
    for (const FileOnDisc& file : files) {
        tree.AddFile(file.path, file.bytes);
    }
    return tree;
}

// Its Joliet tree: the names as the publisher gave them (UTF-8, as the reader hands them on).
std::vector<FileOnDisc> JolietNames() {
    return {{"Pelldrake.ini", kIni},
            {"Pelldrake.exe", "MZ\x90"},
            {"gameart.bmp", SolidBitmap(401, 473, 0x336699)},
            {"KROETE/KROETE.COM", "\xB4\x4C\xCD\x21"},
            {"Sternenf\xC3\xA4nger/index.html", "<html>"},
            {"Manuals/Handbuch f\xC3\xBCr alle.html", "<html>"},
            {"dosbox-0.74/dosbox.exe", "MZ\x90"},
            {"dosbox-0.74/DosBoxEULA.txt", "GPL"}};
}

// Its plain tree as xorriso writes it: capitals, digits and _.
std::vector<FileOnDisc> PlainNames() {
    return {{"PELLDRAKE.INI", kIni},
            {"PELLDRAKE.EXE", "MZ\x90"},
            {"GAMEART.BMP", SolidBitmap(401, 473, 0x336699)},
            {"KROETE/KROETE.COM", "\xB4\x4C\xCD\x21"},
            {"STERNENF_NGER/INDEX.HTML", "<html>"},
            {"MANUALS/HANDBUCH_F_R_ALLE.HTML", "<html>"},
            {"DOSBOX-0.74/DOSBOX.EXE", "MZ\x90"},
            {"DOSBOX-0.74/DOSBOXEULA.TXT", "GPL"}};
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

DiscImageFacts Facts(bool hasJoliet) {
    DiscImageFacts facts;
    facts.name = "set.iso";
    facts.hasJoliet = hasJoliet;
    facts.volumeLabel = "THORNQUILL";
    facts.dataBytes = 20 * 2048;
    return facts;
}

CheckReport Check(const InMemoryFiles& windows, const InMemoryFiles& plain,
                  const DiscImageFacts& facts, const std::string& ini = kIni) {
    const CaseBlindFiles windowsTree(windows);
    const CaseBlindFiles plainTree(plain);
    DiscImageCheckInput input;
    input.iniBytes = ini;
    input.windowsTree = &windowsTree;
    input.plainTree = &plainTree;
    input.baseDir = kBase;
    input.image = facts;
    return CheckDiscImage(input);
}

struct Seen {
    Severity severity;
    std::string where;
    std::string text;  // the start of its message

    bool operator==(const Seen& other) const {
        return severity == other.severity && where == other.where && text == other.text;
    }
};

void PrintTo(const Seen& seen, std::ostream* out) {
    *out << (seen.severity == Severity::Error ? "error: " : "warning: ") << seen.where << ": "
         << seen.text;
}

// The findings, each with as much of its message as expected says of it.
std::vector<Seen> Findings(const CheckReport& report, const std::vector<Seen>& expected) {
    std::vector<Seen> seen;
    for (std::size_t i = 0; i < report.findings.size(); ++i) {
        const std::string text = Worded(report.findings[i].message);
        const std::size_t length = i < expected.size() ? expected[i].text.size() : text.size();
        seen.push_back(
            {report.findings[i].severity, report.findings[i].where, text.substr(0, length)});
    }
    return seen;
}

TEST(CheckDiscImage, FindsWhatOnlyAnImageHas) {
    const auto replace = [](std::vector<FileOnDisc> files, const std::string& from,
                            const std::string& to) {
        for (FileOnDisc& file : files) {
            if (file.path.rfind(from, 0) == 0) {
                file.path = to + file.path.substr(from.size());
            }
        }
        return files;
    };
    const std::string manualGone = "\"Handbuch f\xC3\xBCr alle.html\" is not among the disc's";
    const struct {
        const char* name;
        std::vector<FileOnDisc> windows;  // the Joliet tree; none where the disc has none
        std::vector<FileOnDisc> plain;
        std::string ini;
        std::vector<Seen> findings;
    } cases[] = {
        {"JolietDiscIsClean", JolietNames(), PlainNames(), kIni, {}},
        // Windows reads the plain names: the long ones are not there, and the finding says why
        // instead of sending the publisher to add a folder that is there.
        {"LongNamesWithoutJoliet",
         {},
         PlainNames(),
         kIni,
         {{Severity::Error, "Game2Path",
           "\"Sternenf\xC3\xA4nger\" is not among the disc's plain "
           "ISO 9660 names, and is no DOS name"},
          {Severity::Error, "GameManual", manualGone},
          // True as well: Windows sees the folder, and no slot that uses it.
          {Severity::Warning, "STERNENF_NGER", ""}}},
        {"LongProgramNameWithoutJoliet",
         {},
         replace(PlainNames(), "STERNENF_NGER", "STERNE"),
         Replaced(Replaced(kIni, "Game2Path=Sternenf\xE4nger", "Game2Path=Sterne"), "index.html",
                  "Startseite.html"),
         {{Severity::Error, "Game2Exe", "\"Startseite.html\" is not among"},
          {Severity::Error, "GameManual", manualGone}}},
        // A DOS name that is not there is missing, whatever the tree: the start's own finding.
        {"DosNameMissingWithoutJoliet",
         {},
         replace(PlainNames(), "KROETE/", "KROTE/"),
         kIni,
         {{Severity::Error, "Game1Path", "The game's folder \"KROETE\" does not exist"},
          {Severity::Error, "Game2Path", "\"Sternenf"},
          {Severity::Error, "GameManual", manualGone},
          {Severity::Warning, "KROTE", ""},
          {Severity::Warning, "STERNENF_NGER", ""}}},
        // DOSBox on Linux reads the plain tree, where the folder's '-' became '_'.
        {"DosBoxFolderNamedOtherwiseInThePlainTree",
         replace(JolietNames(), "KROETE/", "KR-TE/"),
         replace(PlainNames(), "KROETE/", "KR_TE/"),
         Replaced(kIni, "Game1Path=KROETE", "Game1Path=KR-TE"),
         {{Severity::Error, "Game1Path",
           "On Linux, DOSBox mounts the image and reads its plain ISO 9660 tree, not the Joliet "
           "tree Windows reads. The game's folder \"KR-TE\" does not exist: Start opens DOSBox"}}},
        {"DosBoxProgramMissingFromThePlainTree",
         JolietNames(),
         replace(PlainNames(), "KROETE/KROETE.COM", "KROETE/KROETE.CO_"),
         kIni,
         {{Severity::Error, "Game1Exe",
           "On Linux, DOSBox mounts the image and reads its plain ISO 9660 tree, not the Joliet "
           "tree Windows reads. \"KROETE.COM\" is not in the folder \"KROETE\""}}},
        // Missing from both trees: said once, by the Windows view.
        {"DosBoxProgramMissingEverywhere",
         replace(JolietNames(), "KROETE/KROETE.COM", "KROETE/README.TXT"),
         replace(PlainNames(), "KROETE/KROETE.COM", "KROETE/README.TXT"),
         kIni,
         {{Severity::Error, "Game1Exe", "\"KROETE.COM\" is not in the folder \"KROETE\""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool joliet = !c.windows.empty();
        const InMemoryFiles plain = Tree(c.plain);
        const InMemoryFiles windows = joliet ? Tree(c.windows) : Tree(c.plain);
        const CheckReport report = Check(windows, plain, Facts(joliet), c.ini);
        EXPECT_EQ(Findings(report, c.findings), c.findings);
        ASSERT_TRUE(report.image);
        EXPECT_EQ(report.image->name, "set.iso");
        EXPECT_EQ(report.image->windowsReadsJoliet, joliet);
        EXPECT_EQ(report.slots.size(), 2u);
    }
}

TEST(CheckDiscImage, WarnsOfAMissingLabelAndAnImageLargerThanACd) {
    const struct {
        std::string label;
        std::uint64_t bytes;
        std::vector<Seen> findings;
    } cases[] = {
        {"THORNQUILL", 0, {}},
        {"THORNQUILL", 737280000, {}},
        {"THORNQUILL",
         737280001,
         {{Severity::Warning, "set.iso",
           "The image holds 704 MB of data, and a CD holds 703 MB (360000 sectors of 2048 bytes): "
           "it does not fit on a CD."}}},
        {"THORNQUILL",
         4700000000,
         {{Severity::Warning, "set.iso", "The image holds 4483 MB of data"}}},
        {"", 2048, {{Severity::Warning, "set.iso", "The disc has no volume label"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label + " " + std::to_string(c.bytes));
        DiscImageFacts facts = Facts(true);
        facts.volumeLabel = c.label;
        facts.dataBytes = c.bytes;
        std::vector<Finding> findings = CheckVolumeLabel(facts);
        AppendFindings(findings, CheckDiscSize(facts));
        CheckReport report;
        report.findings = findings;
        EXPECT_EQ(Findings(report, c.findings), c.findings);
        // And in the whole report, after the compilation's findings.
        const CheckReport whole = Check(Tree(JolietNames()), Tree(PlainNames()), facts);
        EXPECT_EQ(Findings(whole, c.findings), c.findings);
    }
}

TEST(CheckDiscImage, WithoutItsSectionTheIniFileIsTheOnlyFinding) {
    const CheckReport report =
        Check(Tree(JolietNames()), Tree(PlainNames()), Facts(false), "[Launcer]\r\nName=x\r\n");
    ASSERT_EQ(report.findings.size(), 1u);
    EXPECT_EQ(report.findings[0].where, "Pelldrake.ini");
    EXPECT_TRUE(PathsWindowsOpens("").empty());
}

}  // namespace
}  // namespace pelldrake
