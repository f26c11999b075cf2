#pragma once

// The compilation check: reads a compilation folder as the launcher reads it and reports every
// silent failure it would meet, and what each visible slot would start.

#include <functional>
#include <optional>
#include <string>

#include "core/check/check_report.h"
#include "core/check/check_windows_start.h"
#include "core/check/compilation_files.h"
#include "core/host_start.h"
#include "core/launcher_values.h"

namespace pelldrake {

struct CheckInput {
    const CompilationFiles* files = nullptr;
    // The launcher's reader of its section.
    KeyReader read;
    // The compilation's folder as this host names it, the launcher's base directory here.
    std::string baseDir;
    // Where the check runs on Windows: the base directory as the Windows launcher has it.
    std::optional<WindowsBase> windowsBase;
    // Where the check runs on Linux: what the Linux launcher would run for a slot.
    std::function<HostStartPlan(const GameEntry&)> planLinuxStart;
};

CheckReport CheckCompilation(const CheckInput& input);

}  // namespace pelldrake
