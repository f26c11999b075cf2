// pelldrake-check on small compilations on disk: a clean one gives no finding; each of the others
// has one fault planted and must give the finding that names it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bitmap_fixture.h"
#include "check/tests/run_program.h"
#include "core/text/text_encoding.h"
#include "testing/disc_images.h"
#include "testing/scratch_folder.h"
#include "ui/tests/compilation_fixture.h"

namespace pelldrake::check::testing {
namespace {

namespace fs = std::filesystem;
using ui::testing::Compilation;

// Declaration order is sort order: operator< compares severity first, so warnings come ahead of
// errors in sorted lists.
enum class Severity { Warning, Error };

// One finding reduced to its severity and its place. The message is left out, so its wording can
// change without breaking the table of faults.
struct Expected {
    Severity severity;
    std::string where;

    // Orders by severity, then by place. Findings and ExpectFindings both sort with it, which lets
    // two lists be compared as vectors whatever order the report prints them in.
    bool operator<(const Expected& other) const {
        return std::tie(severity, where) < std::tie(other.severity, other.where);
    }
    // Looks at the same two fields as operator<, so equal elements end up at equal positions once
    // both lists are sorted.
    bool operator==(const Expected& other) const {
        return severity == other.severity && where == other.where;
    }
};

// GoogleTest finds this by argument-dependent lookup and uses it when a comparison fails. It
// prints "error: Name", the form in which a report line begins.
void PrintTo(const Expected& expected, std::ostream* out) {
    *out << (expected.severity == Severity::Error ? "error: " : "warning: ") << expected.where;
}

// A program's header: "MZ", and at 0x3C the offset of the Windows header behind it.
std::string WindowsProgram() {
    // 2 bytes of "MZ" and 0x3A zeros make 0x3C bytes, so the next four land at 0x3C. They hold
    // 0x40, lowest byte first, which is the length of head itself: 2 + 58 + 4 = 64. The length 4
    // has to be given, since a literal read as a C string would stop at its first zero byte.
    std::string head = "MZ" + std::string(0x3A, '\0') + std::string("\x40\0\0\0", 4);
    // Starts at offset 0x40, where the field at 0x3C points. The zeros behind the signature only
    // give the header some length.
    return head + std::string("PE\0\0", 4) + std::string(64, '\0');
}

std::string DosProgram() {
    // 128 bytes in all. The four bytes at 0x3C read 0x90909090, an offset far beyond the end of
    // the file, so no Windows header can be found through them.
    return "MZ" + std::string(126, '\x90');
}

// The lines of the INI file of the clean compilation (Windows-1252).
std::vector<std::string> CleanIni() {
    // Slots 1 and 3 start through DOSBox and slot 2 opens a document directly; slot 3 names its
    // program without an extension and its folder in two levels. The section line has to stay
    // first, as NoLauncherSection overwrites element 0, and faults rely on the exact keys and
    // values here.
    return {
        "[Launcher]",
        "Name=Test Compilation",
        "NumButtons=3",
        "Game1Name=Kr\xF6te im Nebel",
        "Game1Prog=dosbox",
        "Game1Path=KROETE",
        "Game1Exe=KROETE.COM",
        "Game1Cmd=/fast",
        "Game2Name=Sternenf\xE4nger",
        "Game2Prog=",
        "Game2Path=Sterne",
        "Game2Exe=index.html",
        "Game2Cmd=",
        "Game3Name=Nebelwelt",
        "Game3Prog=dosbox",
        "Game3Path=games\\nebel",
        "Game3Exe=nebel",
        "Game3Cmd=",
        "GameManual=Handbuch.html",
    };
}

// Converts by way of UTF-8 and writes no byte order mark; a caller that wants one puts "\xFF\xFE"
// in front.
std::string Utf16LittleEndian(const std::string& windows1252) {
    std::string bytes;
    for (char16_t unit : Utf8ToUtf16(Windows1252ToUtf8(windows1252))) {
        // Low byte first: the Windows-1252 byte E4 becomes U+00E4 and is written as E4 00.
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// A clean compilation in a temporary folder, to plant a fault in.
class Fixture {
public:
    // Puts on disk whatever CleanIni refers to, and the files whose absence is itself a finding.
    // The INI file is not written here but in Check, so a fault can still edit its lines.
    Fixture() {
        folder.WriteFile("KROETE/KROETE.COM", DosProgram());
        folder.WriteFile("Sterne/index.html", "<html></html>");
        // Spelt otherwise than the INI file does: found regardless of case, as on Windows.
        folder.WriteFile("GAMES/NEBEL/NEBEL.EXE", DosProgram());
        // GameManual gives only the file name; the manual is looked for in the Manuals folder.
        folder.WriteFile("Manuals/Handbuch.html", "<html></html>");
        folder.WriteFile("dosbox-0.74/dosbox.exe", WindowsProgram());
        folder.WriteFile("dosbox-0.74/DosBoxEULA.txt", "GNU GENERAL PUBLIC LICENSE");
        // A picture of this size gives no finding. The table plants 500 x 500 as too large and 380
        // x 473 as too small.
        folder.WriteFile("gameart.bmp", SolidBitmap(401, 473, 0x336699));
        folder.WriteFile("Pelldrake.exe", WindowsProgram());
    }

    // Gives key the value, in its line or in a new last line.
    void Set(const std::string& key, const std::string& value) {
        // Only the first line with the key is changed. A fault that needs the key twice has to
        // append to ini itself.
        const auto line = FindLine(key);
        if (line == ini.end()) {
            // A new line falls into whichever section is last in the list, which is [Launcher]
            // unless a fault has added another.
            ini.push_back(key + "=" + value);
        } else {
            *line = key + "=" + value;
        }
    }

    // The key must be present: FindLine gives end() for an unknown one, and erasing end() is
    // undefined.
    void Remove(const std::string& key) { ini.erase(FindLine(key)); }

    // Writes these bytes as the INI file instead of its lines.
    void WriteIniBytes(const std::string& bytes) { rawIni = bytes; }

    // Joins the lines as they stand, in Windows-1252, and ends each with CR LF, the last one too.
    std::string IniText() const {
        std::string text;
        for (const std::string& line : ini) {
            text += line + "\r\n";
        }
        return text;
    }

    // Serves both to add a file, with the folders on its way, and to replace one the constructor
    // wrote, such as gameart.bmp.
    void WriteFile(const std::string& relative, const std::string& bytes) {
        folder.WriteFile(relative, bytes);
    }

    // Takes a file or a whole folder, named relative to the compilation and spelt as on disk.
    void RemoveFile(const std::string& relative) {
        // Freezes the INI text as it is now, unless WriteIniBytes has already set it. Check
        // prefers rawIni, so a Set or an edit of ini after this call has no effect; change the
        // lines first and remove files afterwards.
        rawIni = rawIni.value_or(IniText());
        // remove_all also deletes folders with their contents, and does not treat a path that is
        // not there as an error.
        fs::remove_all(folder.Root() / fs::path(relative));
        if (relative == "Pelldrake.ini") {
            // Without this mark Check would write the INI file again just before the run.
            iniRemoved = true;
        }
    }

    // Public so that faults can do what Set cannot: insert above the section, repeat a key or
    // replace the whole list. Lines are Windows-1252 and carry no line ends.
    std::vector<std::string> ini = CleanIni();

    // Runs the check on the folder, the INI file written first.
    ProgramRun Check(const std::vector<std::string>& options = {}) {
        // The INI file is written at the last moment, from rawIni if that is set and otherwise
        // from the lines as they are now.
        if (!iniRemoved) {
            folder.WriteIni(rawIni.value_or(IniText()));
        }
        // Options go first and the folder last, so that {"--json"} gives the command line "--json
        // <folder>".
        std::vector<std::string> arguments = options;
        arguments.push_back(folder.Root().string());
        return RunProgram(PELLDRAKE_CHECK_PROGRAM, arguments);
    }

private:
    // The "=" belongs to the prefix, so "Game1Exe" does not match a line "Game1Exec=...", and
    // since only the start of a line counts, "Name" does not match "Game1Name=...". Case matters.
    // Gives end() if no line fits; the iterator is void once lines are added or erased.
    std::vector<std::string>::iterator FindLine(const std::string& key) {
        return std::find_if(ini.begin(), ini.end(),
                            [&](const std::string& line) { return line.rfind(key + "=", 0) == 0; });
    }

    Compilation folder;
    // No value means that the text is built from ini when Check runs. Any value, even one without
    // a byte in it, is written as it stands.
    std::optional<std::string> rawIni;
    bool iniRemoved = false;
};

// The findings of the text output, by severity and WHERE.
std::vector<Expected> Findings(const std::string& output) {
    // Reads the report line by line and keeps those that begin with an English severity; headings,
    // slots and the summary drop out. German reports begin their findings otherwise and would give
    // an empty list.
    std::vector<Expected> findings;
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        // The last line may lack its line end; treating the end of the text as one keeps it from
        // being lost.
        if (end == std::string::npos) {
            end = output.size();
        }
        std::string line = output.substr(start, end - start);
        // Output with Windows line ends leaves a CR at the end of each line, which would otherwise
        // stay in a place that has no message behind it.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        start = end + 1;
        for (const auto& [prefix, severity] :
             {std::pair{std::string("error: "), Severity::Error},
              std::pair{std::string("warning: "), Severity::Warning}}) {
            // Matches at the start of the line only, so the word "error: " inside a message makes
            // no finding.
            if (line.rfind(prefix, 0) == 0) {
                const std::string rest = line.substr(prefix.size());
                // The place ends at the first ": ". From "error: Game1Prog: Prog is ..." comes
                // {Error, "Game1Prog"}. Without a ": " find gives npos and the whole rest is
                // taken.
                findings.push_back({severity, rest.substr(0, rest.find(": "))});
            }
        }
    }
    // The caller compares against a list sorted the same way, so the order of the report plays no
    // part.
    std::sort(findings.begin(), findings.end());
    return findings;
}

// Checks one run both ways: the findings must match exactly, so an extra, a missing or a repeated
// one fails, and the exit status must fit them. The expected list is taken by value because it is
// sorted here.
void ExpectFindings(Fixture& fixture, std::vector<Expected> expected) {
    const ProgramRun run = fixture.Check();
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Findings(run.output), expected) << run.output << run.errors;
    // Errors alone make the status 1. KeyGivenTwice, which expects just a warning, must end with
    // 0, like the clean compilation.
    const bool errors = std::any_of(expected.begin(), expected.end(), [](const Expected& e) {
        return e.severity == Severity::Error;
    });
    EXPECT_EQ(run.status, errors ? 1 : 0) << run.output << run.errors;
}

// One row of the table: how to spoil a clean Fixture, and the complete list of findings that must
// follow.
struct PlantedFault {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    std::function<void(Fixture&)> plant;
    // Empty where the change must not be reported, as for "Clean" and "DosBoxCommandNeedsNoFile".
    std::vector<Expected> findings;
};

constexpr Severity kError = Severity::Error;
constexpr Severity kWarning = Severity::Warning;

// Rows list the side effects of a fault too. Pointing Game1Path elsewhere leaves the folder KROETE
// without a slot, so that row expects an error for the key and a warning for the folder.
const PlantedFault kFaults[] = {
    {"Clean", [](Fixture&) {}, {}},

    // The INI file as a whole.
    {"NoIniFile", [](Fixture& f) { f.RemoveFile("Pelldrake.ini"); }, {{kError, "Pelldrake.ini"}}},
    {"NoLauncherSection", [](Fixture& f) { f.ini[0] = "[Launcer]"; }, {{kError, "Pelldrake.ini"}}},
    {"Utf16WithoutMark",
     [](Fixture& f) { f.WriteIniBytes(Utf16LittleEndian(f.IniText())); },
     {{kError, "Pelldrake.ini"}}},
    {"Utf8ByteOrderMark",
     [](Fixture& f) { f.WriteIniBytes("\xEF\xBB\xBF" + Windows1252ToUtf8(f.IniText())); },
     {{kError, "Pelldrake.ini"}}},
    {"SecondLauncherSection",
     [](Fixture& f) {
         // The repeated section is reported once, for the file; the key inside it must not give a
         // finding of its own.
         f.ini.push_back("[Launcher]");
         f.ini.push_back("Game1Cmd=/slow");
     },
     {{kWarning, "Pelldrake.ini"}}},
    {"KeyOutsideTheSection",
     [](Fixture& f) {
         // Remove has to come before the insert: FindLine takes the first match, so in the other
         // order it would erase the line just put on top. Moved above [Launcher], the key gives
         // two findings, a warning for its position and an error because the section now has no
         // manual.
         f.Remove("GameManual");
         f.ini.insert(f.ini.begin(), "GameManual=Handbuch.html");
     },
     {{kWarning, "GameManual"}, {kError, "GameManual"}}},
    {"KeyTheLauncherNeverReads",
     [](Fixture& f) { f.Set("Game1Exec", "KROETE.COM"); },
     {{kWarning, "Game1Exec"}}},
    {"KeyGivenTwice",
     [](Fixture& f) { f.ini.push_back("Game2Exe=other.html"); },
     {{kWarning, "Game2Exe"}}},
    {"SlotBeyondTheForm",
     [](Fixture& f) { f.Set("Game8Name", "Achter"); },
     {{kWarning, "Game8Name"}}},

    // Caption and slots.
    {"EmptyName", [](Fixture& f) { f.Set("Name", ""); }, {{kError, "Name"}}},
    {"NumButtonsMissing", [](Fixture& f) { f.Remove("NumButtons"); }, {{kError, "NumButtons"}}},
    {"NumButtonsNotANumber",
     [](Fixture& f) { f.Set("NumButtons", "drei"); },
     {{kError, "NumButtons"}}},
    {"NumButtonsWithText",
     [](Fixture& f) { f.Set("NumButtons", "3 Spiele"); },
     {{kWarning, "NumButtons"}}},
    {"NumButtonsBeyondTheForm",
     [](Fixture& f) { f.Set("NumButtons", "9"); },
     {{kError, "NumButtons"}}},
    {"NumButtonsShowsEmptySlots",
     [](Fixture& f) { f.Set("NumButtons", "5"); },
     {{kError, "NumButtons"}}},
    {"SlotWithKeysHidden", [](Fixture& f) { f.Set("NumButtons", "2"); }, {{kWarning, "Game3Name"}}},
    {"EmptyTitle", [](Fixture& f) { f.Set("Game2Name", ""); }, {{kError, "Game2Name"}}},
    {"TitleInUtf8",
     [](Fixture& f) { f.Set("Game2Name", "Sternenf\xC3\xA4nger"); },
     {{kError, "Game2Name"}}},
    {"CharacterOutsideTheCodePage",
     [](Fixture& f) {
         f.Set("Game2Name", "Sternenf\xE4nger");
         // The mark at the front makes the file readable as UTF-16, unlike in Utf16WithoutMark, so
         // the finding falls on the title and not on the file.
         std::string bytes = "\xFF\xFE" + Utf16LittleEndian(f.IniText());
         const std::string omega("\xA9\x03", 2);
         // The search finds the "f" and "ä" of the title as UTF-16 pairs, and + 2 steps over the
         // "f". U+03A9, bytes A9 03, then stands between the two, and Windows-1252 has no such
         // character.
         bytes.insert(bytes.find(std::string("f\0\xE4\0", 4)) + 2, omega);
         f.WriteIniBytes(bytes);
     },
     {{kError, "Game2Name"}}},
    {"ValueCut",
     [](Fixture& f) { f.Set("Game2Cmd", std::string(300, 'p')); },
     {{kWarning, "Game2Cmd"}}},
    {"TitleTooWide",
     [](Fixture& f) { f.Set("Game3Name", "Die unglaublichen Abenteuer im Nebelwald"); },
     {{kWarning, "Game3Name"}}},

    // Direct starts.
    {"ProgInCapitals", [](Fixture& f) { f.Set("Game1Prog", "DOSBox"); }, {{kError, "Game1Prog"}}},
    // The folder meant is left over then, and said to be.
    {"GameFolderMissing",
     [](Fixture& f) { f.Set("Game2Path", "Sternchen"); },
     {{kError, "Game2Path"}, {kWarning, "Sterne"}}},
    {"ProgramMissing", [](Fixture& f) { f.Set("Game2Exe", "start.exe"); }, {{kError, "Game2Exe"}}},
    {"ProgramEmpty", [](Fixture& f) { f.Set("Game2Exe", ""); }, {{kError, "Game2Exe"}}},
    {"ProgramIsAFolder",
     [](Fixture& f) {
         // Writing a file below it is what creates the folder "daten", so Exe names something that
         // exists but cannot be started.
         f.WriteFile("Sterne/daten/x.txt", "x");
         f.Set("Game2Exe", "daten");
     },
     {{kError, "Game2Exe"}}},
    {"DocumentWindowsCannotOpen",
     [](Fixture& f) {
         // The file exists, which separates this from ProgramMissing: only its extension is in
         // doubt, hence a warning.
         f.WriteFile("Sterne/spiel.xyz", "x");
         f.Set("Game2Exe", "spiel.xyz");
     },
     {{kWarning, "Game2Exe"}}},
    {"DosProgramStartedDirectly",
     [](Fixture& f) {
         // The same bytes pass in slot 1, where DOSBox runs them. In slot 2 Prog is empty and
         // Windows would have to start them.
         f.WriteFile("Sterne/OLD.EXE", DosProgram());
         f.Set("Game2Exe", "OLD.EXE");
     },
     {{kError, "Game2Exe"}}},

    // DOSBox starts.
    {"DosBoxMissing",
     [](Fixture& f) { f.RemoveFile("dosbox-0.74/dosbox.exe"); },
     {{kWarning, "dosbox-0.74/dosbox.exe"}}},
    {"DosBoxLicenceMissing",
     [](Fixture& f) { f.RemoveFile("dosbox-0.74/DosBoxEULA.txt"); },
     {{kWarning, "dosbox-0.74/DosBoxEULA.txt"}}},
    {"LongDosFolderName",
     [](Fixture& f) {
         // The folder is really there, so the error is about its name: 15 characters with spaces,
         // where DOS allows eight and an extension of three. KROETE is left without a slot and
         // draws the warning.
         f.WriteFile("Kroete im Nebel/KROETE.COM", DosProgram());
         f.Set("Game1Path", "Kroete im Nebel");
     },
     {{kError, "Game1Path"}, {kWarning, "KROETE"}}},
    {"DosFolderMissing",
     [](Fixture& f) { f.Set("Game1Path", "KROTE"); },
     {{kError, "Game1Path"}, {kWarning, "KROETE"}}},
    {"DosProgramMissing",
     [](Fixture& f) { f.RemoveFile("KROETE/KROETE.COM"); },
     {{kError, "Game1Exe"}}},
    {"NoDosProgramOfTheName",
     [](Fixture& f) { f.Set("Game3Exe", "nebula"); },
     {{kError, "Game3Exe"}}},
    {"NotADosProgram",
     [](Fixture& f) {
         // The file exists, so the error is about its kind and not its absence.
         f.WriteFile("KROETE/KROETE.DAT", "x");
         f.Set("Game1Exe", "KROETE.DAT");
     },
     {{kError, "Game1Exe"}}},
    {"DosBoxCommandNeedsNoFile", [](Fixture& f) { f.Set("Game1Exe", "dir"); }, {}},
    {"PercentForDosBox",
     [](Fixture& f) { f.Set("Game1Cmd", "/speed:50%"); },
     {{kError, "Game1Cmd"}}},
    {"QuoteForDosBox",
     [](Fixture& f) { f.Set("Game1Cmd", "/name:\"Kr\xF6te\""); },
     {{kError, "Game1Cmd"}}},
    {"DosCommandTooLong",
     [](Fixture& f) { f.Set("Game1Cmd", std::string(120, 'x')); },
     {{kError, "Game1Cmd"}}},

    // The manual.
    {"ManualEmpty", [](Fixture& f) { f.Set("GameManual", ""); }, {{kError, "GameManual"}}},
    {"ManualMissing",
     [](Fixture& f) { f.Set("GameManual", "Handbuch.pdf"); },
     {{kError, "GameManual"}}},
    {"ManualWindowsMayNotOpen",
     [](Fixture& f) {
         // With the file in place the error of ManualMissing becomes a warning about opening it.
         f.WriteFile("Manuals/Handbuch.pdf", "%PDF-1.4");
         f.Set("GameManual", "Handbuch.pdf");
     },
     {{kWarning, "GameManual"}}},

    // The launcher itself, which Windows players start.
    {"LauncherMissing", [](Fixture& f) { f.RemoveFile("Pelldrake.exe"); },
     {{kWarning, "Pelldrake.exe"}}},

    // The picture.
    {"PictureMissing", [](Fixture& f) { f.RemoveFile("gameart.bmp"); }, {{kError, "gameart.bmp"}}},
    {"PictureNotABitmap",
     [](Fixture& f) { f.WriteFile("gameart.bmp", "\x89PNG\r\n\x1A\n"); },
     {{kError, "gameart.bmp"}}},
    {"PictureHeaderWindowsDoesNotLoad",
     [](Fixture& f) {
         // Width and height are those of the clean picture, so the header size is what the finding
         // must come from.
         BitmapLayout layout;
         layout.headerSize = 52;
         layout.width = 401;
         layout.height = 473;
         f.WriteFile("gameart.bmp", BitmapFile(layout));
     },
     {{kError, "gameart.bmp"}}},
    {"PictureLargerThanItsFrame",
     [](Fixture& f) { f.WriteFile("gameart.bmp", SolidBitmap(500, 500, 0)); },
     {{kWarning, "gameart.bmp"}}},
    {"PictureSmallerThanItsFrame",
     [](Fixture& f) { f.WriteFile("gameart.bmp", SolidBitmap(380, 473, 0)); },
     {{kWarning, "gameart.bmp"}}},
};

// Shows the row's name in GoogleTest's listings and failures, in place of a dump of the struct's
// bytes.
void PrintTo(const PlantedFault& fault, std::ostream* out) {
    *out << fault.name;
}

// Empty, since GetParam supplies the row. With a parameter for each row, a fault passes, fails or
// is filtered as a test of its own.
class PlantedFaultTest : public ::testing::TestWithParam<PlantedFault> {};

TEST_P(PlantedFaultTest, GivesTheFindingThatNamesIt) {
    // A new compilation for each row, so no fault can leak into the next.
    Fixture fixture;
    GetParam().plant(fixture);
    ExpectFindings(fixture, GetParam().findings);
}

INSTANTIATE_TEST_SUITE_P(Compilations, PlantedFaultTest, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<PlantedFault>& info) {
                             // Names the tests after their rows, as in
                             // "GivesTheFindingThatNamesIt/NoIniFile", where GoogleTest would
                             // otherwise number them.
                             return std::string(info.param.name);
                         });

// Seven faults a publisher could well make at once: one finding for each.
TEST(CheckProgram, FindsEachOfSevenFaultsOnce) {
    // The faults are nine buttons, a DOS folder name of 12 letters, a program that is not there,
    // "DOSBox" in capitals, a title in UTF-8, a manual that is not there and a picture of 500 x
    // 500. Slots 5 to 7 are sound and fill the form, so that only the count of buttons is wrong.
    Fixture fixture;
    // Must be assigned before the RemoveFile below, which fixes the INI text. Several slots leave
    // out Prog and Cmd altogether, which is no finding.
    fixture.ini = {
        "[Launcher]",
        "Name=Seven Faults",
        "NumButtons=9",
        "Game1Name=Kr\xF6tenwald",
        "Game1Prog=dosbox",
        "Game1Path=KroetenNebel",
        "Game1Exe=KROETE.COM",
        "Game2Name=Sternenf\xE4nger",
        "Game2Path=Sterne",
        "Game2Exe=GAME.EXE",
        "Game3Name=Nebelwelt",
        "Game3Prog=DOSBox",
        "Game3Path=KROETE",
        "Game3Exe=KROETE.COM",
        "Game4Name=Kr\xC3\xB6te",
        "Game4Path=Sterne",
        "Game4Exe=index.html",
        "Game5Name=F\xFCnf",
        "Game5Path=Sterne",
        "Game5Exe=index.html",
        "Game6Name=Sechs",
        "Game6Path=Sterne",
        "Game6Exe=index.html",
        "Game7Name=Sieben",
        "Game7Path=Sterne",
        "Game7Exe=index.html",
        "GameManual=Handbuch.pdf",
    };
    // The folder exists with its program, so Game1Path is reported for the length of its name
    // alone.
    fixture.WriteFile("KroetenNebel/KROETE.COM", DosProgram());
    fixture.WriteFile("gameart.bmp", SolidBitmap(500, 500, 0x993366));
    // No slot starts from it here, which would be an eighth fault.
    fixture.RemoveFile("GAMES");
    // The list is complete: one follow-up finding, for instance for a folder without a slot, would
    // fail the test. KROETE stays in use through slot 3.
    ExpectFindings(fixture, {{kError, "Game1Path"},
                             {kError, "Game2Exe"},
                             {kError, "Game3Prog"},
                             {kError, "Game4Name"},
                             {kError, "NumButtons"},
                             {kError, "GameManual"},
                             {kWarning, "gameart.bmp"}});
}

// Compares fragments and not the whole text, so paths that differ from machine to machine do not
// matter.
TEST(CheckProgram, PrintsTheFindingsAndTheSlotsAsJson) {
    Fixture fixture;
    fixture.Set("Game1Prog", "DOSBox");
    const ProgramRun run = fixture.Check({"--json"});
    EXPECT_EQ(run.status, 1);
    // rfind with position 0 ties the text to the very start: the findings come first, and the
    // quotes inside a message are escaped.
    EXPECT_EQ(run.output.rfind("{\"findings\": [\n  {\"severity\": \"error\", \"where\": "
                               "\"Game1Prog\", \"message\": \"Prog is \\\"DOSBox\\\"",
                               0),
              0u)
        << run.output;
    // The title was Windows-1252 in the INI file and must come out as UTF-8. The last part shows
    // the DOSBox parameters with their own quotes escaped.
    for (const char* part : {"\"slots\": [\n  {\"slot\": 1, \"title\": \"Kr\xC3\xB6te im Nebel\"",
                             "{\"slot\": 3, \"title\": \"Nebelwelt\", \"windows\": {\"file\": ",
                             "\"parameters\": \"-c \\\"mount "}) {
        EXPECT_NE(run.output.find(part), std::string::npos) << part << '\n' << run.output;
    }
}

// Status 2 means that no check took place, apart from status 1, which reports errors in a
// compilation that was read.
TEST(CheckProgram, AnswersHelpAndVersionAndRefusesWhatItCannotCheck) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string output;  // the start of what it prints
        std::string errors;  // a part of what it says on standard error
    };
    Fixture fixture;
    // A path under the temporary folder that is expected not to exist; nothing creates it.
    const std::string missing = (fs::temp_directory_path() / "no such compilation").string();
    // In the last case "--" ends the options, so the second "--json" is taken as a folder's name
    // and refused because there is no such folder.
    std::vector<Case> cases = {
        {{"--help"}, 0, "Usage: ", ""},
        {{"--version"}, 0, PELLDRAKE_CHECK_NAME " 1.", ""},
        {{"--frobnicate"}, 2, "", "unknown option '--frobnicate'"},
        {{"one", "two"}, 2, "", "one folder"},
        {{missing}, 2, "", "cannot check"},
        {{"--json", "--", "--json"}, 2, "", "cannot check"},
    };
