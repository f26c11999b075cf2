#pragma once

// The compilation check: reads a compilation folder as the launcher reads it and reports every
// silent failure it would meet, and what each visible slot would start. The folder is given as
// facts (the INI file's bytes and the other files), so that files not yet saved can be checked.

#include <functional>
#include <optional>
#include <string>

#include "core/compilation_check/check_report.h"
#include "core/compilation_check/check_windows_start.h"
#include "core/files/host_files.h"
#include "core/start/start_plan.h"
#include "core/ini/launcher_values.h"

namespace pelldrake {

struct CheckInput {
    // The bytes of Pelldrake.ini as the launcher would read them; none where it reads none.
    std::optional<std::string> iniBytes;
    // The compilation's files, each named as the launcher names it (composed the Windows way,
    // relative to the compilation's folder) and found as the launcher finds it.
    const HostFiles* files = nullptr;
    // The compilation's folder as this host names it, the launcher's base directory here.
    std::string baseDir;
    // Where the check runs on Windows: the base directory as the Windows launcher has it.
    std::optional<WindowsBase> windowsBase;
    // Where the check runs on Linux: what the Linux launcher would run for a slot; none for a
    // slot whose start depends on what only the start itself makes (a copy out of a disc image).
    std::function<std::optional<HostStartPlan>(const GameEntry&)> planLinuxStart;
};

CheckReport CheckCompilation(const CheckInput& input);

}  // namespace pelldrake
