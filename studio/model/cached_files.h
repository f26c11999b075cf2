#pragma once

// The compilation's files as one run of the check sees them: each fact asked of the disk once,
// however many rules ask for it, so that a check of a large compilation reads its folder once.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/files/host_files.h"

namespace pelldrake::studio {

class CachedFiles : public HostFiles {
public:
    explicit CachedFiles(const HostFiles& files) : files(files) {}

    EntryKind Kind(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder) const override;
    std::optional<std::string> Read(const std::string& path, std::size_t maxBytes) const override;
    bool IsExecutable(const std::string& path) const override;
    std::optional<std::uint64_t> Size(const std::string& path) const override;

private:
    const HostFiles& files;
    mutable std::map<std::string, EntryKind> kinds;
    mutable std::map<std::string, std::vector<std::string>> lists;
    mutable std::map<std::pair<std::string, std::size_t>, std::optional<std::string>> reads;
    mutable std::map<std::string, bool> executables;
    mutable std::map<std::string, std::optional<std::uint64_t>> sizes;
};

}  // namespace pelldrake::studio
