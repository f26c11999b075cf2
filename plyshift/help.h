#pragma once

#include <optional>
#include <string>

namespace plyshift {

// The text a command line asks the program to print instead of running, if it asks for one. The
// Linux program answers "--help" (its usage) and "--version", each only as the sole argument, as
// Linux commands do; the Windows program answers nothing, since its callers know it as silent.
std::optional<std::string> RequestedText(int argc, const char* const* argv);

}  // namespace plyshift
