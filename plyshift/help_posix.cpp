/*
 * Compares a lone argument with two fixed options and hands back the text that main prints before
 * it exits with 0. Any other command line yields nullopt, so main goes on to Run.
 */
#include "plyshift/help.h"

#include <cstring>

namespace plyshift {

namespace {

// The statuses listed are the Status values modulo 256, so -5 shows as 251; a changed enumerator
// needs its row changed here too.
constexpr const char* kUsage =
    "Usage: plyshift MODE REFERENCE INPUT OUTPUT\n"
    "With a MODE that starts with 1, writes to OUTPUT the difference file of the\n"
    "target file INPUT against REFERENCE; with any other MODE, restores the target\n"
    "from the difference file INPUT with the same REFERENCE.\n"
    "A run prints nothing; its exit status, as a shell sees it, says how it went:\n"
    "  0    done\n"
    "  255  (-1) fewer than four arguments\n"
    "  254  (-2) the reference cannot be opened or read\n"
    "  253  (-3) the input cannot be opened or read\n"
    "  252  (-4) the output cannot be written, or it is the reference or the input\n"
    "  251  (-5) the reference's sum differs from the recorded one\n"
    "  250  (-6) the reference is empty\n"
    "\n"
    "      --help     show this help and end\n"
    "      --version  show the version and end\n";

}  // namespace

// Only alone: with more arguments "--help" is a MODE, which restores, as it always has.
std::optional<std::string> RequestedText(int argc, const char* const* argv) {
    // Also keeps argv[1] from being read when argc is 0 or 1.
    if (argc != 2) {
        return std::nullopt;
    }
    if (std::strcmp(argv[1], "--help") == 0) {
        return std::string(kUsage);
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        // PLYSHIFT_VERSION must be a string literal, since it is joined to its neighbours at
        // compile time.
        return std::string("plyshift " PLYSHIFT_VERSION "\n");
    }
    return std::nullopt;
}

}  // namespace plyshift
