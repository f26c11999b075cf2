/*
 * Answers each file query from the bytes held in memory when the path names the replaced file, and
 * otherwise passes it to the wrapped files. These are held by reference, so they must outlive this
 * object.
 */
#include "studio/model/files_as_saved.h"

#include <algorithm>

#include "core/text/ascii_case.h"

namespace pelldrake::studio {

bool FilesAsSaved::IsReplaced(const std::string& path) const {
    const std::string asked =
        path.rfind(".\\", 0) == 0 || path.rfind("./", 0) == 0 ? path.substr(2) : path;
    return EqualIgnoringAsciiCase(asked, name);
}

EntryKind FilesAsSaved::Kind(const std::string& path) const {
    return IsReplaced(path) ? EntryKind::File : files.Kind(path);
}

std::vector<std::string> FilesAsSaved::List(const std::string& folder) const {
    std::vector<std::string> names = files.List(folder);
    if (folder == "." || folder.empty()) {
        const bool listed = std::any_of(
            names.begin(), names.end(),
            [this](const std::string& entry) { return EqualIgnoringAsciiCase(entry, name); });
        // A name the disk lists already keeps its spelling there and is not listed twice.
        if (!listed) {
            names.push_back(name);
        }
    }
    return names;
}

std::optional<std::string> FilesAsSaved::Read(const std::string& path, std::size_t maxBytes) const {
    if (!IsReplaced(path)) {
        return files.Read(path, maxBytes);
    }
    // Content over the limit gives nothing rather than a shortened file.
    if (bytes.size() > maxBytes) {
        return std::nullopt;
    }
    return bytes;
}

bool FilesAsSaved::IsExecutable(const std::string& path) const {
    return !IsReplaced(path) && files.IsExecutable(path);
}

std::optional<std::uint64_t> FilesAsSaved::Size(const std::string& path) const {
    return IsReplaced(path) ? std::optional<std::uint64_t>(bytes.size()) : files.Size(path);
}

}  // namespace pelldrake::studio
