#include "host/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "host/write_all_posix.h"

namespace pelldrake {

namespace {

std::string Why(int error) {
    if (error == ENOSPC || error == EDQUOT) {
        return "the disk is full";
    }
    return std::strerror(error);
}

// The file a write to path reaches: the end of a chain of symbolic links, or path itself where
// nothing stands there yet.
std::string WrittenFile(const std::string& path) {
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) != nullptr) {
        return resolved;
    }
    return path;
}

std::string FolderOf(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The mode a new file gets from the process's umask, as open(..., 0666) would give it.
mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::optional<std::string> ReplaceFile(const std::string& path, const std::string& bytes) {
    const std::string target = WrittenFile(path);
    const std::string folder = FolderOf(target);
    std::string temporary = target + ".XXXXXX";
    const int file = mkstemp(temporary.data());
    if (file < 0) {
        return "cannot create a file in " + folder + ": " + Why(errno);
    }
    struct stat old {};
    const bool existed = stat(target.c_str(), &old) == 0;
    int error = 0;
    if (!WriteAll(file, bytes.data(), bytes.size())) {
        error = errno;
    } else if (fchmod(file, existed ? old.st_mode & 07777 : NewFileMode()) != 0) {
        error = errno;
    } else if (existed && (old.st_uid != geteuid() || old.st_gid != getegid()) &&
               fchown(file, old.st_uid, old.st_gid) != 0 && errno != EPERM) {
        // Only root may give a file away: where we may not, the file becomes ours, as any
        // editor's save makes it.
        error = errno;
    } else if (fsync(file) != 0) {
        error = errno;
    }
    if (close(file) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        unlink(temporary.c_str());
        return "cannot write " + target + ": " + Why(error);
    }
    // The rename itself reaches the disk with the folder's entry.
    const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        fsync(directory);
        close(directory);
    }
    return std::nullopt;
}

}  // namespace pelldrake
