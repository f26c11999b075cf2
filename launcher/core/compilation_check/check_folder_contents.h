#pragma once

// Findings about what the compilation's folders hold beyond what the buttons start: names that
// Windows cannot give a file, and folders that nothing uses but that ship all the same.

#include <cstdint>
#include <string>
#include <vector>

#include "core/compilation_check/check_report.h"
#include "core/files/host_files.h"
#include "core/ini/launcher_values.h"

namespace pelldrake {

// Files and folders whose names Windows cannot open: in the game folders of slots (the visible
// ones with keys), at any depth, and among the names of the manual. baseDir is the compilation's
// folder as this host names it.
std::vector<Finding> CheckWindowsNames(const LauncherValues& values, const std::vector<int>& slots,
                                       const HostFiles& files, const std::string& baseDir);

// The folders in the compilation's folder that none of slots (those with keys, shown or not), the
// manual or DOSBox uses, each with its size.
std::vector<Finding> CheckUnusedFolders(const LauncherValues& values, const std::vector<int>& slots,
                                        const HostFiles& files, const std::string& baseDir);

// A size as a publisher reads it: "740 bytes", "12.5 KB", "3.5 GB" (a KB of 1024 bytes, as
// Windows counts).
std::string SizeText(std::uint64_t bytes);

}  // namespace pelldrake
