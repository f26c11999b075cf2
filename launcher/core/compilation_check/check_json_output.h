#pragma once

#include <string>

#include "core/compilation_check/check_report.h"

namespace pelldrake {

// The report as one JSON document in UTF-8:
// {"image": {"file", "windowsTree": "joliet" or "iso9660"} (for a disc image only),
//  "findings": [{"severity", "where", "message"}],
//  "slots": [{"slot", "title", "windows": {"file", "directory", "parameters"},
//             "linux": {"program", "arguments", "directory"} or {"message"} or null}]}
std::string FormatReportJson(const CheckReport& report);

}  // namespace pelldrake
