#pragma once

// The folder a compilation is started from: the process's current directory, and the short form
// of its path that the DOSBox start needs.

#include <optional>
#include <string>

namespace pelldrake {

// The process's current directory; empty when it cannot be determined.
std::string CurrentDirectory();

// Why a folder could not be made the current directory.
struct FolderRefusal {
    enum class Reason { Missing, NotAFolder, CannotEnter };
    Reason reason;
    // The system's own words for it, where it has them ("" on Windows).
    std::string systemText;
};

// Makes folder the process's current directory; why it could not, when it could not. Each
// program words the reason its own way.
std::optional<FolderRefusal> EnterFolder(const std::string& folder);

// The short (8.3) form of an existing path; the path itself where there is none (always on a
// POSIX host, whose file systems have no short names).
std::string ShortPathName(const std::string& path);

}  // namespace pelldrake
