// The single-instance lock on POSIX: flock on a file named after the compilation. The kernel
// drops the lock when the holder's file is closed, also when the launcher dies.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "core/instance/lock_file.h"
#include "ui/posix/impl_posix.h"

namespace pelldrake::ui {

namespace {

// The per-user folder below the shared temp folder must be a real folder of ours that no one
// else can write to; otherwise another user could hold or fake the lock.
bool PrepareOwnFolder(const std::string& folder) {
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    struct stat info;
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & 022) == 0;
}

}  // namespace

void NamedMutex::Release::operator()(Impl* impl) const {
    // The file stays: removing it would let a launcher that opened it just before lock a file
    // that no longer has a name while a third one locks a new file of that name.
    if (impl->fd >= 0) {
        close(impl->fd);
    }
    delete impl;
}

namespace platform {

NamedMutex CreateNamedMutex(const std::string& name) {
    // An unnamed mutex is never shared, so it never already exists.
    if (name.empty()) {
        return NamedMutex(NamedMutex::Handle(new NamedMutex::Impl{-1}), false);
    }

    const LockFolder folder =
        ChooseLockFolder(std::getenv("XDG_RUNTIME_DIR"), std::getenv("TMPDIR"), geteuid());
    if (folder.ownFolder && !PrepareOwnFolder(folder.path)) {
        return NamedMutex();
    }
    const std::string path = folder.path + '/' + LockFileName(name);
    // Not inherited by the games and the emulator the launcher starts: they would hold the
    // lock after the launcher has ended.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return NamedMutex();
    }
    int locked;
    while ((locked = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked == 0) {
        return NamedMutex(NamedMutex::Handle(new NamedMutex::Impl{fd}), false);
    }
    const bool heldElsewhere = errno == EWOULDBLOCK;
    close(fd);
    if (!heldElsewhere) {
        return NamedMutex();
    }
    // Held by another launcher: nothing of ours to keep but the answer.
    return NamedMutex(NamedMutex::Handle(new NamedMutex::Impl{-1}), true);
}

}  // namespace platform

}  // namespace pelldrake::ui
