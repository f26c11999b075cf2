/*
 * Fills the table of system calls with the system's own and builds on it a write that completes or
 * reports an error.
 */
#include "host/disk_calls_posix.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pelldrake {

DiskCalls& Disk() {
    // Lambdas without captures convert to the plain function pointers of DiskCalls. The table is
    // one static object returned by reference, so a pointer replaced in it takes effect for every
    // later caller.
    static DiskCalls calls{
        [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        [](int fd, void* buffer, std::size_t size) { return ::read(fd, buffer, size); },
        [](int fd, const void* bytes, std::size_t size) { return ::write(fd, bytes, size); },
        [](int fd) { return ::fsync(fd); },
        [](char* pattern) { return ::mkstemp(pattern); },
        [](const char* from, const char* to) { return ::rename(from, to); },
        [](const char* path, mode_t mode) { return ::mkdir(path, mode); },
        [](const char* target, const char* path) { return ::symlink(target, path); },
    };
    return calls;
}

int WriteAllToDisk(int fd, std::string_view bytes) {
    const char* next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        errno = 0;
        const ssize_t written = Disk().write(fd, next, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // A write of 0 bytes would otherwise repeat forever. After a short write, say 4096 of
        // 10000 bytes, the loop goes on with the remaining 5904.
        if (written <= 0) {
            return written < 0 ? LastError() : EIO;
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return 0;
}

int LastError() {
    return errno != 0 ? errno : EIO;
}

std::string DiskErrorText(int error) {
    if (error == ENOSPC || error == EDQUOT) {
        return "the disk is full";
    }
    return std::strerror(error);
}

}  // namespace pelldrake
