#include "core/compilation_check/check_text_output.h"

#include "core/compilation_check/check_windows_start.h"
#include "core/text/shell_words.h"
#include "core/text/text_encoding.h"

namespace pelldrake {

namespace {

std::string Counted(int count, const char* noun) {
    return std::to_string(count) + ' ' + noun + (count == 1 ? "" : "s");
}

void AppendLinuxStart(const HostStartPlan& plan, std::string& text) {
    if (!plan.start) {
        text += "  Linux shows:        " + LinuxCommandText(plan) + '\n';
        return;
    }
    text += "  Linux runs:         " + LinuxCommandText(plan) + '\n';
    text += "  Linux directory:    " + DisplayText(plan.start->directory) + '\n';
}

}  // namespace

std::string FormatReportText(const CheckReport& report) {
    std::string text;
    for (const Finding& finding : report.findings) {
        text += (finding.severity == Severity::Error ? "error: " : "warning: ") + finding.where +
                ": " + finding.message + '\n';
    }
    for (const SlotReport& slot : report.slots) {
        text += "\nSlot " + std::to_string(slot.slot) + ": " + DisplayText(slot.title) + '\n';
        text += "  Windows file:       " + DisplayText(slot.windowsStart.file) + '\n';
        text += "  Windows directory:  " + DisplayText(slot.windowsStart.directory) + '\n';
        text += "  Windows parameters:" +
                (slot.windowsStart.parameters.empty()
                     ? std::string()
                     : ' ' + DisplayText(slot.windowsStart.parameters)) +
                '\n';
        if (slot.linuxStart) {
            AppendLinuxStart(*slot.linuxStart, text);
        }
    }
    if (!report.slots.empty() && report.windowsBaseIsPlaceholder) {
        text += std::string("\n") + kBasePlaceholder +
                " stands for the compilation's folder on the player's Windows machine, " +
                kShortBasePlaceholder + " for its short (8.3) form and " + kDrivePlaceholder +
                " for its drive letter.\n";
    }
    text += '\n' + Counted(CountFindings(report, Severity::Error), "error") + ", " +
            Counted(CountFindings(report, Severity::Warning), "warning") + ".\n";
    return text;
}

std::string WindowsCommandText(const StartCommand& start) {
    std::string line = "\"" + start.file + "\"";
    if (!start.parameters.empty()) {
        line += " " + start.parameters;
    }
    return DisplayText(line);
}

std::string LinuxCommandText(const HostStartPlan& plan) {
    if (!plan.start) {
        return DisplayText(plan.problem);
    }
    std::vector<std::string> words{plan.start->program};
    words.insert(words.end(), plan.start->arguments.begin(), plan.start->arguments.end());
    return DisplayText(JoinShellWords(words));
}

}  // namespace pelldrake
