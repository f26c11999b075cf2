#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>

namespace plyshift {

// Which file an open stream or a path leads to, whatever the spelling of its name: the device
// (volume) and the file's number on it.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t file = 0;

    bool operator==(const FileIdentity& other) const {
        return device == other.device && file == other.file;
    }
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }
};

// The identity of the file behind stream; nothing when the system cannot tell (a console).
std::optional<FileIdentity> IdentityOfStream(std::FILE* stream);

// The identity of the file path names, following links; nothing when it names no such file.
std::optional<FileIdentity> IdentityOfPath(const char* path);

// Whether stream writes to a regular file, as opposed to a device, a pipe or a console.
bool IsRegularFile(std::FILE* stream);

// Removes the regular file that path leads to, but only while it is still the file identity
// names; a link on the way is left in place. Returns whether a file was removed.
bool RemoveFileIfSame(const char* path, const FileIdentity& identity);

}  // namespace plyshift
