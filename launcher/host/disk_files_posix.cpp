/*
 * Answers the questions of HostFiles from a POSIX file system, each call asking the system afresh
 * with nothing kept between calls. LauncherFiles puts the case-blind lookup on top of it.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/files/host_path.h"
#include "host/disk_files.h"

namespace pelldrake {

namespace {

// Opening without blocking keeps a FIFO without a writer from stalling the launcher; only a
// regular file is then read.
int OpenRegularFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return -1;
    }
    struct stat info;
    // Asked of the open descriptor, not the path, so what was checked is what is read even if the
    // path is replaced meanwhile.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) {
        return std::nullopt;
    }
    // Starts as an empty string, not as none: an empty file reads as "".
    std::optional<std::string> bytes(std::in_place);
    char chunk[65536];
    while (bytes->size() < maxBytes) {
        // Never asks for more than the limit leaves: with maxBytes at 70000, at most 65536 bytes
        // come first and 4464 remain.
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

EntryKind DiskFiles::Kind(const std::string& path) const {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        return EntryKind::Missing;
    }
    // Whatever is not a folder is File here, a FIFO or device included; Read and Size then give
    // none for those.
    return S_ISDIR(info.st_mode) ? EntryKind::Folder : EntryKind::File;
}

std::vector<std::string> DiskFiles::List(const std::string& folder) const {
    std::vector<std::string> names;
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) {
        return names;
    }
    while (const dirent* entry = readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            names.push_back(entry->d_name);
        }
    }
    closedir(listing);
    return names;
}

std::optional<std::string> DiskFiles::Read(const std::string& path, std::size_t maxBytes) const {
    return ReadRegularFile(path, maxBytes);
}

bool DiskFiles::IsExecutable(const std::string& path) const {
    struct stat info;
    // On a folder the execute bit means it may be entered, so only regular files are asked about.
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           access(path.c_str(), X_OK) == 0;
}

std::optional<std::uint64_t> DiskFiles::Size(const std::string& path) const {
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(info.st_size);
}

const HostFiles& LauncherFiles() {
    // Built on first use and in this order, as caseBlind is made from disk; they are destroyed in
    // reverse.
    static const DiskFiles disk;
    static const CaseBlindFiles caseBlind(disk);
    return caseBlind;
}

}  // namespace pelldrake
