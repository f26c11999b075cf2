#pragma once

#include <string>

#include "core/compilation_check/check_report.h"

namespace pelldrake {

// How the text report words what it says: its own lines and the findings as Wording words them,
// and what the Linux launcher shows where it cannot start a slot.
class ReportWording : public Wording {
public:
    virtual std::string StartProblemText(const StartProblem& problem) const;
};

// The report in English.
const ReportWording& EnglishReportWording();

// The report as the check prints it, in UTF-8: a line per finding ("error: WHERE: message"),
// then per visible slot its title and its starts, then the count of errors and warnings.
std::string FormatReportText(const CheckReport& report,
                             const ReportWording& wording = EnglishReportWording());

// A Windows start as one line: the file in double quotes, then its parameters.
std::string WindowsCommandText(const StartCommand& start);

// What the Linux launcher runs for a slot as one line that a shell reads as the same words (each
// quoted where it must be), or what it shows instead where it runs nothing.
std::string LinuxCommandText(const HostStartPlan& plan,
                             const ReportWording& wording = EnglishReportWording());

}  // namespace pelldrake
