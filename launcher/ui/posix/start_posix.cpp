// The shell's "open" and the DOSBox start on a POSIX host: the start planned as the core plans
// it, then run without a shell. Where Windows would show its own error, a short message says
// what is missing.
#include <cstdlib>
#include <cstring>

#include "core/host_path.h"
#include "core/host_start.h"
#include "ui/platform.h"
#include "ui/posix/process_posix.h"

namespace pelldrake::ui::platform {

namespace {

void Tell(const std::string& text) {
    ShowMessage(text, "Pelldrake", MessageIcon::Stop);
}

}  // namespace

Process ShellOpen(const StartCommand& start) {
    const HostStartPlan plan = PlanShellOpen(start, std::getenv("PATH"));
    if (!plan.start) {
        Tell(plan.problem);
        return Process();
    }
    const HostStart& run = *plan.start;
    posix::StartResult started = posix::StartDetached(run.program, run.arguments, run.directory);
    if (!started.process.IsValid()) {
        Tell("\"" + HostPathText(run.file) +
             "\" could not be started: " + std::strerror(started.error) + ".");
    }
    return std::move(started.process);
}

Process StartDosBox(const DosBoxStart& start) {
    const HostStartPlan plan = PlanDosBoxStart(start, std::getenv("PATH"));
    if (!plan.start) {
        Tell(plan.problem);
        return Process();
    }
    const HostStart& run = *plan.start;
    posix::StartResult started = posix::SpawnChild(run.program, run.arguments, run.directory);
    if (!started.process.IsValid()) {
        Tell("DOSBox (\"" + HostPathText(run.file) +
             "\") could not be started: " + std::strerror(started.error) + ".");
    }
    return std::move(started.process);
}

}  // namespace pelldrake::ui::platform
