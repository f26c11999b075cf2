/*
 * Reads whole files, lists folders one level or all levels deep, and checks or resolves paths
 * through POSIX calls. Failures come back inside the result, as a text or a reason. ReadWholeFile
 * opens first and judges the open descriptor, then gathers chunks until the end, an error or the
 * bound. ListTree opens the top folder and leaves the rest to ListBelow, which calls itself for
 * each folder it can open.
 */
#include "host/disk_reads_posix.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/files/host_path.h"
#include "host/disk_calls_posix.h"

namespace pelldrake {

namespace {

// A bound as the user reads it: in mebibytes where it is a whole number of them.
std::string SizeText(std::size_t bytes) {
    // 8388608 gives "8 MiB", while 1572864, one and a half mebibytes, stays "1572864 bytes".
    return bytes % (1u << 20) == 0 ? std::to_string(bytes >> 20) + " MiB"
                                   : std::to_string(bytes) + " bytes";
}

WholeFile Failed(const std::string& why) {
    return WholeFile{WholeFile::Outcome::kFailed, std::string(), why};
}

}  // namespace

WholeFile ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    errno = 0;
    // Opening without blocking keeps a FIFO without a writer from stalling the caller.
    const int fd = Disk().open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
    if (fd < 0) {
        const int error = LastError();
        if (error == ENOENT) {
            return WholeFile{};
        }
        return Failed(std::strerror(error));
    }
    struct stat facts {};
    // Asking the descriptor rather than the path ties the answer to the very file that is read
    // below. If fstat fails, facts is still zeroed, so the text is "it is no file".
    if (fstat(fd, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        close(fd);
        return Failed(S_ISDIR(facts.st_mode) ? "it is a folder, not a file" : "it is no file");
    }
    WholeFile file{WholeFile::Outcome::kRead, std::string(), std::string()};
    char chunk[65536];
    for (;;) {
        errno = 0;
        const ssize_t got = Disk().read(fd, chunk, sizeof chunk);
        if (got == 0) {
            break;
        }
        if (got < 0) {
            // A signal that interrupts the read before any byte arrived loses nothing, so the same
            // read is tried again.
            if (errno == EINTR) {
                continue;
            }
            file = Failed(std::strerror(LastError()));
            break;
        }
        // Checked before appending, so bytes never grows past maxBytes. With a bound of 100000,
        // chunks of 65536 and 34464 fit exactly and the next read finds the end; one byte more
        // gives kTooLarge. Replacing file also drops what was gathered.
        if (file.bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            file = WholeFile{WholeFile::Outcome::kTooLarge, std::string(),
                             "it is larger than " + SizeText(maxBytes)};
            break;
        }
        file.bytes.append(chunk, static_cast<std::size_t>(got));
    }
    close(fd);
    return file;
}

FolderListing ListFolder(const std::string& folder) {
    FolderListing listing;
    errno = 0;
    DIR* entries = opendir(folder.c_str());
    if (entries == nullptr) {
        listing.failure = std::strerror(LastError());
        return listing;
    }
    for (;;) {
        // readdir returns null both at the end and on an error; only errno, cleared before each
        // call, tells them apart. Names found before an error stay in the listing.
        errno = 0;
        const dirent* entry = readdir(entries);
        if (entry == nullptr) {
            if (errno != 0) {
                listing.failure = std::strerror(errno);
            }
            break;
        }
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            listing.names.push_back(entry->d_name);
        }
    }
    closedir(entries);
    return listing;
}

namespace {

// Adds what the folder open as entries holds to listing, below prefix; takes entries over.
void ListBelow(DIR* entries, const std::string& prefix, std::vector<ListedEntry>& listing) {
    // This descriptor belongs to entries and goes with closedir, so it is not closed by itself.
    // Names are looked up relative to it, and each level of recursion keeps one folder open.
    const int fd = dirfd(entries);
    while (const dirent* entry = readdir(entries)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
            continue;
        }
        struct stat facts {};
        if (fstatat(fd, name, &facts, AT_SYMLINK_NOFOLLOW) != 0) {
            continue;
        }
        const std::string path = prefix + name;
        const bool folder = S_ISDIR(facts.st_mode);
        // The time is in nanoseconds since the epoch: 2 seconds and 5 nanoseconds become
        // 2000000005.
        listing.push_back(ListedEntry{
            path, folder, folder ? 0 : static_cast<std::uint64_t>(facts.st_size),
            static_cast<std::int64_t>(facts.st_mtim.tv_sec) * 1000000000 + facts.st_mtim.tv_nsec});
        if (!folder) {
            continue;
        }
        // O_NOFOLLOW and O_DIRECTORY make the open fail if the name has become a link or a file
        // since fstatat. The folder's own entry stays listed even then.
        const int below = openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (below < 0) {
            continue;
        }
        // On success inner owns below and the nested call closes it; on failure it must be closed
        // here.
        if (DIR* inner = fdopendir(below)) {
            ListBelow(inner, path + "/", listing);
        } else {
            close(below);
        }
    }
    closedir(entries);
}

}  // namespace

TreeListing ListTree(const std::string& folder) {
    TreeListing listing;
    DIR* entries = opendir(folder.c_str());
    if (entries == nullptr) {
        listing.failure = std::strerror(LastError());
        return listing;
    }
    ListBelow(entries, std::string(), listing.entries);
    return listing;
}

std::optional<FolderRefusal> RefuseFolder(const std::string& folder) {
    struct stat facts {};
    if (stat(folder.c_str(), &facts) != 0) {
        return FolderRefusal{FolderRefusal::Reason::Missing, std::strerror(errno)};
    }
    if (!S_ISDIR(facts.st_mode)) {
        return FolderRefusal{FolderRefusal::Reason::NotAFolder, std::strerror(ENOTDIR)};
    }
    // For a folder, execute permission means it may be entered; being able to list it is not
    // asked.
    if (access(folder.c_str(), X_OK) != 0) {
        return FolderRefusal{FolderRefusal::Reason::CannotEnter, std::strerror(errno)};
    }
    return std::nullopt;
}

std::string CanonicalPath(const std::string& path) {
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) != nullptr) {
        return resolved;
    }
    const std::string::size_type slash = path.rfind('/');
    // The slash is kept so that "/new.ini" gives "/" and not an empty folder; a bare "new.ini" is
    // resolved against the current folder.
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    if (realpath(folder.c_str(), resolved) == nullptr) {
        return path;
    }
    return JoinHostPath(resolved, path.substr(slash == std::string::npos ? 0 : slash + 1));
}

}  // namespace pelldrake
