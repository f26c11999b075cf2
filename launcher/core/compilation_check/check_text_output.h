#pragma once

#include <string>

#include "core/compilation_check/check_report.h"

namespace pelldrake {

// The report as the check prints it, in UTF-8: a line per finding ("error: WHERE: message"),
// then per visible slot its title and its starts, then the count of errors and warnings.
std::string FormatReportText(const CheckReport& report);

}  // namespace pelldrake
