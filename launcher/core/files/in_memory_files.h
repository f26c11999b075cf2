#pragma once

// Files held in memory, for the rules' tests, for fuzzing, and for the files of a compilation
// that an editor has not saved yet.

#include <map>
#include <string>
#include <utility>

#include "core/files/host_files.h"

namespace pelldrake {

// Paths are POSIX ones: '/' separates, "." and ".." are read from the text alone (no links), and
// a relative path is relative to the current folder, which always exists, as does "/". Adding a
// file or folder adds the folders above it.
class InMemoryFiles : public HostFiles {
public:
    // Relative paths lie below currentFolder, an absolute path; with none they lie below a
    // current folder of their own.
    explicit InMemoryFiles(std::string currentFolder = std::string());

    void AddFile(const std::string& path, const std::string& bytes, bool executable = false);
    void AddFolder(const std::string& path);
    // A file that is there but cannot be read, such as a FIFO or one without read permission.
    void AddUnreadableFile(const std::string& path);

    EntryKind Kind(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder) const override;
    std::optional<std::string> Read(const std::string& path, std::size_t maxBytes) const override;
    bool IsExecutable(const std::string& path) const override;
    std::optional<std::uint64_t> Size(const std::string& path) const override;

private:
    struct Entry {
        EntryKind kind = EntryKind::Missing;
        std::optional<std::string> bytes;
        bool executable = false;
    };

    void Add(const std::string& path, Entry entry);
    const Entry* Find(const std::string& path) const;
    std::string Normal(const std::string& path) const;

    std::string currentFolder;
    // By normalised path.
    std::map<std::string, Entry> entries;
};

}  // namespace pelldrake
