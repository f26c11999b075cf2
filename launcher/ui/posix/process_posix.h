#pragma once

// Starting programs on a POSIX host, for the shell start and the emulator start.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "ui/platform.h"

namespace pelldrake::ui::posix {

struct StartResult {
    Process process;  // invalid when the start failed
    int error = 0;    // errno of the failure
    // Of a watched start that succeeded: a child of ours that ends once the program has ended or
    // the watch is over, for HelperFailedAtOnce.
    pid_t watcher = -1;
};

// What the wait for a child does where the child ended within a moment of its start.
struct QuickEnd {
    std::chrono::milliseconds within{0};
    std::function<void()> then;
};

// Runs program with arguments (after argv[0]) in directory as a child of ours, without a
// shell; the Process waits for it with waitpid, and does quickEnd's where it ended so soon.
StartResult SpawnChild(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& directory, QuickEnd quickEnd = QuickEnd());

// Runs program with arguments in directory, detached: it is not our child, so it never stays
// behind as a zombie, whoever waits or not. A start watched for watchFor (above zero) also gives
// a watcher that tells whether the program ended with a failure within that time.
StartResult StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& directory,
                          std::chrono::milliseconds watchFor = std::chrono::milliseconds(0));

// A descriptor that becomes readable once the process has ended (a pidfd, the caller's to
// close), so that a program's end can be awaited in an event loop; Wait then returns at once.
// -1 where there is none, with errno: ESRCH where the process has ended already and was not our
// child, anything else where this system cannot give one.
int OpenEndNotice(const Process& process);

// Waits for the watcher of a watched start (and reaps it): true when the program ended with a
// failure (a status other than 0, or a signal) while it was watched.
bool HelperFailedAtOnce(pid_t watcher);

}  // namespace pelldrake::ui::posix
