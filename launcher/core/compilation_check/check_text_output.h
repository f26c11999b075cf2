#pragma once

#include <string>

#include "core/compilation_check/check_report.h"

namespace pelldrake {

// The report as the check prints it, in UTF-8: a line per finding ("error: WHERE: message"),
// then per visible slot its title and its starts, then the count of errors and warnings.
std::string FormatReportText(const CheckReport& report);

// A Windows start as one line: the file in double quotes, then its parameters.
std::string WindowsCommandText(const StartCommand& start);

// What the Linux launcher runs for a slot as one line that a shell reads as the same words (each
// quoted where it must be), or what it shows instead where it runs nothing.
std::string LinuxCommandText(const HostStartPlan& plan);

}  // namespace pelldrake
