/*
 * Combines the single questions of HostFiles into facts about one path and uses them to pick out
 * native programs. FirstNativeExecutable asks IsNativeExecutable about each candidate, which in
 * turn relies on InspectFile.
 */
#include "core/files/host_files.h"

namespace pelldrake {

namespace {

// Enough to tell an ELF program, a "#!" script and a DOS or Windows program apart.
constexpr std::size_t kHeadBytes = 4;

}  // namespace

FileFacts InspectFile(const HostFiles& files, const std::string& path) {
    FileFacts facts;
    const EntryKind kind = files.Kind(path);
    if (kind == EntryKind::Missing) {
        return facts;
    }
    facts.exists = true;
    facts.isDirectory = kind == EntryKind::Folder;
    // Only a regular file is asked for permission and content; a folder keeps the defaults.
    if (kind == EntryKind::File) {
        facts.executable = files.IsExecutable(path);
        // A file that cannot be read gets an empty head, just like an empty file, but still counts
        // as existing.
        facts.head = files.Read(path, kHeadBytes).value_or("");
    }
    return facts;
}

bool IsNativeExecutable(const HostFiles& files, const std::string& path) {
    const FileFacts facts = InspectFile(files, path);
    return facts.exists && !facts.isDirectory && facts.executable &&
           !IsWindowsProgramHeader(facts.head);
}

std::optional<std::string> FirstNativeExecutable(const HostFiles& files,
                                                 const std::vector<std::string>& candidates) {
    // The order of the candidates is their priority: the search stops at the first hit.
    for (const std::string& candidate : candidates) {
        if (IsNativeExecutable(files, candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace pelldrake