#ifdef _WIN32
    // Windows only: elsewhere an argument with a leading slash is an absolute path.
    cases.push_back({{"/?"}, 0, "Usage: ", ""});
#endif
    for (const Case& c : cases) {
        const ProgramRun run = RunProgram(PELLDRAKE_CHECK_PROGRAM, c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.front();
        // Standard output is matched from its start, while the text on standard error may stand
        // anywhere in it.
        EXPECT_EQ(run.output.rfind(c.output, 0), 0u) << run.output;
        EXPECT_NE(run.errors.find(c.errors), std::string::npos) << run.errors;
    }
}

#ifndef _WIN32
// The desktop's language for the runs in its scope: the variables Qt reads, set as given and the
// others unset, as they were afterwards.
class DesktopLanguage {
public:
    using Settings = std::vector<std::pair<const char*, const char*>>;
    // Clears all the names before setting the given ones, so that a variable of the tester's own
    // desktop cannot decide the language. It changes this process's environment, and takes effect
    // because the programs started from it inherit that.
    explicit DesktopLanguage(const Settings& set) {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The value is copied before unsetenv, because the pointer from getenv need not stay
            // valid once the environment changes.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        for (const auto& [name, value] : set) {
            setenv(name, value, 1);
        }
    }
    ~DesktopLanguage() {
        for (const auto& [name, value] : saved_) {
            // A variable that was not set is unset again and not left empty.
            value ? (void)setenv(name, value->c_str(), 1) : (void)unsetenv(name);
        }
    }

