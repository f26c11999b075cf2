/*
 * Turns a finished CheckReport into the text a person reads, top to bottom in one string. The
 * report's own sentences go through Line and the findings through Worded, both with the
 * ReportWording passed in, so a translated wording changes the whole report without touching its
 * layout. Paths, titles and commands pass through DisplayText on their way in. The two command
 * functions can also be called on their own; the report itself uses only the Linux one.
 */
#include "core/compilation_check/check_text_output.h"

#include "core/compilation_check/check_windows_start.h"
#include "core/text/shell_words.h"
#include "core/text/text_encoding.h"

namespace pelldrake {

namespace {

// A line of the report, worded, with its values put in.
std::string Line(const ReportWording& wording, const char* pattern,
                 const std::vector<MessageValue>& values) {
    // The line end is added after wording, so the patterns handed to translators carry none.
    return Worded(pattern, values, wording) + '\n';
}

// LinuxCommandText tests plan.start too, so the same call yields the problem in the first branch
// and the command in the second. A plan without a start has no directory to print, hence the early
// return.
void AppendLinuxStart(const HostStartPlan& plan, const ReportWording& wording, std::string& text) {
    if (!plan.start) {
        text += Line(wording, TRANSLATABLE("Message", "  Linux shows:        %1"),
                     {LinuxCommandText(plan, wording)});
        return;
    }
    text += Line(wording, TRANSLATABLE("Message", "  Linux runs:         %1"),
                 {LinuxCommandText(plan, wording)});
    text += Line(wording, TRANSLATABLE("Message", "  Linux directory:    %1"),
                 {DisplayText(plan.start->directory)});
}

// One has its own pattern, and zero takes the plural: 1 and 0 give "1 error, 0 warnings." Both
// counts go into the last pattern as Messages, not finished text, so the wording still gets to
// word them.
std::string CountsLine(const CheckReport& report, const ReportWording& wording) {
    const int errors = CountFindings(report, Severity::Error);
    const int warnings = CountFindings(report, Severity::Warning);
    const Message errorCount =
        errors == 1 ? Message(TRANSLATABLE("Message", "1 error"))
                    : Message(TRANSLATABLE("Message", "%1 errors"), {std::to_string(errors)});
    const Message warningCount =
        warnings == 1
            ? Message(TRANSLATABLE("Message", "1 warning"))
            : Message(TRANSLATABLE("Message", "%1 warnings"), {std::to_string(warnings)});
    return Line(wording, TRANSLATABLE("Message", "%1, %2."), {errorCount, warningCount});
}

}  // namespace

std::string ReportWording::StartProblemText(const StartProblem& problem) const {
    // The qualification is needed: the bare name would find this method first and call itself
    // without end.
    return pelldrake::StartProblemText(problem);
}

const ReportWording& EnglishReportWording() {
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // callers that use it as their default argument.
    static const ReportWording english;
    return english;
}

// Each later block brings its own leading blank line, so a report with no image, findings or slots
// is an empty line followed by "0 errors, 0 warnings."
std::string FormatReportText(const CheckReport& report, const ReportWording& wording) {
    std::string text;
    if (report.image) {
        // Which names the findings speak of: an image without Joliet shows Windows other names
        // than the folder it was made from.
        text += Line(wording,
                     report.image->windowsReadsJoliet
                         ? TRANSLATABLE("Message",
                                        "Disc image %1: checked as Windows reads it (its Joliet "
                                        "tree) and as DOSBox on Linux reads it (its plain ISO "
                                        "9660 tree).")
                         : TRANSLATABLE("Message",
                                        "Disc image %1: it has no Joliet tree, so Windows reads "
                                        "its plain ISO 9660 tree, as DOSBox on Linux does."),
                     {DisplayText(report.image->name)}) +
                '\n';
    }
    for (const Finding& finding : report.findings) {
        // The message is worded first and then set into the line as %2. Any severity other than
        // Error is printed as a warning.
        text += Line(wording,
                     finding.severity == Severity::Error
                         ? TRANSLATABLE("Message", "error: %1: %2")
                         : TRANSLATABLE("Message", "warning: %1: %2"),
                     {finding.where, Worded(finding.message, wording)});
    }
    for (const SlotReport& slot : report.slots) {
        text += '\n' + Line(wording, TRANSLATABLE("Message", "Slot %1: %2"),
                            {std::to_string(slot.slot), DisplayText(slot.title)});
        text += Line(wording, TRANSLATABLE("Message", "  Windows file:       %1"),
                     {DisplayText(slot.windowsStart.file)});
        text += Line(wording, TRANSLATABLE("Message", "  Windows directory:  %1"),
                     {DisplayText(slot.windowsStart.directory)});
        // Empty parameters get a pattern without %1, so the line does not end in a stray space.
        text += slot.windowsStart.parameters.empty()
                    ? Line(wording, TRANSLATABLE("Message", "  Windows parameters:"), {})
                    : Line(wording, TRANSLATABLE("Message", "  Windows parameters: %1"),
                           {DisplayText(slot.windowsStart.parameters)});
        if (slot.linuxStart) {
            AppendLinuxStart(*slot.linuxStart, wording, text);
        }
    }
    // The legend is only of use when a start printed above can hold a placeholder, so it needs at
    // least one slot.
    if (!report.slots.empty() && report.windowsBaseIsPlaceholder) {
        text += '\n' + Line(wording,
                            TRANSLATABLE("Message",
                                         "%1 stands for the compilation's folder on the player's "
                                         "Windows machine, %2 for its short (8.3) form and %3 for "
                                         "its drive letter."),
                            {kBasePlaceholder, kShortBasePlaceholder, kDrivePlaceholder});
    }
    text += '\n' + CountsLine(report, wording);
    return text;
}

std::string WindowsCommandText(const StartCommand& start) {
    std::string line = "\"" + start.file + "\"";
    if (!start.parameters.empty()) {
        line += " " + start.parameters;
    }
    // DisplayText runs last, over the joined line; the parameters keep the quotes they came with.
    return DisplayText(line);
}

std::string LinuxCommandText(const HostStartPlan& plan, const ReportWording& wording) {
    if (!plan.start) {
        // A plan the planner worded itself says no problem of a known kind.
        return DisplayText(plan.cause.kind == StartProblem::Kind::None
                               ? plan.problem
                               : wording.StartProblemText(plan.cause));
    }
    // Program and arguments stay separate words until JoinShellWords quotes them, so an argument
    // with a space remains one word. The start's directory is not part of the result.
    std::vector<std::string> words{plan.start->program};
    words.insert(words.end(), plan.start->arguments.begin(), plan.start->arguments.end());
    return DisplayText(JoinShellWords(words));
}

}  // namespace pelldrake
