#include <windows.h>

#include "host/base_directory.h"

namespace pelldrake {

std::string CurrentDirectory() {
    // The first call tells the length (with its terminating NUL), the second fills the buffer.
    const DWORD required = GetCurrentDirectoryA(0, nullptr);
    if (required == 0) {
        return std::string();
    }
    std::string directory(static_cast<std::size_t>(required) + 1, '\0');
    const DWORD length =
        GetCurrentDirectoryA(static_cast<DWORD>(directory.size()), directory.data());
    // A directory changed between the two calls to a longer one counts as undeterminable
    // rather than being cut.
    if (length == 0 || length >= directory.size()) {
        return std::string();
    }
    directory.resize(length);
    return directory;
}

std::optional<FolderRefusal> EnterFolder(const std::string& folder) {
    const DWORD attributes = GetFileAttributesA(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return FolderRefusal{FolderRefusal::Reason::Missing, ""};
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return FolderRefusal{FolderRefusal::Reason::NotAFolder, ""};
    }
    if (!SetCurrentDirectoryA(folder.c_str())) {
        return FolderRefusal{FolderRefusal::Reason::CannotEnter, ""};
    }
    return std::nullopt;
}

std::string ShortPathName(const std::string& path) {
    // Asked again with the size the last answer needed, should the path change meanwhile.
    DWORD required = GetShortPathNameA(path.c_str(), nullptr, 0);
    while (required != 0) {
        std::string shortPath(required, '\0');
        const DWORD length =
            GetShortPathNameA(path.c_str(), shortPath.data(), static_cast<DWORD>(required));
        if (length == 0) {
            break;
        }
        if (length < required) {
            shortPath.resize(length);
            return shortPath;
        }
        required = length;
    }
    // No short form (e.g. a file system without 8.3 names): the long one serves.
    return path;
}

}  // namespace pelldrake