private:
    // The destructor restores just these names. A variable given to the constructor but missing
    // here would keep its new value after the scope.
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // nullopt records that the variable was not set before.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// On a German desktop the report, the help and the messages are German - the findings, the
// report's own lines and what the Linux launcher would show - while the JSON report stays English;
// a desktop that prefers English, or speaks a language the check lacks, gets the English report
// byte for byte.
TEST(CheckProgram, SpeaksTheDesktopsLanguage) {
    // Two errors and no warning, which is what the German summary "2 Fehler, 0 Warnungen" further
    // down counts.
    Fixture fixture;
    fixture.Set("Game1Prog", "DOSBox");
    fixture.Set("Game2Exe", "fehlt.html");
    ProgramRun english;
    {
        // The inner scope ends with the run, so the environment is restored before the next
        // language is set.
        const DesktopLanguage language(DesktopLanguage::Settings{{"LANG", "C.UTF-8"}});
        english = fixture.Check();
    }
    // Asserted, because the comparisons below mean nothing unless this report is the expected
    // English one.
    ASSERT_EQ(english.status, 1);
    ASSERT_NE(english.output.find("error: Game1Prog: Prog is \"DOSBox\""), std::string::npos)
        << english.output;

    // In the first setting LANGUAGE ranks English before German and must win over a German LANG.
    // In the second neither variable names a language the check has.
    for (const auto& settings : std::vector<DesktopLanguage::Settings>{
             {{"LANGUAGE", "en:de"}, {"LANG", "de_DE.UTF-8"}},
             {{"LANGUAGE", "fr"}, {"LANG", "fr_FR.UTF-8"}}}) {
        const DesktopLanguage language(settings);
        const ProgramRun run = fixture.Check();
        EXPECT_EQ(run.output, english.output) << settings.front().second;
    }

    // Lives to the end of the test, so the JSON, help and error runs below are made on the German
    // desktop too.
    const DesktopLanguage german(DesktopLanguage::Settings{{"LANGUAGE", "de"}});
    const ProgramRun run = fixture.Check();
    EXPECT_EQ(run.status, 1);
    for (const char* part :
         {"Fehler: Game1Prog: Prog ist \"DOSBox\", und nur genau „dosbox“",
          "Fehler: Game2Exe: \"Sterne\\fehlt.html\" existiert nicht",
          "\nPlatz 1: Kr\xC3\xB6te im Nebel\n  Windows-Datei:      ",
          "  Linux zeigt:        „", "\n2 Fehler, 0 Warnungen.\n"}) {
        EXPECT_NE(run.output.find(part), std::string::npos) << part << '\n' << run.output;
    }
    // Looks for English left over in the German report. The spaces around " is " keep it from
    // matching inside a word; the loop variable hides the earlier report of the same name.
    for (const char* english : {"error:", " is ", "Slot ", "Linux shows:", "errors"}) {
        EXPECT_EQ(run.output.find(english), std::string::npos) << english << '\n' << run.output;
    }
    // The Linux launcher's own words for the missing file, from its catalogue.
    const std::size_t shows = run.output.find("  Linux zeigt:        ");
    // Asserted, since substr throws if it is given npos.
    ASSERT_NE(shows, std::string::npos);
    EXPECT_EQ(run.output.substr(shows).find(" was not found"), std::string::npos) << run.output;

    // Programs read the JSON, so its messages must not follow the desktop.
    EXPECT_NE(fixture.Check({"--json"}).output.find("\"message\": \"Prog is \\\"DOSBox\\\""),
              std::string::npos);
    EXPECT_EQ(RunProgram(PELLDRAKE_CHECK_PROGRAM, {"--help"}).output.rfind("Aufruf: ", 0), 0u);
    EXPECT_NE(RunProgram(PELLDRAKE_CHECK_PROGRAM, {"--frobnicate"}).errors.find("»--frobnicate«"),
              std::string::npos);
}

