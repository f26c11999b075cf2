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

// While it lives, the reads or the writes (call: kRead or kWrite) after the first pass of them
// wait until Open(): a disk that holds a copy half-way, for as long as a test needs to look at
// it. A call may wait on any thread. So that no test waits for ever, a gate nobody opens opens by
// itself after twenty seconds.
class DiskGate {
public:
    DiskGate(DiskCall call, int pass);
    // Opens the gate, and the calls are the system's again once none waits.
    ~DiskGate();
    DiskGate(const DiskGate&) = delete;
    DiskGate& operator=(const DiskGate&) = delete;

    // Whether a call waits at the gate now.
    bool Holding() const;
    // Lets the waiting calls through, and all that come after.
    void Open();
};

}  // namespace test_support
