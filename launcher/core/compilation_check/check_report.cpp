/*
 * Small helpers with which the checks count, join and word their findings.
 */
#include "core/compilation_check/check_report.h"

#include <algorithm>

#include "core/text/text_encoding.h"

namespace pelldrake {

int CountFindings(const CheckReport& report, Severity severity) {
    // count_if gives a signed type that is wider than int on 64-bit systems, hence the cast.
    return static_cast<int>(
        std::count_if(report.findings.begin(), report.findings.end(),
                      [severity](const Finding& finding) { return finding.severity == severity; }));
}

std::string Quoted(const std::string& iniText) {
    return '"' + DisplayText(iniText) + '"';
}

void AppendFindings(std::vector<Finding>& findings, const std::vector<Finding>& more) {
    // The two must be different vectors, as insert may not take iterators into the vector it
    // grows.
    findings.insert(findings.end(), more.begin(), more.end());
}

MessageValue NumberList(const std::vector<int>& numbers) {
    std::vector<std::string> items;
    for (int number : numbers) {
        items.push_back(std::to_string(number));
    }
    return MessageValue::List(items);
}

}  // namespace pelldrake
