#include "core/compilation_check/check_disc_image.h"

#include <algorithm>

#include "core/compilation_check/check_compilation.h"
#include "core/compilation_check/check_ini_file.h"
#include "core/compilation_check/check_launcher_values.h"
#include "core/compilation_check/check_starts.h"
#include "core/files/host_path.h"
#include "core/ini/launcher_keys.h"
#include "core/ini/launcher_values.h"
#include "core/ini/slot_count.h"
#include "core/start/dosbox_invocation.h"
#include "core/start/start_command.h"

namespace pelldrake {

namespace {

constexpr std::uint64_t kMebibyte = 1024 * 1024;

// The visible slots that have keys, as the launcher shows them, with every value it reads; none
// where the launcher finds no section of its own.
struct ShownSlots {
    LauncherValues values;
    std::vector<int> slots;
};

std::optional<ShownSlots> ShownSlotsOf(const std::string& iniBytes) {
    const std::vector<ProfileSection> sections = ListProfileSections(iniBytes);
    const ProfileSection* launcher = FindLauncherSection(DetectIniEncoding(iniBytes), sections);
    if (launcher == nullptr) {
        return std::nullopt;
    }
    ShownSlots shown{ReadLauncherValues(LauncherSectionIn(iniBytes)), {}};
    const int count = VisibleSlotCount(shown.values.numButtons);
    for (int slot = 1; slot <= count; ++slot) {
        if (SlotHasKeys(*launcher, slot)) {
            shown.slots.push_back(slot);
        }
    }
    return shown;
}

// Two findings that say the same, as a reader sees them.
bool SameFinding(const Finding& a, const Finding& b) {
    return a.severity == b.severity && a.where == b.where && Worded(a.message) == Worded(b.message);
}

bool Holds(const std::vector<Finding>& findings, const Finding& finding) {
    return std::any_of(findings.begin(), findings.end(),
                       [&finding](const Finding& held) { return SameFinding(held, finding); });
}

// What the check of a folder says at key about what a named path finds, on files.
std::vector<Finding> FileFindingsAt(const NamedPath& named, const LauncherValues& values,
                                    const HostFiles& files, const std::string& baseDir) {
    std::vector<Finding> findings =
        named.slot == 0 ? CheckManual(values.manual, files, baseDir)
                        : CheckSlotStart(named.slot, values.slots[named.slot - 1], files, baseDir);
    findings.erase(std::remove_if(findings.begin(), findings.end(),
                                  [&named](const Finding& f) { return f.where != named.key; }),
                   findings.end());
    return findings;
}

}  // namespace

std::vector<Finding> CheckVolumeLabel(const DiscImageFacts& image) {
    if (!image.volumeLabel.empty()) {
        return {};
    }
    return {{Severity::Warning, image.name,
             Message(TRANSLATABLE("Message",
                                  "The disc has no volume label: Windows shows it as a nameless "
                                  "CD drive, and a Linux desktop mounts it under a made-up name."))
                 .Then(TRANSLATABLE("Message",
                                    "Give the image a label, such as the "
                                    "compilation's name in capitals."))}};
}

std::vector<Finding> CheckDiscSize(const DiscImageFacts& image) {
    if (image.dataBytes <= kCdDataBytes) {
        return {};
    }
    // Whole mebibytes, rounded up: an image one byte too large shows as more than a CD holds.
    const std::uint64_t megabytes = (image.dataBytes + kMebibyte - 1) / kMebibyte;
    return {{Severity::Warning, image.name,
             Message(TRANSLATABLE("Message",
                                  "The image holds %1 MB of data, and a CD holds %2 MB (%3 "
                                  "sectors of 2048 bytes): it does not fit on a CD."),
                     {std::to_string(megabytes), std::to_string(kCdDataBytes / kMebibyte),
                      std::to_string(kCdSectors)})
                 .Then(TRANSLATABLE("Message",
                                    "Make the compilation smaller, or publish it on a DVD."))}};
}

std::vector<NamedPath> PathsWindowsOpens(const std::string& iniBytes) {
    const std::optional<ShownSlots> shown = ShownSlotsOf(iniBytes);
    if (!shown) {
        return {};
    }
    std::vector<NamedPath> paths;
    for (int slot : shown->slots) {
        const GameEntry& entry = shown->values.slots[slot - 1].entry;
        if (MeantForDosBox(entry.prog)) {
            continue;
        }
        paths.push_back({keys::SlotKey(slot, "Path"), entry.path, slot});
        if (!entry.exe.empty()) {
            paths.push_back({keys::SlotKey(slot, "Exe"), entry.path + "\\" + entry.exe, slot});
        }
    }
    if (!shown->values.manual.empty()) {
        paths.push_back(
            {keys::kGameManual, std::string(kManualsFolder) + "\\" + shown->values.manual, 0});
    }
    return paths;
}

std::vector<Finding> CheckNamesWithoutJoliet(bool hasJoliet, const std::vector<NamedPath>& paths,
                                             const HostFiles& plainTree,
                                             const std::string& baseDir) {
    if (hasJoliet) {
        return {};
    }
    std::vector<Finding> findings;
    int explainedSlot = -1;
    for (const NamedPath& named : paths) {
        // A program in a folder that was not found is not looked for, as the start's own check
        // does not look for it.
        if (named.slot != 0 && named.slot == explainedSlot) {
            continue;
        }
        // The first name not found is the one that matters: the names below it are not looked
        // for. A DOS name the plain tree lacks is simply missing, which the start's own finding
        // says.
        std::string path = baseDir;
        for (const std::string& name : SplitWindowsPath(named.path)) {
            path = JoinHostPath(path, name);
            if (plainTree.Kind(path) != EntryKind::Missing) {
                continue;
            }
            if (name != "." && name != ".." && !IsDosName(name)) {
                findings.push_back(
                    {Severity::Error, named.key,
                     Message(TRANSLATABLE("Message",
                                          "%1 is not among the disc's plain ISO 9660 names, and "
                                          "is no DOS name (up to eight letters or digits, and an "
                                          "extension of up to three): the image has no Joliet "
                                          "tree, so Windows sees only those names, and does not "
                                          "find it."),
                             {Quoted(name)})
                         .Then(TRANSLATABLE("Message",
                                            "Make the image with a Joliet tree (xorriso's "
                                            "\"-joliet on\", genisoimage's \"-J\"), or give it a "
                                            "DOS name."))});
                explainedSlot = named.slot;
            }
            break;
        }
    }
    return findings;
}

CheckReport CheckDiscImage(const DiscImageCheckInput& input) {
    CheckInput windows;
    windows.iniBytes = input.iniBytes;
    windows.files = input.windowsTree;
    windows.baseDir = input.baseDir;
    windows.planLinuxStart = input.planLinuxStart;
    CheckInput dosBox = windows;
    dosBox.files = input.plainTree;
    dosBox.planLinuxStart = nullptr;

    // The report is the Windows view's, whole: the player's Windows meets every finding of a
    // folder on the disc, DOSBox starts included, through the tree it reads.
    CheckReport report = CheckCompilation(windows);
    const CheckReport dosBoxView = CheckCompilation(dosBox);
    std::vector<Finding> imageFindings;

    const std::optional<ShownSlots> shown = ShownSlotsOf(input.iniBytes.value_or(""));
    if (shown) {
        // A name Windows cannot see for want of Joliet: its finding says why, and takes the
        // place of what the Windows view says at that key about the same path (that it does not
        // exist, and to add it), which would send the publisher looking for a file that is there.
        const std::vector<NamedPath> paths = PathsWindowsOpens(*input.iniBytes);
        const std::vector<Finding> unseen =
            CheckNamesWithoutJoliet(input.image.hasJoliet, paths, *input.plainTree, input.baseDir);
        for (const NamedPath& named : paths) {
            const bool explained =
                std::any_of(unseen.begin(), unseen.end(),
                            [&named](const Finding& f) { return f.where == named.key; });
            if (!explained) {
                continue;
            }
            const std::vector<Finding> replaced =
                FileFindingsAt(named, shown->values, *input.windowsTree, input.baseDir);
            report.findings.erase(
                std::remove_if(report.findings.begin(), report.findings.end(),
                               [&replaced](const Finding& f) { return Holds(replaced, f); }),
                report.findings.end());
        }
        AppendFindings(imageFindings, unseen);

        // From the DOSBox view only what DOSBox on Linux meets and Windows does not: a DOSBox
        // slot's folder or program that the plain tree names otherwise than the tree Windows
        // reads, or lacks. Its other findings are the Windows view's again (the same INI file),
        // or about the Windows launcher's own files, which do not take part in a start on Linux.
        // On a disc without Joliet both views read the same tree, and this adds nothing.
        for (int slot : shown->slots) {
            if (!MeantForDosBox(shown->values.slots[slot - 1].entry.prog)) {
                continue;
            }
            for (const std::string& key :
                 {keys::SlotKey(slot, "Path"), keys::SlotKey(slot, "Exe")}) {
                for (const Finding& finding : dosBoxView.findings) {
                    if (finding.where != key || Holds(report.findings, finding)) {
                        continue;
                    }
                    imageFindings.push_back(
                        {finding.severity, key,
                         Message(TRANSLATABLE("Message",
                                              "On Linux, DOSBox mounts the image and reads its "
                                              "plain ISO 9660 tree, not the Joliet tree Windows "
                                              "reads."))
                             .Then(finding.message)});
                }
            }
        }
    }
    AppendFindings(imageFindings, CheckVolumeLabel(input.image));
    AppendFindings(imageFindings, CheckDiscSize(input.image));
    AppendFindings(report.findings, imageFindings);
    // Errors first, as in a folder's report; within each severity the image's findings follow
    // the compilation's.
    std::stable_partition(
        report.findings.begin(), report.findings.end(),
        [](const Finding& finding) { return finding.severity == Severity::Error; });
    report.image = CheckedImage{input.image.name, input.image.hasJoliet};
    return report;
}

}  // namespace pelldrake
