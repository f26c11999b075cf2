#pragma once

#include <vector>

#include "core/check/check_report.h"
#include "core/check/compilation_files.h"
#include "core/launcher_geometry.h"

namespace pelldrake {

// Findings about the compilation's picture: whether the launcher shows it, and how it fits the
// frame it is copied into (frame, in pixels).
std::vector<Finding> CheckPicture(const CompilationFiles& files, PixelSize frame);

}  // namespace pelldrake
