#include "plyshift/help.h"

// The Windows program knows no options: whatever its command line holds, it runs.
namespace plyshift {

std::optional<std::string> RequestedText(int, const char* const*) {
    return std::nullopt;
}

}  // namespace plyshift
