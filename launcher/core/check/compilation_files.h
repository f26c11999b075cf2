#pragma once

// What the compilation check learns of the files of a compilation folder.

#include <cstddef>
#include <optional>
#include <string>

namespace pelldrake {

enum class EntryKind { Missing, File, Folder };

// Files named as the launcher names them: composed the Windows way below the base directory,
// found regardless of case, as on Windows.
class CompilationFiles {
public:
    virtual ~CompilationFiles() = default;

    virtual EntryKind Kind(const std::string& path) const = 0;

    // At most maxBytes of the file at path; none when it is no file or cannot be read.
    virtual std::optional<std::string> Read(const std::string& path,
                                            std::size_t maxBytes) const = 0;
};

// The files as this host's file system shows them.
class HostCompilationFiles : public CompilationFiles {
public:
    EntryKind Kind(const std::string& path) const override;
    std::optional<std::string> Read(const std::string& path, std::size_t maxBytes) const override;
};

}  // namespace pelldrake
