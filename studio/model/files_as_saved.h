#pragma once

// The compilation's files as they will be once the studio has saved: the disk's, with one file
// (the picture to be written) in place of what the disk holds under its name.

#include <string>
#include <utility>

#include "core/files/host_files.h"

namespace pelldrake::studio {

class FilesAsSaved : public HostFiles {
public:
    // name: a file of the compilation's folder as the check asks for it (such as "gameart.bmp"),
    // found regardless of ASCII case as Windows finds it.
    FilesAsSaved(const HostFiles& files, std::string name, std::string bytes)
        : files(files), name(std::move(name)), bytes(std::move(bytes)) {}

    EntryKind Kind(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder) const override;
    std::optional<std::string> Read(const std::string& path, std::size_t maxBytes) const override;
    bool IsExecutable(const std::string& path) const override;
    std::optional<std::uint64_t> Size(const std::string& path) const override;

private:
    bool IsReplaced(const std::string& path) const;

    const HostFiles& files;
    std::string name;
    std::string bytes;
};

}  // namespace pelldrake::studio
