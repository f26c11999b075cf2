#pragma once

// The check of a disc image the studio made, as the player's Windows and DOSBox read the disc.

#include <optional>
#include <string>

#include "core/compilation_check/check_report.h"

namespace pelldrake::studio {

// The findings on the compilation in the image at path; none, with why, where it cannot be read.
std::optional<CheckReport> CheckMadeImage(const std::string& path, std::string* why);

}  // namespace pelldrake::studio
