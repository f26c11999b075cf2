#pragma once

// The files of this host's file system, for the launcher, the check and core's rules.

#include <cstddef>
#include <limits>
#include <optional>
#include <string>

#include "core/files/host_files.h"

namespace pelldrake {

// The bytes of the regular file at path, at most maxBytes of them; none when it is missing, not
// a regular file or cannot be read. A FIFO or a device never holds the caller up.
std::optional<std::string> ReadRegularFile(
    const std::string& path, std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// The first bytes of the regular file at path, at most bytes of them, for a look at what kind of
// file it is; "" where it cannot be read.
inline std::string ReadFileHead(const std::string& path, std::size_t bytes) {
    return ReadRegularFile(path, bytes).value_or(std::string());
}

// What core's rules learn of this host's files, named as the host names them.
class DiskFiles : public HostFiles {
public:
    EntryKind Kind(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder) const override;
    std::optional<std::string> Read(const std::string& path, std::size_t maxBytes) const override;
    bool IsExecutable(const std::string& path) const override;
    std::optional<std::uint64_t> Size(const std::string& path) const override;
};

// This host's files named as the launcher names them, composed the Windows way: found regardless
// of case where the host's names have case, as Windows finds them.
const HostFiles& LauncherFiles();

}  // namespace pelldrake