#ifdef XORRISO
// The sample compilation, its DOS games put in as its build does, mastered by xorriso as a
// publisher masters a disc.
class SampleImage : public ::testing::Test {
protected:
    // Works on a copy of the sample, so tests may rename folders and edit the INI file.
    SampleImage() : scratch("check-image") {
        fs::copy(PELLDRAKE_SAMPLE_DIR, Sample(), fs::copy_options::recursive);
        for (const char* game : {"KROETE", "NEBEL"}) {
            fs::create_directories(Sample() / game);
            // The temporary stream is closed at the end of the statement, so the bytes are on disk
            // before an image is made. The program does nothing but end with DOS function 4Ch.
            std::ofstream(Sample() / game / "KROETE.COM", std::ios::binary)
                << std::string("\xB4\x4C\xCD\x21");  // mov ah,4Ch; int 21h
        }
    }

    // The space in the name takes the folder's path through the handling of arguments with spaces
    // as well.
    fs::path Sample() const { return scratch.Root() / "Thornquill Sammlung"; }

    // Packs the sample folder as it is at the time of the call, so changes to it must come first.
    // A failure is recorded but the path is still returned, and the test runs on.
    fs::path Master(const std::string& image, bool joliet, const std::string& label) const {
        const fs::path path = scratch.Root() / image;
        EXPECT_TRUE(test_support::MasterDiscImage(XORRISO, Sample(), path, joliet, label)) << path;
        return path;
    }

