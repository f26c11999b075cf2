#pragma once

// The system calls through which the host layer reads and writes the compilation's files,
// gathered in one table so that a test can make any one of them fail as a failing or full disk
// would (see tests/disk_fault_posix.h). Outside tests they are the system's own.

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace pelldrake {

struct DiskCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*read)(int fd, void* buffer, std::size_t size);
    ssize_t (*write)(int fd, const void* bytes, std::size_t size);
    int (*fsync)(int fd);
    int (*mkstemp)(char* pattern);
    int (*rename)(const char* from, const char* to);
    int (*mkdir)(const char* path, mode_t mode);
    int (*symlink)(const char* target, const char* path);
};

// The calls in force.
DiskCalls& Disk();

// Writes all of bytes to fd through Disk().write, again where a signal cut a write short; the
// error where it could not (never 0: a write that makes no progress is EIO), else 0.
int WriteAllToDisk(int fd, std::string_view bytes);

// errno, or EIO where a call failed without setting it: a failure is never taken for success.
int LastError();

// What a failed write's error means for the user: a full disk (or quota) said as such, any other
// in the system's words.
std::string DiskErrorText(int error);

}  // namespace pelldrake
