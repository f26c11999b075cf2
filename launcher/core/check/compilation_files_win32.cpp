/*
 * Answers for files on Windows, where paths go to the system as given, with no step to resolve
 * them first.
 */
#include <windows.h>

#include "core/check/compilation_files.h"
#include "core/host_file.h"

namespace pelldrake {

EntryKind HostCompilationFiles::Kind(const std::string& path) const {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    // Every failure gives this one value, so an entry that cannot be queried also counts as
    // Missing.
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return EntryKind::Missing;
    }
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? EntryKind::Folder : EntryKind::File;
}

std::optional<std::string> HostCompilationFiles::Read(const std::string& path,
                                                      std::size_t maxBytes) const {
    return ReadRegularFile(path, maxBytes);
}

}  // namespace pelldrake
