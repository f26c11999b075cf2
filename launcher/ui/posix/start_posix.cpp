// The shell's "open" and the DOSBox start on a POSIX host: the start planned as the core plans
// it, then run without a shell. Where Windows would show its own error, a short message says
// what is missing.
#include <cstdlib>
#include <cstring>

#include "core/files/host_path.h"
#include "core/start/start_plan.h"
#include "host/disk_files.h"
#include "ui/platform.h"
#include "ui/posix/process_posix.h"

namespace pelldrake::ui::platform {

namespace {

using Starter = posix::StartResult (*)(const std::string& program,
                                       const std::vector<std::string>& arguments,
                                       const std::string& directory);

void Tell(const std::string& text) {
    ShowMessage(text, "Pelldrake", MessageIcon::Stop);
}

// Runs the planned start with starter; what cannot be started is told, the plan's subject
// named as describe names it.
Process CarryOut(const HostStartPlan& plan, Starter starter,
                 std::string (*describe)(const std::string& file)) {
    if (!plan.start) {
        Tell(plan.problem);
        return Process();
    }
    const HostStart& run = *plan.start;
    posix::StartResult started = starter(run.program, run.arguments, run.directory);
    if (!started.process.IsValid()) {
        Tell(describe(HostPathText(run.file)) +
             " could not be started: " + std::strerror(started.error) + ".");
    }
    return std::move(started.process);
}

}  // namespace

Process ShellOpen(const StartCommand& start) {
    // A started program is not ours to wait for: it runs detached.
    return CarryOut(PlanShellOpen(DiskFiles(), start, std::getenv("PATH")), posix::StartDetached,
                    [](const std::string& file) { return "\"" + file + "\""; });
}

Process StartDosBox(const DosBoxStart& start) {
    // The emulator is our child: the launcher waits for it.
    return CarryOut(PlanDosBoxStart(DiskFiles(), start, std::getenv("PATH")), posix::SpawnChild,
                    [](const std::string& file) { return "DOSBox (\"" + file + "\")"; });
}

}  // namespace pelldrake::ui::platform
