#pragma once

// Where the launcher's single-instance lock of a compilation lives on a POSIX host.

#include <string>

namespace pelldrake {

// The lock file's name for a compilation's "Name": distinct names give distinct file names, and
// any bytes give a safe name of bounded length.
std::string LockFileName(const std::string& name);

struct LockFolder {
    std::string path;
    // The per-user folder below the temp folder, which the launcher creates and must check
    // itself; the runtime folder is the system's.
    bool ownFolder = false;
};

// The folder for lock files: the user's runtime folder when it is set and absolute, else a
// folder of the user's own (by uid) below the temp folder (TMPDIR when absolute, else /tmp).
// Either may be null.
LockFolder ChooseLockFolder(const char* xdgRuntimeDir, const char* tmpDir, unsigned uid);

}  // namespace pelldrake
