/*
 * Gathers facts about a path through stat, access and a short read, and decides from them whether
 * the file can be started natively. FirstNativeExecutable tries its candidates in order and stops
 * at the first that passes, so earlier paths take precedence.
 */
#include "ui/qt/file_facts_posix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace pelldrake::ui::qt {

namespace {

constexpr std::size_t kHeadBytes = 4;

std::string ReadHead(const std::string& path) {
    // Non-blocking, and only called for regular files: a FIFO never holds the launcher up.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return "";
    }
    char bytes[kHeadBytes];
    ssize_t got;
    while ((got = read(fd, bytes, sizeof bytes)) < 0 && errno == EINTR) {
    }
    close(fd);
    // A file of two bytes gives a head of two; an empty file or a failed read gives an empty
    // string.
    return got > 0 ? std::string(bytes, static_cast<std::size_t>(got)) : std::string();
}

}  // namespace

FileFacts InspectFile(const std::string& path) {
    FileFacts facts;
    struct stat info;
    // stat follows symbolic links, so a link is judged by its target, and a dangling one counts as
    // missing.
    if (stat(path.c_str(), &info) != 0) {
        return facts;
    }
    facts.exists = true;
    facts.isDirectory = S_ISDIR(info.st_mode);
    if (S_ISREG(info.st_mode)) {
        facts.executable = access(path.c_str(), X_OK) == 0;
        facts.head = ReadHead(path);
    }
    return facts;
}

bool IsNativeExecutable(const std::string& path) {
    const FileFacts facts = InspectFile(path);
    return facts.exists && !facts.isDirectory && facts.executable &&
           !IsWindowsProgramHeader(facts.head);
}

std::optional<std::string> FirstNativeExecutable(const std::vector<std::string>& candidates) {
    for (const std::string& candidate : candidates) {
        if (IsNativeExecutable(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace pelldrake::ui::qt