    // Binary, so that images and Windows-1252 text come back byte for byte. A file that cannot be
    // opened gives an empty string.
    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static void WriteFile(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Like Fixture::Check, but for any path, as here a folder, an image or a sheet may be checked.
    static ProgramRun Check(const fs::path& path, const std::vector<std::string>& options = {}) {
        std::vector<std::string> arguments = options;
        arguments.push_back(path.string());
        return RunProgram(PELLDRAKE_CHECK_PROGRAM, arguments);
    }

    // Moves on by one character after each hit, so overlapping ones count: "aa" is found twice in
    // "aaa".
    static std::size_t CountOf(const std::string& text, const std::string& part) {
        std::size_t count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos;
             at = text.find(part, at + 1)) {
            ++count;
        }
        return count;
    }

    test_support::ScratchFolder scratch;
};

// The sample as its disc: with Joliet, Windows finds all the folder has, and DOSBox on Linux its
// games in the plain tree; the report says it read an image, and which tree Windows reads.
TEST_F(SampleImage, WithJolietFindsWhatTheFolderFinds) {
    // The folder is the yardstick for the image, so it has to pass before the two are compared.
    const ProgramRun folder = Check(Sample());
    ASSERT_EQ(folder.status, 0) << folder.output << folder.errors;
    const ProgramRun image = Check(Master("thornquill.iso", true, "THORNQUILL"));
    EXPECT_EQ(image.status, 0) << image.output << image.errors;
    EXPECT_EQ(Findings(image.output), Findings(folder.output)) << image.output;
    // The line about the image must open the report, ahead of the findings.
    EXPECT_EQ(image.output.rfind("Disc image thornquill.iso: checked as Windows reads it (its "
                                 "Joliet tree) and as DOSBox on Linux reads it (its plain ISO "
                                 "9660 tree).\n\n",
                                 0),
              0u)
        << image.output;
    EXPECT_NE(image.output.find("\nSlot 2: Sternenf\xC3\xA4nger\n"), std::string::npos);

    const ProgramRun json = Check(scratch.Root() / "thornquill.iso", {"--json"});
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.output.rfind("{\"image\": {\"file\": \"thornquill.iso\", \"windowsTree\": "
                                "\"joliet\"}, \"findings\": [",
                                0),
              0u)
        << json.output;
}

