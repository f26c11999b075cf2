/*
 * Makes disk calls fail or wait by swapping single entries of the table that Disk() returns for
 * lambdas, which consult state in this file and then forward to a saved copy of the table. The
 * lambdas capture nothing, so there is room for one fault and one gate at a time. Each object puts
 * back the whole table it saved, so a fault and a gate that overlap must end in the reverse order
 * of their making. The gate's state is guarded by a mutex because calls may wait on other threads;
 * the fault's state has no lock.
 */
#include "host/tests/disk_fault_posix.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "host/disk_calls_posix.h"

namespace test_support {

using pelldrake::Disk;
using pelldrake::DiskCalls;

namespace {

// The one fault in force; tests make one at a time.
struct Fault {
    int error = 0;
    int skip = 0;
    std::string pathPart;
    int failures = 0;
};
Fault fault;
DiskCalls original;

// Whether this call of the faulty kind fails: counted, and failed with the fault's error.
bool Fails(const char* path) {
    // A call whose path does not match leaves before the skip count is touched, so skip counts
    // matching calls only. A null path, from a call on a descriptor, passes this filter.
    if (path != nullptr && !fault.pathPart.empty() &&
        std::string(path).find(fault.pathPart) == std::string::npos) {
        return false;
    }
    // With skip 2, the first two calls go through and the third and all later ones fail.
    if (fault.skip > 0) {
        --fault.skip;
        return false;
    }
    ++fault.failures;
    // Set last, so that nothing here can change errno before the caller reads it.
    errno = fault.error;
    return true;
}

}  // namespace

DiskFault::DiskFault(DiskCall call, int error, int skip, std::string pathPart) {
    fault = Fault{error, skip, std::move(pathPart), 0};
    // The copy must be taken before an entry is replaced, or the lambda would forward to itself
    // without end.
    original = Disk();
    DiskCalls& calls = Disk();
    switch (call) {
        case DiskCall::kOpen:
            calls.open = [](const char* path, int flags, mode_t mode) {
                return Fails(path) ? -1 : original.open(path, flags, mode);
            };
            break;
        case DiskCall::kRead:
            calls.read = [](int fd, void* buffer, std::size_t size) -> ssize_t {
                return Fails(nullptr) ? -1 : original.read(fd, buffer, size);
            };
            break;
        case DiskCall::kWrite:
            calls.write = [](int fd, const void* bytes, std::size_t size) -> ssize_t {
                return Fails(nullptr) ? -1 : original.write(fd, bytes, size);
            };
            break;
        case DiskCall::kFsync:
            calls.fsync = [](int fd) { return Fails(nullptr) ? -1 : original.fsync(fd); };
            break;
        case DiskCall::kMkstemp:
            calls.mkstemp = [](char* pattern) {
                // The path part is looked for in the pattern as passed in, before mkstemp fills in
                // its last characters.
                return Fails(pattern) ? -1 : original.mkstemp(pattern);
            };
            break;
        case DiskCall::kRename:
            calls.rename = [](const char* from, const char* to) {
                // A rename is matched by its destination, and a symlink below by the link's own
                // path rather than its target.
                return Fails(to) ? -1 : original.rename(from, to);
            };
            break;
        case DiskCall::kMkdir:
            calls.mkdir = [](const char* path, mode_t mode) {
                return Fails(path) ? -1 : original.mkdir(path, mode);
            };
            break;
        case DiskCall::kSymlink:
            calls.symlink = [](const char* target, const char* path) {
                return Fails(path) ? -1 : original.symlink(target, path);
            };
            break;
    }
}

DiskFault::~DiskFault() {
    Disk() = original;
}

int DiskFault::Failures() const {
    return fault.failures;
}

namespace {

// The one gate in force, shared by the thread that opens it and those that wait at it.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    int pass = 0;
    int waiting = 0;
    bool open = false;
};
Gate gate;
DiskCalls ungated;

// Waits while the gate is shut, once the calls to pass have gone through.
void WaitAtGate() {
    // The wait below releases this lock while it sleeps. The lock is gone when the function
    // returns, so the real read or write never runs under it.
    std::unique_lock<std::mutex> lock(gate.mutex);
    if (gate.open) {
        return;
    }
    // With pass 2, two calls go through and the third is the first to wait.
    if (gate.pass > 0) {
        --gate.pass;
        return;
    }
    ++gate.waiting;
    gate.changed.notify_all();
    // A gate nobody opens opens by itself: the test fails, but ends.
    if (!gate.changed.wait_for(lock, std::chrono::seconds(20), [] { return gate.open; })) {
        gate.open = true;
    }
    // The destructor may be waiting for this count to reach zero, hence the second notification.
    --gate.waiting;
    gate.changed.notify_all();
}

}  // namespace

DiskGate::DiskGate(DiskCall call, int pass) {
    {
        const std::lock_guard<std::mutex> lock(gate.mutex);
        gate.pass = pass;
        gate.waiting = 0;
        gate.open = false;
    }
    ungated = Disk();
    switch (call) {
        case DiskCall::kRead:
            Disk().read = [](int fd, void* buffer, std::size_t size) -> ssize_t {
                WaitAtGate();
                return ungated.read(fd, buffer, size);
            };
            break;
        case DiskCall::kWrite:
            Disk().write = [](int fd, const void* bytes, std::size_t size) -> ssize_t {
                WaitAtGate();
                return ungated.write(fd, bytes, size);
            };
            break;
        default:
            // Only the calls on a file's bytes wait.
            std::abort();
    }
}

// The order matters: opening first frees the waiting calls, and the table is put back only when
// none is left at the gate.
DiskGate::~DiskGate() {
    Open();
    std::unique_lock<std::mutex> lock(gate.mutex);
    gate.changed.wait(lock, [] { return gate.waiting == 0; });
    Disk() = ungated;
}

bool DiskGate::Holding() const {
    const std::lock_guard<std::mutex> lock(gate.mutex);
    return gate.waiting > 0;
}

void DiskGate::Open() {
    const std::lock_guard<std::mutex> lock(gate.mutex);
    // It stays open until another gate is made, so later calls return at once even if some of pass
    // is unused.
    gate.open = true;
    gate.changed.notify_all();
}

}  // namespace test_support
