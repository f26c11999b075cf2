#pragma once

// The publisher's check of a compilation on a disc image (.iso, or a .cue with its .bin), for
// the programs that check one: pelldrake-check, and the studio after it writes a master image.

#include <optional>
#include <string>

#include "core/compilation_check/check_report.h"

namespace pelldrake {

// The compilation on the image at imagePath checked as the player's Windows and DOSBox on Linux
// read the disc, in one report; none, with why in English, where the image cannot be read (not a
// kind Pelldrake reads, damaged, missing). pathVariable is the PATH the Linux launcher would
// search for DOSBox: the report shows the DOSBox starts, which mount the image itself; a direct
// start runs on a copy the launcher makes first, and shows none.
std::optional<CheckReport> CheckDiscImageFile(const std::string& imagePath,
                                              const char* pathVariable, std::string* why);

}  // namespace pelldrake
