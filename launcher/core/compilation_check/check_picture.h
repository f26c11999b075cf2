#pragma once

#include <vector>

#include "core/compilation_check/check_report.h"
#include "core/files/host_files.h"
#include "core/layout/launcher_geometry.h"

namespace pelldrake {

// Findings about the compilation's picture: whether the launcher shows it, and how it fits the
// frame it is copied into (frame, in pixels).
std::vector<Finding> CheckPicture(const HostFiles& files, PixelSize frame);

}  // namespace pelldrake
