#include "core/compilation_check/check_report.h"

#include <algorithm>

#include "core/text/text_encoding.h"

namespace pelldrake {

int CountFindings(const CheckReport& report, Severity severity) {
    return static_cast<int>(
        std::count_if(report.findings.begin(), report.findings.end(),
                      [severity](const Finding& finding) { return finding.severity == severity; }));
}

std::string Quoted(const std::string& iniText) {
    return '"' + DisplayText(iniText) + '"';
}

void AppendFindings(std::vector<Finding>& findings, const std::vector<Finding>& more) {
    findings.insert(findings.end(), more.begin(), more.end());
}

std::string JoinedList(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            text += i + 1 == items.size() ? " and " : ", ";
        }
        text += items[i];
    }
    return text;
}

std::string JoinedNumbers(const std::vector<int>& numbers) {
    std::vector<std::string> items;
    for (int number : numbers) {
        items.push_back(std::to_string(number));
    }
    return JoinedList(items);
}

}  // namespace pelldrake
