#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pelldrake {

// The words of cmd as a POSIX shell would split one simple command, with quotes and backslashes
// removed and nothing expanded. Empty when a quote is left open, the text ends in a lone
// backslash, or it holds a NUL byte.
std::optional<std::vector<std::string>> SplitShellWords(const std::string& cmd);

// The words as one command line that a POSIX shell (and SplitShellWords) splits back into
// exactly these words: each quoted where it needs to be.
std::string JoinShellWords(const std::vector<std::string>& words);

}  // namespace pelldrake
