#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pelldrake {

// The words of cmd as a POSIX shell would split one simple command, with quotes and backslashes
// removed and nothing expanded. Empty when a quote is left open, the text ends in a lone
// backslash, or it holds a NUL byte.
std::optional<std::vector<std::string>> SplitShellWords(const std::string& cmd);

}  // namespace pelldrake
