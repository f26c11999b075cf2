/*
 * Gives the check its POSIX side: entering the folder, planning Linux starts and writing output.
 * EnterFolder changes the directory of the whole process, so relative names used afterwards
 * resolve inside the compilation. The text and byte writers all end in WriteAll on a raw
 * descriptor, with no stdio buffer in between.
 */
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "check/check_host.h"
#include "core/base_directory.h"

namespace pelldrake::check {

namespace {

// write may take only part of the bytes: if it takes 4 of 10, the next turn offers the remaining 6
// from offset 4.
void WriteAll(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t result = write(fd, bytes.data() + written, bytes.size() - written);
        if (result < 0 && errno == EINTR) {
            continue;
        }
        // Any failure but an interrupted call drops the rest silently; callers are not told.
        if (result <= 0) {
            return;
        }
        written += static_cast<std::size_t>(result);
    }
}

}  // namespace

const char* const kProgramName = "pelldrake-check";

std::vector<std::string> HostHelpOptions() {
    return {};
}

std::optional<std::string> EnterFolder(const std::string& folder) {
    struct stat info;
    if (stat(folder.c_str(), &info) != 0) {
        return folder + ": " + std::strerror(errno);
    }
    if (!S_ISDIR(info.st_mode)) {
        return folder + ": not a folder";
    }
    if (!ChangeCurrentDirectory(folder)) {
        return folder + ": " + std::strerror(errno);
    }
    // Names are found regardless of case by listing folders, so an unlistable one cannot be
    // checked.
    DIR* listing = opendir(".");
    if (listing == nullptr) {
        return folder + ": " + std::strerror(errno);
    }
    closedir(listing);
    return std::nullopt;
}

std::optional<WindowsBase> WindowsBaseOf(const std::string& /*baseDir*/) {
    return std::nullopt;
}

std::function<HostStartPlan(const GameEntry&)> LinuxStartPlanner(const std::string& baseDir) {
    return [baseDir](const GameEntry& entry) {
        // PATH is read at each plan, not when the planner is made, and is null when unset.
        return PlanGameStart(entry, baseDir, std::getenv("PATH"));
    };
}

void WriteText(const std::string& utf8) {
    WriteAll(STDOUT_FILENO, utf8);
}

void WriteErrorText(const std::string& utf8) {
    WriteAll(STDERR_FILENO, utf8);
}

void WriteBytes(const std::string& bytes) {
    WriteAll(STDOUT_FILENO, bytes);
}

void HoldOwnConsole() {}

}  // namespace pelldrake::check
