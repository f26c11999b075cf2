// The whole compilation check on an INI file and a compilation made from the input: the slots
// it reports are the ones the launcher shows, each with the start the launcher's own reading
// composes; the text names every finding, and the JSON parses back (with a JSON library of its
// own) into the same findings and slots. The same compilation as a disc image, whose two trees are
// the same here, gives the folder's report but for what only an image has.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/compilation_check/check_compilation.h"
#include "core/compilation_check/check_disc_image.h"
#include "core/compilation_check/check_json_output.h"
#include "core/compilation_check/check_text_output.h"
#include "core/files/host_path.h"
#include "core/files/in_memory_files.h"
#include "core/ini/launcher_values.h"
#include "core/ini/profile_parser.h"
#include "core/ini/slot_count.h"
#include "core/text/text_encoding.h"
#include "fuzz_input.h"

namespace {

using pelldrake::CheckReport;
using pelldrake::Finding;
using pelldrake::Severity;

// CheckCompilation and the recomputed plans in CheckSlots both take this as their base folder, and
// Compilation builds its tree on it, so all of them have to keep using the same constant.
constexpr const char* kBase = "/media/cd";
// The search path handed to each Linux plan. Compilation writes its xdg-open, wine and dosbox
// under this folder by their full names, so a change here needs the same change there.
constexpr const char* kPath = "/usr/bin";

// The smallest BMP file the launcher shows: one pixel, 24 bits.
const std::string kPicture = std::string(
    "BM\x3A\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0"
    "\0\0\0\0\x04\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x33\x66\x99\0",
    58);

// The compilation: the launcher's own files where the input asks for them, then files and folders
// of the input's naming.
pelldrake::InMemoryFiles Compilation(fuzzing::FuzzInput& input) {
    pelldrake::InMemoryFiles files(kBase);
    // Bits 1, 2 and 4 are independent: 5, for example, gives the picture and the Linux programs
    // but no DOSBox.exe.
    const std::uint8_t usual = input.Byte();
    if ((usual & 1) != 0) {
        files.AddFile("gameart.bmp", kPicture);
    }
    if ((usual & 2) != 0) {
        files.AddFile("dosbox-0.74/DOSBox.exe", "MZ\x90");
    }
    if ((usual & 4) != 0) {
        files.AddFile("/usr/bin/xdg-open", "#!/bin/sh\n", true);
        files.AddFile("/usr/bin/wine", "\177ELF", true);
        files.AddFile("/usr/bin/dosbox", "\177ELF", true);
    }
    // The low two bits of kind choose how a file begins, so that a test of a program's first bytes
    // gets past them far more often than random content would allow. "\177" is the octal escape
    // for the byte 0x7F.
    static const char* const kHeads[] = {"", "MZ", "\177ELF", "#!"};
    const std::size_t count = input.IntegerIn(0, 8);
    for (std::size_t i = 0; i < count; ++i) {
        // Bit 8 makes a folder, and the other bits then play no part. For a file, 6 = 4 + 2 gives
        // the "\177ELF" head with the last argument of AddFile true.
        const std::uint8_t kind = input.Byte();
        // Names on a host hold no NUL.
        std::string name = input.Bytes(32);
        // std::remove only moves the kept bytes forward, and erase then cuts off the tail, so
        // "a\0b" becomes "ab". A name may come out empty or equal an earlier one; it is added all
        // the same.
        name.erase(std::remove(name.begin(), name.end(), '\0'), name.end());
        if ((kind & 8) != 0) {
            files.AddFolder(name);
        } else {
            files.AddFile(name, kHeads[kind & 3] + input.Bytes(16), (kind & 4) != 0);
        }
    }
    return files;
}

// This is both the line the text report must hold for a finding and, through SameFinding, the
// measure of whether two findings are equal. A change to the report's wording of a line has to be
// made here too.
std::string FindingLine(const Finding& finding) {
    return (finding.severity == Severity::Error ? "error: " : "warning: ") + finding.where + ": " +
           Worded(finding.message) + "\n";
}

// Expects the findings' lines at the very start of the text, in the report's order and with
// nothing between them. A text with a heading, as an image's has, must have it cut off first.
void CheckFindings(const CheckReport& report, const std::string& text) {
    FUZZ_CHECK(pelldrake::IsValidUtf8(text), "the text report is not UTF-8:\n" + text);
    std::size_t at = 0;
    for (const Finding& finding : report.findings) {
        const std::string line = FindingLine(finding);
        // where may be empty: a key line of no name ("=x") is a key the launcher never reads.
        FUZZ_CHECK(!finding.message.IsEmpty(), line);
        // at is the end of the last matched line, so it stays within the text, as compare
        // requires. After "error: a: b\n", which is 12 characters long, the next line is looked
        // for at 12.
        FUZZ_CHECK(text.compare(at, line.size(), line) == 0, "not in its place: " + line);
        at += line.size();
    }
    // Stops before any plural ending, so that both "1 error" and "3 errors" match.
    const std::string counts =
        std::to_string(pelldrake::CountFindings(report, Severity::Error)) + " error";
    // The newline in front ties the number to the start of a line; without it a count of 3 would
    // also be found inside "13 errors".
    FUZZ_CHECK(text.find("\n" + counts) != std::string::npos, "no count of errors:\n" + text);
}

void CheckJson(const CheckReport& report, const std::string& json) {
    // The last argument turns exceptions off: a text that does not parse comes back as a discarded
    // value, and the check below can then show the JSON that failed.
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    FUZZ_CHECK(!parsed.is_discarded(), "the JSON report does not parse:\n" + json);
    const nlohmann::json& findings = parsed.at("findings");
    FUZZ_CHECK(findings.is_array() && findings.size() == report.findings.size(),
               std::to_string(report.findings.size()) + " findings, in JSON:\n" + json);
    for (std::size_t i = 0; i < report.findings.size(); ++i) {
        const Finding& finding = report.findings[i];
        const nlohmann::json& item = findings[i];
        // Items are matched by position, so the JSON must keep the order of the report's findings
        // as well as their number.
        FUZZ_CHECK(
            item.at("severity") == (finding.severity == Severity::Error ? "error" : "warning") &&
                item.at("where") == finding.where && item.at("message") == Worded(finding.message),
            "finding " + std::to_string(i) + " in JSON: " + item.dump());
    }
    const nlohmann::json& slots = parsed.at("slots");
    FUZZ_CHECK(slots.is_array() && slots.size() == report.slots.size(),
               std::to_string(report.slots.size()) + " slots, in JSON:\n" + json);
    for (std::size_t i = 0; i < report.slots.size(); ++i) {
        const pelldrake::SlotReport& slot = report.slots[i];
        const nlohmann::json& item = slots[i];
        // The report holds these strings as they were read, while the JSON holds what DisplayText
        // makes of them, so the expected side has to go through DisplayText as well.
        FUZZ_CHECK(
            item.at("slot") == slot.slot &&
                item.at("title") == pelldrake::DisplayText(slot.title) &&
                item.at("windows").at("file") == pelldrake::DisplayText(slot.windowsStart.file) &&
                item.at("windows").at("parameters") ==
                    pelldrake::DisplayText(slot.windowsStart.parameters),
            "slot " + std::to_string(slot.slot) + " in JSON: " + item.dump());
        // The key has to be there even without a Linux start, with null as its value, because at()
        // throws for a key that is absent.
        FUZZ_CHECK(item.at("linux").is_null() == !slot.linuxStart,
                   "slot " + std::to_string(slot.slot) + " in JSON: " + item.dump());
    }
}

// The slots reported are those the launcher shows, each as the launcher reads and composes it.
void CheckSlots(const CheckReport& report, const std::optional<std::string>& ini,
                const pelldrake::HostFiles& files,
                const std::optional<pelldrake::WindowsBase>& windowsBase, bool onLinux) {
    const std::string bytes = ini.value_or(std::string());
    const pelldrake::KeyReader read = pelldrake::LauncherSectionIn(bytes);
    // Without an INI file no slot is expected, whatever VisibleSlotCount makes of a missing
    // NumButtons. An INI file that is there but lacks the key does go through that rule.
    const int visible = ini ? pelldrake::VisibleSlotCount(read("NumButtons")) : 0;
    FUZZ_CHECK(report.slots.size() == static_cast<std::size_t>(visible),
               std::to_string(report.slots.size()) + " slots reported, " + std::to_string(visible) +
                   " shown");
    for (std::size_t i = 0; i < report.slots.size(); ++i) {
        const pelldrake::SlotReport& slot = report.slots[i];
        // Slots count from 1 without gaps: index 0 is slot 1, whose title comes from the key
        // Game1Name.
        const int n = static_cast<int>(i) + 1;
        FUZZ_CHECK(slot.slot == n,
                   "slot " + std::to_string(slot.slot) + " at " + std::to_string(n));
        FUZZ_CHECK(slot.title == read("Game" + std::to_string(n) + "Name"),
                   "title of slot " + std::to_string(n));
        // Composes the start anew from the INI bytes instead of taking anything from the report,
        // so a slip in how the check passes on the entry or the base shows up as a difference.
        const pelldrake::GameEntry entry = pelldrake::ReadGameEntry(read, n);
        const pelldrake::StartCommand windows = pelldrake::ComposeWindowsStart(entry, windowsBase);
        FUZZ_CHECK(slot.windowsStart.file == windows.file &&
                       slot.windowsStart.directory == windows.directory &&
                       slot.windowsStart.parameters == windows.parameters,
                   "Windows start of slot " + std::to_string(n) + ": " + slot.windowsStart.file);
        FUZZ_CHECK(slot.linuxStart.has_value() == onLinux, "slot " + std::to_string(n));
        if (slot.linuxStart) {
            // The arguments must equal those of the planLinuxStart callback in
            // LLVMFuzzerTestOneInput; if only one of the two places changes, the plans differ for
            // no fault of the check.
            const pelldrake::HostStartPlan plan = pelldrake::PlanGameStart(
                files, entry, kBase, kPath,
                pelldrake::UserFolders{"/home/user", "/home/user/.cache/pelldrake"});
            // The order matters: has_value is compared first, so the arguments are read only when
            // both sides have a start.
            FUZZ_CHECK(
                slot.linuxStart->problem == plan.problem &&
                    slot.linuxStart->start.has_value() == plan.start.has_value() &&
                    (!plan.start || slot.linuxStart->start->arguments == plan.start->arguments),
                "Linux start of slot " + std::to_string(n) + ": " + plan.problem);
        }
    }
    FUZZ_CHECK(report.windowsBaseIsPlaceholder == !windowsBase, "placeholders for the base");
}

bool SameFinding(const Finding& a, const Finding& b) {
    return FindingLine(a) == FindingLine(b);
}

// Tells only whether the finding occurs, not how often; CheckAsImage therefore compares the
// numbers of findings separately where they must be equal.
bool Holds(const std::vector<Finding>& findings, const Finding& finding) {
    return std::any_of(findings.begin(), findings.end(),
                       [&finding](const Finding& held) { return SameFinding(held, finding); });
}

// The compilation as a disc image with one tree for Windows and DOSBox alike: the folder's report
// and slots, less only the findings that a name unseen without Joliet explains, plus those and
// the image's own; with Joliet, a label and a CD's size, exactly the folder's report.
void CheckAsImage(const CheckReport& folder, const std::optional<std::string>& ini,
                  const pelldrake::HostFiles& files, std::uint8_t setting) {
    pelldrake::DiscImageCheckInput input;
    input.iniBytes = ini;
    input.windowsTree = &files;
    input.plainTree = &files;
    input.baseDir = kBase;
    input.image.name = "set.iso";
    // Bits 16, 32 and 64 shape the image: Joliet names, an empty label, and a size one byte over
    // kCdDataBytes. A setting of 24 = 8 + 16 gives a labelled, small Joliet image, the case held
    // to exactly the folder's findings.
    input.image.hasJoliet = (setting & 16) != 0;
    input.image.volumeLabel = (setting & 32) != 0 ? "" : "THORNQUILL";
    input.image.dataBytes = (setting & 64) != 0 ? pelldrake::kCdDataBytes + 1 : 2048;
    const CheckReport image = pelldrake::CheckDiscImage(input);

    // A finding of the image alone at a key: what a name unseen without Joliet takes the place of
    // the folder's findings there with.
    const auto imageOnly = [&folder](const Finding& finding) {
        return !Holds(folder.findings, finding);
    };
    // A folder's finding may be absent from the image only if the image has a finding of its own
    // at the same place.
    const auto explained = [&](const std::string& where) {
        return std::any_of(image.findings.begin(), image.findings.end(),
                           [&](const Finding& f) { return f.where == where && imageOnly(f); });
    };
    // Cuts off "Game" and one more character, so "Game3Path" leaves "Path". The length test comes
    // first because substr throws when its start lies behind the end of the string.
    const auto unseenKey = [](const std::string& where) {
        const std::string value = where.size() > 5 ? where.substr(5) : std::string();
        return where == "GameManual" ||
               (where.rfind("Game", 0) == 0 && (value == "Path" || value == "Exe"));
    };
    for (const Finding& finding : folder.findings) {
        FUZZ_CHECK(Holds(image.findings, finding) || explained(finding.where),
                   "lost on the image: " + FindingLine(finding));
    }
    for (const Finding& finding : image.findings) {
        // A new finding must be about the image itself or, without Joliet, be an error at one of
        // the unseen keys; a new warning at Game1Path, say, fails.
        FUZZ_CHECK(!imageOnly(finding) || finding.where == "set.iso" ||
                       (!input.image.hasJoliet && finding.severity == Severity::Error &&
                        unseenKey(finding.where)),
                   "only on the image: " + FindingLine(finding));
    }
    // 96 = 32 + 64, so this is the image with a label and a small size. The two loops above
    // overlook repeated findings, which the comparison of sizes catches.
    if (input.image.hasJoliet && (setting & 96) == 0) {
        FUZZ_CHECK(image.findings.size() == folder.findings.size(), "the image adds findings");
    }
    FUZZ_CHECK(image.slots.size() == folder.slots.size(), "the image's slots");
    FUZZ_CHECK(image.image && image.image->name == "set.iso", "the image is not named");

    const std::string text = pelldrake::FormatReportText(image);
    const std::size_t first = text.find("\n\n");
    FUZZ_CHECK(text.rfind("Disc image set.iso: ", 0) == 0 && first != std::string::npos,
               "the text report does not name the image:\n" + text);
    // The heading ends at the first blank line. Adding 2 steps over both newlines, so the text
    // starts with the first finding as CheckFindings requires.
    CheckFindings(image, text.substr(first + 2));
    const std::string json = pelldrake::FormatReportJson(image);
    CheckJson(image, json);
    FUZZ_CHECK(nlohmann::json::parse(json).at("image").at("file") == "set.iso",
               "the JSON report does not name the image:\n" + json);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    // Bit 1 leaves out the INI file, 2 gives a Windows base, 4 plans Linux starts, 8 asks for the
    // disc image, and 16 to 64 shape that image in CheckAsImage.
    const std::uint8_t setting = input.Byte();
    const pelldrake::InMemoryFiles inMemory = Compilation(input);
    const pelldrake::CaseBlindFiles files(inMemory);
    std::optional<std::string> ini;
    if ((setting & 1) == 0) {
        // Taken last because it uses up the input: the setting and the compilation's files have to
        // be read before it.
        ini = input.Rest();
    }

    pelldrake::CheckInput check;
    check.iniBytes = ini;
    check.files = &files;
    check.baseDir = kBase;
    std::optional<pelldrake::WindowsBase> windowsBase;
    if ((setting & 2) != 0) {
        // The byte \xFC followed by "r" is not valid UTF-8, so a report that copied this path
        // unchanged would fail the UTF-8 check of the text.
        windowsBase = pelldrake::WindowsBase{"D:\\Spiele f\xFCr Kinder", "D:\\SPIELE~1"};
    }
    check.windowsBase = windowsBase;
    const bool onLinux = (setting & 4) != 0;
    if (onLinux) {
        // Set only for Linux, since CheckSlots expects a Linux start in each slot exactly then.
        // The callback refers to files, which must outlive the check.
        check.planLinuxStart = [&files](const pelldrake::GameEntry& entry) {
            return pelldrake::PlanGameStart(
                files, entry, kBase, kPath,
                pelldrake::UserFolders{"/home/user", "/home/user/.cache/pelldrake"});
        };
    }
    const CheckReport report = pelldrake::CheckCompilation(check);
    if (!ini) {
        FUZZ_CHECK(pelldrake::CountFindings(report, Severity::Error) > 0,
                   "no error without an INI file");
    }
    CheckSlots(report, ini, files, windowsBase, onLinux);
    CheckFindings(report, pelldrake::FormatReportText(report));
    CheckJson(report, pelldrake::FormatReportJson(report));
    // CheckAsImage sets no Linux planner for the image, so only a folder's report made without one
    // is compared with it.
    if ((setting & 8) != 0 && !onLinux) {
        CheckAsImage(report, ini, files, setting);
    }
    return 0;
}