// Without Joliet, Windows sees only the plain names: the folder and the manual with long names
// beyond ASCII are not found, and the findings say why.
TEST_F(SampleImage, WithoutJolietHidesTheLongNamesFromWindows) {
    const fs::path iso = Master("plain.iso", false, "THORNQUILL");
    const ProgramRun run = Check(iso);
    EXPECT_EQ(run.status, 1) << run.output << run.errors;
    // Keeps the errors only, as warnings are not the subject here. Findings has sorted the list
    // and remove_if keeps that order.
    const std::vector<Expected> errors = [&] {
        std::vector<Expected> all = Findings(run.output);
        all.erase(std::remove_if(all.begin(), all.end(),
                                 [](const Expected& e) { return e.severity != Severity::Error; }),
                  all.end());
        return all;
    }();
    // This list is not sorted by the test, so it has to be written in sorted order: "Game2Path"
    // before "GameManual", as '2' comes before 'M'.
    EXPECT_EQ(errors, (std::vector<Expected>{{kError, "Game2Path"}, {kError, "GameManual"}}))
        << run.output;
    for (const char* part :
         {"Disc image plain.iso: it has no Joliet tree, so Windows reads its plain ISO 9660 "
          "tree, as DOSBox on Linux does.\n",
          "\nerror: Game2Path: \"Sternenf\xC3\xA4nger\" is not among the disc's plain ISO 9660 "
          "names, and is no DOS name",
          "\nerror: GameManual: \"Handbuch f\xC3\xBCr Gro\xC3\x9F und Klein.html\" is not among"}) {
        EXPECT_NE(run.output.find(part), std::string::npos) << part << '\n' << run.output;
    }
    // Not sent to add a folder that is there.
    EXPECT_EQ(run.output.find("does not exist"), std::string::npos) << run.output;

    const ProgramRun json = Check(iso, {"--json"});
    EXPECT_EQ(json.status, 1);
    for (const char* part :
         {"{\"image\": {\"file\": \"plain.iso\", \"windowsTree\": \"iso9660\"}",
          "{\"severity\": \"error\", \"where\": \"Game2Path\", \"message\": \"\\\"Sternenf\xC3\xA4"
          "nger\\\" is not among the disc's plain ISO 9660 names"}) {
        EXPECT_NE(json.output.find(part), std::string::npos) << part << '\n' << json.output;
    }
}

