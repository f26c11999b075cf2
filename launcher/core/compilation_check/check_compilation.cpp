/*
 * Turns the facts about a compilation folder into one report: findings, and for each visible slot
 * what it would start. CheckCompilation takes the INI file's findings first, and with them the
 * parsed sections, which decide whether the slot, manual and folder checks run at all. The picture
 * and the launcher program are checked in either case. Each check hands back its own findings,
 * which are appended in a fixed order and split by severity only at the end. What exists in the
 * folder is asked of the HostFiles in the input.
 */
#include "core/compilation_check/check_compilation.h"

#include <algorithm>

#include "core/compilation_check/check_folder_contents.h"
#include "core/compilation_check/check_ini_file.h"
#include "core/compilation_check/check_launcher_values.h"
#include "core/compilation_check/check_picture.h"
#include "core/compilation_check/check_starts.h"
#include "core/layout/launcher_geometry.h"
#include "core/ini/slot_count.h"

namespace pelldrake {

namespace {

// Findings about the INI file; its launcher section when the launcher finds one.
std::vector<Finding> CheckIni(const std::optional<std::string>& iniBytes, const HostFiles& files,
                              std::vector<ProfileSection>& sections) {
    // Only this branch fills sections. Without bytes they stay empty, so the caller finds no
    // launcher section and leaves out the slots.
    if (iniBytes) {
        sections = ListProfileSections(*iniBytes);
        return CheckIniFile(*iniBytes, sections);
    }
    // No bytes can mean no entry, a folder of that name or a file that could not be read, and each
    // gets its own message.
    switch (files.Kind(keys::kIniFile)) {
        case EntryKind::Missing:
            return {{Severity::Error, kIniWhere,
                     Message(TRANSLATABLE("Message",
                                          "There is no Pelldrake.ini: the player sees an empty "
                                          "launcher, without caption or games."))
                         .Then(TRANSLATABLE("Message", "Put the launcher's INI file into the "
                                                       "compilation's folder."))}};
        case EntryKind::Folder:
            return {{Severity::Error, kIniWhere,
                     Message(TRANSLATABLE("Message",
                                          "Pelldrake.ini is a folder, not a file: the player "
                                          "sees an empty launcher, without caption or games."))}};
        // The entry is a file and yet brought no bytes, so it counts as unreadable: the finding
        // after the switch says so.
        case EntryKind::File:
            break;
    }
    return {{Severity::Error, kIniWhere,
             Message(TRANSLATABLE("Message",
                                  "Pelldrake.ini cannot be read, which the launcher takes for no "
                                  "file: the player sees an empty launcher, without caption or "
                                  "games."))}};
}

// The launcher itself, which a player on Windows starts from the compilation's folder (found
// regardless of case, as Windows finds it).
std::vector<Finding> CheckLauncherProgram(const HostFiles& files) {
    // A folder of this name does not count as the program, so it gets the same warning as a
    // missing one.
    if (files.Kind(kLauncherProgram) == EntryKind::File) {
        return {};
    }
    return {{Severity::Warning, kLauncherProgram,
             Message(TRANSLATABLE("Message", "There is no %1 in the compilation's folder: on "
                                             "Windows the player has nothing to start."),
                     {kLauncherProgram})
                 .Then(TRANSLATABLE("Message",
                                    "Put the Windows launcher beside Pelldrake.ini."))}};
}

}  // namespace

CheckReport CheckCompilation(const CheckInput& input) {
    // Dereferenced without a check: the caller must set files, whose default is null, and keep it
    // alive for the whole call.
    const HostFiles& files = *input.files;
    CheckReport report;
    report.windowsBaseIsPlaceholder = !input.windowsBase;

    const std::string bytes = input.iniBytes.value_or("");
    std::vector<ProfileSection> sections;
    // Must come before FindLauncherSection, because CheckIni fills the sections searched there.
    AppendFindings(report.findings, CheckIni(input.iniBytes, files, sections));
    const IniEncoding encoding = DetectIniEncoding(bytes);
    const ProfileSection* launcher = FindLauncherSection(encoding, sections);

    // Without its section the launcher reads nothing: the file's finding says all there is.
    if (launcher != nullptr) {
        const LauncherValues values = ReadLauncherValues(LauncherSectionIn(bytes));
        const int count = VisibleSlotCount(values.numButtons);
        AppendFindings(report.findings, CheckName(values));
        AppendFindings(report.findings, CheckSlotCount(values, *launcher));
        AppendFindings(report.findings, CheckTexts(values, *launcher, encoding, count));

        // The slots with keys, shown or not: a hidden slot's folder is its own finding, not one
        // left over; the shown ones come first.
        std::vector<int> slotsWithKeys;
        for (int slot = 1; slot <= keys::kMaxSlots; ++slot) {
            if (SlotHasKeys(*launcher, slot)) {
                slotsWithKeys.push_back(slot);
            }
        }
        // slotsWithKeys is built in ascending order, which upper_bound needs. With keys in slots
        // 1, 2 and 4 and a count of 2, it points at the 4, and the copy holds 1 and 2.
        const std::vector<int> shownWithKeys(
            slotsWithKeys.begin(),
            std::upper_bound(slotsWithKeys.begin(), slotsWithKeys.end(), count));

        // Gathered over the loop so that DOSBox's own folder is checked once, for all the slots
        // that need it.
        std::vector<int> dosBoxSlots;
        for (int slot = 1; slot <= count; ++slot) {
            // Slots are numbered from 1, the array from 0.
            const SlotValues& slotValues = values.slots[slot - 1];
            // A slot without keys is NumButtons' finding.
            if (SlotHasKeys(*launcher, slot)) {
                AppendFindings(report.findings,
                               CheckSlotStart(slot, slotValues, files, input.baseDir));
                if (MeantForDosBox(slotValues.entry.prog)) {
                    dosBoxSlots.push_back(slot);
                }
            }
            // A visible slot gets its entry even without keys, so slot n stands at index n - 1 of
            // report.slots.
            SlotReport slotReport;
            slotReport.slot = slot;
            slotReport.title = slotValues.title;
            slotReport.windowsStart = ComposeWindowsStart(slotValues.entry, input.windowsBase);
            // The function is optional, and calling an empty std::function would throw.
            if (input.planLinuxStart) {
                slotReport.linuxStart = input.planLinuxStart(slotValues.entry);
            }
            report.slots.push_back(slotReport);
        }
        AppendFindings(report.findings, CheckDosBoxFolder(dosBoxSlots, files, input.baseDir));
        AppendFindings(report.findings, CheckManual(values.manual, files, input.baseDir));
        // Takes only the shown slots, while the check for unused folders below takes the hidden
        // ones too.
        AppendFindings(report.findings,
                       CheckWindowsNames(values, shownWithKeys, files, input.baseDir));
        AppendFindings(report.findings,
                       CheckUnusedFolders(values, slotsWithKeys, files, input.baseDir));
    }
    AppendFindings(report.findings, CheckPicture(files, PictureFrameSize()));
    AppendFindings(report.findings, CheckLauncherProgram(files));
    // What a publisher must fix comes first; within each severity the findings keep their
    // order, which follows the file.
    std::stable_partition(report.findings.begin(), report.findings.end(),
                          [](const Finding& finding) { return finding.severity == Severity::Error; });
    return report;
}

}  // namespace pelldrake
