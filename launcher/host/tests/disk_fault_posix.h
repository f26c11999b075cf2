#pragma once

// A failing or full disk, made real for a test: one of the host layer's system calls (see
// host/disk_calls_posix.h) fails as the disk would make it fail.

#include <string>

namespace test_support {

enum class DiskCall { kOpen, kRead, kWrite, kFsync, kMkstemp, kRename, kMkdir, kSymlink };

// While it lives, call fails with error, each time after the first skip calls that went
// through; an error of 0 fails it without saying why (errno 0). Where pathPart is given, only calls on a path that holds it count and fail (a call
// that takes a file descriptor has no path, and always counts).
class DiskFault {
public:
    DiskFault(DiskCall call, int error, int skip = 0, std::string pathPart = "");
    ~DiskFault();
    DiskFault(const DiskFault&) = delete;
    DiskFault& operator=(const DiskFault&) = delete;

    // How many calls failed so far.
    int Failures() const;
};

}  // namespace test_support