// xorriso's plain tree has no '-': DOSBox on Linux does not find the folder that Windows finds.
TEST_F(SampleImage, FindsTheDosBoxFolderThePlainTreeRenames) {
    fs::rename(Sample() / "KROETE", Sample() / "KR-TE");
    const fs::path ini = Sample() / "Pelldrake.ini";
    std::string bytes = ReadFile(ini);
    // 16 is the length of "Game1Path=KROETE", 10 + 6. Should the sample's INI file lose that line,
    // find gives npos and replace throws, which fails the test.
    bytes.replace(bytes.find("Game1Path=KROETE"), 16, "Game1Path=KR-TE");
    WriteFile(ini, bytes);
    // With the folder sound under its new name, an error from the image can only come from the way
    // its trees hold it.
    ASSERT_EQ(Check(Sample()).status, 0);

    const ProgramRun run = Check(Master("thornquill.iso", true, "THORNQUILL"));
    EXPECT_EQ(run.status, 1) << run.output << run.errors;
    EXPECT_NE(run.output.find("\nerror: Game1Path: On Linux, DOSBox mounts the image and reads "
                              "its plain ISO 9660 tree, not the Joliet tree Windows reads. The "
                              "game's folder \"KR-TE\" does not exist"),
              std::string::npos)
        << run.output;
    // Exactly one error: Windows still finds the folder through Joliet. The leading line break can
    // be part of the search because the line about the image stands first.
    EXPECT_EQ(CountOf(run.output, "\nerror: "), 1u) << run.output;
}

TEST_F(SampleImage, WarnsOfADiscWithoutLabel) {
    // The empty label is the fault. It is a warning, reported under the image's own name, so the
    // status stays 0.
    const ProgramRun run = Check(Master("nameless.iso", true, ""));
    EXPECT_EQ(run.status, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("\nwarning: nameless.iso: The disc has no volume label"),
              std::string::npos)
        << run.output;
}

