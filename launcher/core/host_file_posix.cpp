/*
 * Reads and judges files through POSIX calls. FirstNativeExecutable and HoldsLauncherIni build on
 * InspectFile, which uses stat for the kind and ReadRegularFile for the first bytes. Failures come
 * back as none, false or unfilled facts, not as exceptions or messages.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/host_file.h"
#include "core/host_path.h"
#include "core/launcher_keys.h"

namespace pelldrake {

namespace {

constexpr std::size_t kHeadBytes = 4;

// Opening without blocking keeps a FIFO without a writer from stalling the launcher; only a
// regular file is then read.
int OpenRegularFile(const std::string& path) {
    // O_CLOEXEC keeps the descriptor from being inherited by a program started meanwhile.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return -1;
    }
    struct stat info;
    // Asked of the open descriptor, not the path, so the file checked is the one read even if the
    // path is replaced in between.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

bool IsHostFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) {
        return std::nullopt;
    }
    // Starts as an empty string, not as none, so an empty file reads as "".
    std::optional<std::string> bytes(std::in_place);
    char chunk[65536];
    // read may return less than asked, so the loop runs until maxBytes or the end of the file; a
    // call interrupted by a signal is repeated.
    while (bytes->size() < maxBytes) {
        const ssize_t got = read(fd, chunk, std::min(sizeof chunk, maxBytes - bytes->size()));
        if (got > 0) {
            bytes->append(chunk, static_cast<std::size_t>(got));
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            // Half a file is no file: a reader would take it for a whole one.
            bytes.reset();
            break;
        }
    }
    close(fd);
    return bytes;
}

FileFacts InspectFile(const std::string& path) {
    FileFacts facts;
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        return facts;
    }
    facts.exists = true;
    facts.isDirectory = S_ISDIR(info.st_mode);
    if (S_ISREG(info.st_mode)) {
        facts.executable = access(path.c_str(), X_OK) == 0;
        // A file that may be executed but not read gets an empty head.
        facts.head = ReadRegularFile(path, kHeadBytes).value_or("");
    }
    return facts;
}

bool IsNativeExecutable(const std::string& path) {
    const FileFacts facts = InspectFile(path);
    return facts.exists && !facts.isDirectory && facts.executable &&
           !IsWindowsProgramHeader(facts.head);
}

bool HoldsLauncherIni(const std::string& folder) {
    // The name is resolved first because stat matches case exactly on such a host.
    const FileFacts facts = InspectFile(ResolveHostPath(JoinHostPath(folder, keys::kIniFile)));
    return facts.exists && !facts.isDirectory;
}

std::optional<std::string> FirstNativeExecutable(const std::vector<std::string>& candidates) {
    for (const std::string& candidate : candidates) {
        if (IsNativeExecutable(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace pelldrake
