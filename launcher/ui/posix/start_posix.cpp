// The shell's "open" and the DOSBox start on a POSIX host: the start planned as the core plans
// it, then run without a shell. Where Windows would show its own error, a short message says
// what is missing.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

#include "core/files/host_path.h"
#include "core/start/start_plan.h"
#include "host/disk_files.h"
#include "ui/platform.h"
#include "ui/posix/dialog_thread_posix.h"
#include "ui/posix/process_posix.h"
#include "ui/posix/start_texts_posix.h"

namespace pelldrake::ui::platform {

namespace {

using Starter = std::function<posix::StartResult(const HostStart& run)>;

// How long a helper (Wine, the desktop's opener) is watched: one that cannot start its file
// gives up within moments, while one that started it runs on or ends well.
constexpr std::chrono::seconds kHelperWatch(5);

void Tell(const std::string& text) {
    ShowMessage(text, "Pelldrake", MessageIcon::Stop);
}

// Waits aside for the watcher of a helper's start, so the dialog goes on meanwhile, and tells
// what the helper lacked where it failed at once.
void TellIfHelperFails(pid_t watcher, const std::string& failure) {
    std::thread([watcher, failure] {
        if (posix::HelperFailedAtOnce(watcher)) {
            posix::RunOnDialogThread([failure] { Tell(failure); });
        }
    }).detach();
}

// Runs the planned start with starter; what cannot be started is told, the plan's subject
// named as the emulator where it is one.
Process CarryOut(const HostStartPlan& plan, Starter starter, bool emulator) {
    if (!plan.start) {
        Tell(posix::StartProblemMessage(plan.cause));
        return Process();
    }
    const HostStart& run = *plan.start;
    posix::StartResult started = starter(run);
    if (!started.process.IsValid()) {
        Tell(posix::StartRefusedMessage(emulator, HostPathText(run.file),
                                        std::strerror(started.error)));
    } else if (started.watcher > 0) {
        TellIfHelperFails(started.watcher, posix::StartProblemMessage(run.helperCause));
    }
    return std::move(started.process);
}

}  // namespace

Process ShellOpen(const StartCommand& start) {
    // A started program is not ours to wait for: it runs detached.
    return CarryOut(
        PlanShellOpen(DiskFiles(), start, std::getenv("PATH")),
        [](const HostStart& run) {
            return posix::StartDetached(
                run.program, run.arguments, run.directory,
                run.helperFailure.empty() ? std::chrono::seconds(0) : kHelperWatch);
        },
        false);
}

Process StartDosBox(const DosBoxStart& start) {
    // The emulator is our child: the launcher waits for it. One that may not see the game (the
    // Snap's, confined) fails to mount it and ends at once, whatever its status says: then the
    // user is told why, once the launcher is back.
    return CarryOut(
        PlanDosBoxStart(DiskFiles(), start, std::getenv("PATH"),
                        UserFoldersFrom(std::getenv("HOME"), std::getenv("XDG_CACHE_HOME"))),
        [](const HostStart& run) {
            posix::QuickEnd quickEnd;
            if (run.helperCause.kind != StartProblem::Kind::None) {
                quickEnd.within = kHelperWatch;
                quickEnd.then = [failure = posix::StartProblemMessage(run.helperCause)] {
                    posix::RunOnDialogThread([failure] { Tell(failure); });
                };
            }
            return posix::SpawnChild(run.program, run.arguments, run.directory,
                                     std::move(quickEnd));
        },
        true);
}

}  // namespace pelldrake::ui::platform