// The report without its Linux lines, which name the image DOSBox mounts.
std::string WithoutLinuxLines(const std::string& report) {
    // Copies the report line by line without those that begin with "  Linux ", so that reports on
    // different images of the same disc can be compared.
    std::string kept;
    std::string::size_type start = 0;
    while (start < report.size()) {
        std::string::size_type end = report.find('\n', start);
        // Moves end past the line break so that it is copied with its line; a last line without
        // one runs to the end of the text.
        end = end == std::string::npos ? report.size() : end + 1;
        // 8 is the length of "  Linux ", two spaces, five letters and a space.
        if (report.compare(start, 8, "  Linux ") != 0) {
            kept += report.substr(start, end - start);
        }
        start = end;
    }
    return kept;
}

// A raw .bin through its .cue, named by either: the same report as the .iso it was made from,
// but for the image DOSBox mounts, the sheet: as its FILE line names the .bin in other case, which
// DOSBox would not find, a corrected copy in the cache folder.
TEST_F(SampleImage, ReadsACueSheetAndItsBin) {
    // Made without Joliet, so the expected report holds errors and the comparison covers findings
    // as well as slots.
    const fs::path iso = Master("thornquill.iso", false, "THORNQUILL");
    const ProgramRun expected = Check(iso);
    // Wraps the image's data in raw sectors, the 2352 bytes each that the sheet declares with
    // MODE1/2352.
    WriteFile(scratch.Root() / "Thornquill.bin", test_support::RawDataTrack(ReadFile(iso)));
    WriteFile(
        scratch.Root() / "Thornquill.cue",
        "FILE \"THORNQUILL.BIN\" BINARY\r\n  TRACK 01 MODE1/2352\r\n    INDEX 01 00:00:00\r\n");
    for (const char* name : {"Thornquill.cue", "Thornquill.bin"}) {
        const ProgramRun run = Check(scratch.Root() / name);
        EXPECT_EQ(run.status, 1) << name << '\n' << run.output << run.errors;
        EXPECT_EQ(Findings(run.output), Findings(expected.output)) << name << '\n' << run.output;
        // Cutting at the first line break drops the opening line, which names the file and so
        // differs between the images.
        EXPECT_EQ(WithoutLinuxLines(run.output.substr(run.output.find('\n'))),
                  WithoutLinuxLines(expected.output.substr(expected.output.find('\n'))))
            << name;
        if (expected.output.find("-c 'imgmount D ") != std::string::npos) {  // a DOSBox is here
            // The .iso is mounted directly by its own path, which sets it apart from the sheet,
            // mounted through a copy.
            EXPECT_NE(expected.output.find("-c 'imgmount D \"" + iso.string() + "\" -t iso'"),
                      std::string::npos)
                << expected.output;
            EXPECT_NE(run.output.find("/pelldrake/Thornquill-"), std::string::npos) << run.output;
        }
    }
}

// What it cannot read is refused with status 2 and what it reads.
TEST_F(SampleImage, RefusesWhatItCannotRead) {
    // The ending and the opening bytes are those of a kind the check does not read, so it names
    // the kinds it does.
    WriteFile(scratch.Root() / "thornquill.chd", "MComprHD" + std::string(4096, '\0'));
    // Twenty sectors of 2352 bytes without a sheet, which the check needs beside a .bin.
    WriteFile(scratch.Root() / "lonely.bin", std::string(2352 * 20, '\0'));
    const struct {
        const char* name;
        std::string errors;
    } cases[] = {
        {"thornquill.chd",
         "pelldrake-check: cannot check thornquill.chd: Pelldrake reads .iso "
         "images and .cue sheets with their .bin files\n"},
        {"lonely.bin",
         "pelldrake-check: cannot check lonely.bin: its .cue sheet is not beside "
         "it. Pelldrake reads .iso images and .cue sheets with their .bin files\n"},
        // The system's words for a missing file follow.
        {"gone.iso",
         "pelldrake-check: cannot check " + (scratch.Root() / "gone.iso").string() + ": "},
    };
    for (const auto& c : cases) {
        const ProgramRun run = Check(scratch.Root() / c.name);
        EXPECT_EQ(run.status, 2) << c.name;
        EXPECT_EQ(run.output, "") << c.name;
        // Compares the beginning only, since the system's own wording follows for gone.iso and
        // differs between systems.
        EXPECT_EQ(run.errors.substr(0, c.errors.size()), c.errors) << c.name;
    }
}

// On a German desktop the image's findings and the report's line about the image are German.
TEST_F(SampleImage, SpeaksTheDesktopsLanguage) {
    // No Joliet and no label at once, so one run shows an error and a warning that only images can
    // give.
    const fs::path iso = Master("plain.iso", false, "");
    // Set after the image is made, so xorriso still runs in the tester's own language.
    const DesktopLanguage german(DesktopLanguage::Settings{{"LANGUAGE", "de"}});
    const ProgramRun run = Check(iso);
    EXPECT_EQ(run.status, 1);
    for (const char* part :
         {"CD-Abbild plain.iso: Es hat keinen Joliet-Baum, also liest Windows seinen einfachen "
          "ISO-9660-Baum, wie DOSBox unter Linux.\n",
          "\nFehler: Game2Path: \"Sternenf\xC3\xA4nger\" ist keiner der einfachen ISO-9660-Namen "
          "der CD und kein DOS-Name",
          "\nWarnung: plain.iso: Die CD hat keine Datentr\xC3\xA4gerbezeichnung"}) {
        EXPECT_NE(run.output.find(part), std::string::npos) << part << '\n' << run.output;
    }
    EXPECT_NE(RunProgram(PELLDRAKE_CHECK_PROGRAM, {"--help"})
                  .output.find("ORDNER kann auch ein Abbild einer CD sein"),
              std::string::npos);
}
#endif
#endif

}  // namespace
}  // namespace pelldrake::check::testing
