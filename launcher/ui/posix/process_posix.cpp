#include "ui/posix/process_posix.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

#include "host/write_all_posix.h"
#include "ui/posix/impl_posix.h"

extern char** environ;

namespace pelldrake::ui {

namespace {

// Children let go of before they had ended; reaped as soon as they have.
std::vector<pid_t> releasedChildren;

void ReapReleasedChildren() {
    releasedChildren.erase(
        std::remove_if(releasedChildren.begin(), releasedChildren.end(),
                       [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; }),
        releasedChildren.end());
}

void WaitForChild(pid_t pid) {
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// A process that is not our child cannot be waited for with waitpid; a pidfd tells when it
// ends. Without pidfds (Linux before 5.3) its existence is polled.
void WaitForStranger(pid_t pid) {
#ifdef SYS_pidfd_open
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (pidfd >= 0) {
        pollfd ended{pidfd, POLLIN, 0};
        while (poll(&ended, 1, -1) < 0 && errno == EINTR) {
        }
        close(pidfd);
        return;
    }
    if (errno == ESRCH) {
        return;
    }
#endif
    while (kill(pid, 0) == 0 || errno == EPERM) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

std::vector<char*> ArgumentVector(const std::string& program,
                                  const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    return argv;
}

// Async-signal-safe: for the child between fork and exec.
void ResetSignalsForExec() {
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    for (int number = 1; number < NSIG; ++number) {
        sigaction(number, &byDefault, nullptr);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

// True when exactly size bytes came before the end of the pipe.
bool ReadAll(int fd, void* data, std::size_t size) {
    char* bytes = static_cast<char*>(data);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = read(fd, bytes + got, size - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

void Process::Release::operator()(Impl* impl) const {
    // A child must be reaped by us or it stays a zombie for the launcher's life; one still
    // running is reaped at a later start or release.
    if (impl->child && !impl->reaped) {
        releasedChildren.push_back(impl->pid);
        ReapReleasedChildren();
    }
    delete impl;
}

void Process::Wait() {
    if (!IsValid() || handle->reaped) {
        return;
    }
    if (handle->child) {
        WaitForChild(handle->pid);
        handle->reaped = true;
        if (handle->onQuickEnd &&
            std::chrono::steady_clock::now() - handle->started < handle->quickEndWithin) {
            handle->onQuickEnd();
        }
    } else {
        WaitForStranger(handle->pid);
    }
}

namespace posix {

StartResult SpawnChild(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& directory, QuickEnd quickEnd) {
    ReapReleasedChildren();

    const std::vector<char*> argv = ArgumentVector(program, arguments);

    // The child starts with every signal at its default and none blocked, whatever this process
    // set up for itself.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    // Nothing of the launcher's is handed on but the standard streams, whether or not its
    // opener thought of close-on-exec.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);

    pid_t pid = -1;
    const int error =
        posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);

    StartResult result;
    result.error = error;
    if (error == 0) {
        Process::Handle handle(new Process::Impl());
        handle->pid = pid;
        handle->child = true;
        handle->onQuickEnd = std::move(quickEnd.then);
        handle->quickEndWithin = quickEnd.within;
        result.process = Process(std::move(handle));
    }
    return result;
}

// The watcher's exit status where the program it watched ended with a failure.
constexpr int kHelperFailed = 1;

// Async-signal-safe: for the middle process of a watched start. Ends the process with
// kHelperFailed where the program ends with a failure before watchFor has passed, else with 0.
[[noreturn]] void WatchAndExit(pid_t program, std::chrono::milliseconds watchFor) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long deadline =
        now.tv_sec * 1000LL + now.tv_nsec / 1000000 + static_cast<long long>(watchFor.count());
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(program, &status, WNOHANG);
        if (ended == program) {
            const bool failed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
            _exit(failed ? kHelperFailed : 0);
        }
        if (ended < 0 && errno != EINTR) {
            _exit(0);
        }
        clock_gettime(CLOCK_MONOTONIC, &now);
        if (now.tv_sec * 1000LL + now.tv_nsec / 1000000 >= deadline) {
            _exit(0);
        }
        const timespec pause{0, 20 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
}

StartResult StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& directory, std::chrono::milliseconds watchFor) {
    ReapReleasedChildren();

    // A double fork: the middle process ends at once, so the program is handed to init and
    // never becomes our zombie. The names and arguments go to execve as the bytes they are
    // (QProcess would pass them through UTF-16 and lose bytes that are not UTF-8). Between fork
    // and exec only async-signal-safe calls are made, as other threads of ours may hold locks.
    const std::vector<char*> argv = ArgumentVector(program, arguments);
    int statusPipe[2];
    int pidPipe[2];
    StartResult result;
    if (pipe2(statusPipe, O_CLOEXEC) != 0) {
        result.error = errno;
        return result;
    }
    if (pipe2(pidPipe, O_CLOEXEC) != 0) {
        result.error = errno;
        close(statusPipe[0]);
        close(statusPipe[1]);
        return result;
    }

    const pid_t middle = fork();
    if (middle == 0) {
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            // Its own session: a terminal the launcher was started from takes the game along
            // neither when it closes nor by its signals.
            setsid();
            ResetSignalsForExec();
            // Nothing of the launcher's is handed on but the standard streams (the status pipe
            // is close-on-exec already and still reports a failed exec).
            close_range(3, ~0u, CLOSE_RANGE_CLOEXEC);
            int error = 0;
            if (chdir(directory.c_str()) != 0) {
                error = errno;
            } else {
                execve(argv[0], argv.data(), environ);
                error = errno;
            }
            WriteAll(statusPipe[1], &error, sizeof error);
            _exit(127);
        }
        const int forkError = grandchild < 0 ? errno : 0;
        WriteAll(pidPipe[1], &grandchild, sizeof grandchild);
        WriteAll(statusPipe[1], &forkError, forkError != 0 ? sizeof forkError : 0);
        if (grandchild < 0 || watchFor.count() <= 0) {
            _exit(0);
        }
        // Watched: the launcher learns of the start from the pipes' ends, and of a failure at
        // once from this process's status.
        close(pidPipe[1]);
        close(statusPipe[1]);
        WatchAndExit(grandchild, watchFor);
    }
    const int forkError = middle < 0 ? errno : 0;
    close(statusPipe[1]);
    close(pidPipe[1]);
    const bool watched = watchFor.count() > 0;
    if (middle > 0 && !watched) {
        WaitForChild(middle);
    }

    pid_t pid = -1;
    int startError = 0;
    const bool gotPid = ReadAll(pidPipe[0], &pid, sizeof pid);
    const bool failed = ReadAll(statusPipe[0], &startError, sizeof startError);
    close(statusPipe[0]);
    close(pidPipe[0]);

    if (forkError != 0 || !gotPid || failed || pid <= 0) {
        result.error = forkError != 0 ? forkError : startError != 0 ? startError : ECHILD;
        // A failed start is told at once; its watcher, if any, ends at once too.
        if (middle > 0 && watched) {
            WaitForChild(middle);
        }
        return result;
    }
    Process::Handle handle(new Process::Impl());
    handle->pid = pid;
    result.process = Process(std::move(handle));
    if (watched) {
        result.watcher = middle;
    }
    return result;
}

int OpenEndNotice(const Process& process) {
    const Process::Impl* impl = process.GetImpl();
    if (impl == nullptr || impl->reaped) {
        errno = ESRCH;
        return -1;
    }
#ifdef SYS_pidfd_open
    return static_cast<int>(syscall(SYS_pidfd_open, impl->pid, 0));
#else
    errno = ENOSYS;
    return -1;
#endif
}

bool HelperFailedAtOnce(pid_t watcher) {
    int status = 0;
    while (waitpid(watcher, &status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == kHelperFailed;
}

}  // namespace posix

}  // namespace pelldrake::ui
