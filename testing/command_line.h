#pragma once

// How a test starts a Windows program with exact arguments.

#include <string>
#include <vector>

namespace test_support {

// The command line from which the C runtime's splitter (and CommandLineToArgvW) gives back
// program and arguments unchanged: each in double quotes, a quote inside escaped, and the
// backslashes before a quote, written or closing, doubled.
std::string WindowsCommandLine(const std::string& program,
                               const std::vector<std::string>& arguments);

}  // namespace test_support
