#pragma once

// What the rules that must look at the disk may ask of it. They ask through this interface only,
// so that they stay pure: the host layer answers from the file system, InMemoryFiles from a set
// of files held in memory (for tests, fuzzing and files not yet saved).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/start/direct_start_kind.h"

namespace pelldrake {

enum class EntryKind { Missing, File, Folder };

class HostFiles {
public:
    virtual ~HostFiles() = default;

    // What stands at path, links followed.
    virtual EntryKind Kind(const std::string& path) const = 0;

    // The names of the entries of folder, "." and ".." left out; none when it cannot be listed.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;

    // At most maxBytes of the regular file at path; none when it is no regular file or cannot be
    // read whole. A FIFO or a device never holds the caller up.
    virtual std::optional<std::string> Read(const std::string& path,
                                            std::size_t maxBytes) const = 0;

    // Whether path is a regular file the user may execute.
    virtual bool IsExecutable(const std::string& path) const = 0;

    // The size in bytes of the regular file at path, links followed; none for anything else.
    virtual std::optional<std::uint64_t> Size(const std::string& path) const = 0;
};

// Existence, kind, execute permission and the first bytes of the file at path.
FileFacts InspectFile(const HostFiles& files, const std::string& path);

// A regular file the user may execute and that is not a DOS or Windows program.
bool IsNativeExecutable(const HostFiles& files, const std::string& path);

// The first of the candidates that IsNativeExecutable; none if there is none.
std::optional<std::string> FirstNativeExecutable(const HostFiles& files,
                                                 const std::vector<std::string>& candidates);

}  // namespace pelldrake
