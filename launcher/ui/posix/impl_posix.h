#pragma once

// The POSIX halves of the platform's process and lock objects, shared by the sources of posix/
// and their tests; nothing outside posix/ includes this.

#include <sys/types.h>

#include <chrono>
#include <functional>

#include "ui/platform.h"

namespace pelldrake::ui {

struct Process::Impl {
    pid_t pid = -1;
    // A child of ours is waited for with waitpid and must be reaped; a detached start is not
    // ours to reap.
    bool child = false;
    bool reaped = false;
    // Of a child whose quick end tells of a failure: what Wait does where it ended within
    // quickEndWithin of its start.
    std::function<void()> onQuickEnd;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::chrono::milliseconds quickEndWithin{0};
};

struct NamedMutex::Impl {
    int fd = -1;  // the locked file; -1 for an unnamed lock or one held elsewhere
};

}  // namespace pelldrake::ui
