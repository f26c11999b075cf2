#include "host/safe_write.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/disk_calls_posix.h"

namespace pelldrake {

namespace {

FileWrite Failed(const std::string& why) {
    return FileWrite{FileWrite::Outcome::kFailed, why};
}

std::string FolderOf(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a write to path reaches: the end of its chain of symbolic links, which need not
// exist yet (a dangling link is written through, as an editor writes through it); path itself
// where it is no link.
std::string WrittenFile(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat facts {};
        if (lstat(path.c_str(), &facts) != 0 || !S_ISLNK(facts.st_mode)) {
            return path;
        }
        char target[PATH_MAX];
        const ssize_t length = readlink(path.c_str(), target, sizeof target - 1);
        if (length <= 0) {
            return path;
        }
        const std::string next(target, static_cast<std::size_t>(length));
        path = next.front() == '/' ? next : FolderOf(path) + "/" + next;
    }
    return path;
}

// The mode a new file gets from the process's umask, as open(..., 0666) would give it.
mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Flushes bytes to the disk in the open file fd; the error, else 0.
int Flush(int fd, const std::string& bytes) {
    if (const int error = WriteAllToDisk(fd, bytes)) {
        return error;
    }
    errno = 0;
    return Disk().fsync(fd) == 0 ? 0 : LastError();
}

// The folder's entry for a file just renamed or made reaches the disk with the folder.
FileWrite Confirmed(const std::string& file) {
    const std::string folder = FolderOf(file);
    errno = 0;
    const int directory = Disk().open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    int error = directory < 0 ? LastError() : 0;
    if (directory >= 0) {
        errno = 0;
        if (Disk().fsync(directory) != 0) {
            error = LastError();
        }
        close(directory);
    }
    if (error != 0) {
        return FileWrite{FileWrite::Outcome::kUnconfirmed,
                         "the disk did not confirm " + file + " (" + DiskErrorText(error) + ")"};
    }
    return FileWrite{FileWrite::Outcome::kWritten, std::string()};
}

}  // namespace

FileWrite ReplaceFile(const std::string& path, const std::string& bytes) {
    const std::string target = WrittenFile(path);
    std::string temporary = target + ".XXXXXX";
    errno = 0;
    const int file = Disk().mkstemp(temporary.data());
    if (file < 0) {
        return Failed("cannot create a file in " + FolderOf(target) + ": " + DiskErrorText(LastError()));
    }
    struct stat old {};
    const bool existed = stat(target.c_str(), &old) == 0;
    int error = Flush(file, bytes);
    if (error == 0 && fchmod(file, existed ? old.st_mode & 07777 : NewFileMode()) != 0) {
        error = LastError();
    }
    // Only root may give a file away: where we may not, the file becomes ours, as any editor's
    // save makes it.
    if (error == 0 && existed && (old.st_uid != geteuid() || old.st_gid != getegid()) &&
        fchown(file, old.st_uid, old.st_gid) != 0 && errno != EPERM) {
        error = LastError();
    }
    if (close(file) != 0 && error == 0) {
        error = LastError();
    }
    errno = 0;
    if (error == 0 && Disk().rename(temporary.c_str(), target.c_str()) != 0) {
        error = LastError();
    }
    if (error != 0) {
        unlink(temporary.c_str());
        return Failed("cannot write " + target + ": " + DiskErrorText(error));
    }
    return Confirmed(target);
}

FileWrite WriteNewFile(const std::string& path, const std::string& bytes) {
    errno = 0;
    const int file =
        Disk().open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (file < 0) {
        const int error = LastError();
        if (error == EEXIST) {
            return FileWrite{FileWrite::Outcome::kExists, path + " is there already"};
        }
        return Failed("cannot create " + path + ": " + DiskErrorText(error));
    }
    int error = Flush(file, bytes);
    if (close(file) != 0 && error == 0) {
        error = LastError();
    }
    if (error != 0) {
        // Nobody knew of the file before: what was made of it goes.
        unlink(path.c_str());
        return Failed("cannot write " + path + ": " + DiskErrorText(error));
    }
    return Confirmed(path);
}

std::optional<std::string> MakeFolder(const std::string& path) {
    errno = 0;
    if (Disk().mkdir(path.c_str(), 0777) != 0) {
        return "cannot make " + path + ": " + DiskErrorText(LastError());
    }
    return std::nullopt;
}

}  // namespace pelldrake
