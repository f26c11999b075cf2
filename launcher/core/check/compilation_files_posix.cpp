/*
 * Answers for files on a POSIX host, passing each path through ResolveHostPath first so that Kind
 * and Read look at the same file for the same name.
 */
#include "core/check/compilation_files.h"
#include "core/host_file.h"
#include "core/host_path.h"

namespace pelldrake {

EntryKind HostCompilationFiles::Kind(const std::string& path) const {
    const FileFacts facts = InspectFile(ResolveHostPath(path));
    if (!facts.exists) {
        return EntryKind::Missing;
    }
    // Whatever exists and is no directory counts as a File.
    return facts.isDirectory ? EntryKind::Folder : EntryKind::File;
}

std::optional<std::string> HostCompilationFiles::Read(const std::string& path,
                                                      std::size_t maxBytes) const {
    return ReadRegularFile(ResolveHostPath(path), maxBytes);
}

}  // namespace pelldrake
