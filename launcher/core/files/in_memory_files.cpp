/*
 * Holds a tree of files as one sorted map from normalised path to entry, without nested folder
 * objects. Paths are normalised both when added and when asked for, so different spellings of a
 * path meet at the same key. Add also enters the folders above a path, which lets List find
 * children by comparing parents. The tops "" and "/" are never entered, so Kind answers for them
 * by itself.
 */
#include "core/files/in_memory_files.h"

#include <algorithm>
#include <vector>

namespace pelldrake {

namespace {

// "/a/b" or "a/b": no empty or "." components, ".." taken back where it can be (above "/" it
// stays "/"; above the current folder it is kept, a folder this set does not hold).
std::string Normalise(const std::string& path) {
    const bool absolute = !path.empty() && path[0] == '/';
    std::vector<std::string> components;
    std::string::size_type start = 0;
    while (start <= path.size()) {
        std::string::size_type slash = path.find('/', start);
        if (slash == std::string::npos) {
            slash = path.size();
        }
        const std::string component = path.substr(start, slash - start);
        if (component == "..") {
            // A ".." that was kept cannot be taken back by the next one: "../a/../../b" becomes
            // "../../b". In an absolute path with nothing left to take back, ".." is dropped.
            if (!components.empty() && components.back() != "..") {
                components.pop_back();
            } else if (!absolute) {
                components.push_back(component);
            }
        } else if (!component.empty() && component != ".") {
            components.push_back(component);
        }
        start = slash + 1;
    }
    std::string normal = absolute ? "/" : "";
    for (std::size_t i = 0; i < components.size(); ++i) {
        normal += (i == 0 ? "" : "/") + components[i];
    }
    return normal;
}

// The folder a normalised path lies in, and its own name.
std::pair<std::string, std::string> SplitParent(const std::string& normal) {
    const std::string::size_type slash = normal.rfind('/');
    if (slash == std::string::npos) {
        return {"", normal};
    }
    // A slash at the very start would leave an empty parent, which is the top for relative paths,
    // so "/cd" gets "/" as its parent.
    return {slash == 0 ? "/" : normal.substr(0, slash), normal.substr(slash + 1)};
}

bool IsTop(const std::string& normal) {
    return normal.empty() || normal == "/";
}

}  // namespace

InMemoryFiles::InMemoryFiles(std::string currentFolder) : currentFolder(std::move(currentFolder)) {
    // The parameter of the same name has been moved from by now, so the member must be named
    // through this.
    if (!this->currentFolder.empty()) {
        AddFolder(this->currentFolder);
    }
}

std::string InMemoryFiles::Normal(const std::string& path) const {
    const bool relative = path.empty() || path[0] != '/';
    // Below "/elsewhere", "x" becomes "/elsewhere/x". With no current folder its key stays "x", in
    // a tree apart from the one below "/".
    return Normalise(relative && !currentFolder.empty() ? currentFolder + "/" + path : path);
}

void InMemoryFiles::Add(const std::string& path, Entry entry) {
    const std::string normal = Normal(path);
    if (IsTop(normal)) {
        return;
    }
    // For "/cd/GAME/RUN.SH" this visits "/cd/GAME", then "/cd", and stops at "/".
    for (std::string parent = SplitParent(normal).first; !IsTop(parent);
         parent = SplitParent(parent).first) {
        // A folder not yet known is created here with kind Missing, so the one test below covers
        // it as well as a file in the way, which becomes a folder and loses its bytes.
        Entry& above = entries[parent];
        if (above.kind != EntryKind::Folder) {
            above = Entry{EntryKind::Folder, std::nullopt, false};
        }
    }
    entries[normal] = std::move(entry);
}

void InMemoryFiles::AddFile(const std::string& path, const std::string& bytes, bool executable) {
    Add(path, Entry{EntryKind::File, bytes, executable});
}

void InMemoryFiles::AddFolder(const std::string& path) {
    Add(path, Entry{EntryKind::Folder, std::nullopt, false});
}

void InMemoryFiles::AddUnreadableFile(const std::string& path) {
    // No bytes at all marks the file as unreadable; an empty file has an empty string instead.
    Add(path, Entry{EntryKind::File, std::nullopt, false});
}

// Null for a top as well, since it has no entry.
const InMemoryFiles::Entry* InMemoryFiles::Find(const std::string& path) const {
    const auto found = entries.find(Normal(path));
    return found == entries.end() ? nullptr : &found->second;
}

EntryKind InMemoryFiles::Kind(const std::string& path) const {
    if (IsTop(Normal(path))) {
        return EntryKind::Folder;
    }
    const Entry* entry = Find(path);
    return entry == nullptr ? EntryKind::Missing : entry->kind;
}

std::vector<std::string> InMemoryFiles::List(const std::string& folder) const {
    std::vector<std::string> names;
    if (Kind(folder) != EntryKind::Folder) {
        return names;
    }
    const std::string normal = Normal(folder);
    // Only direct children have exactly this parent. They come in byte order of their names,
    // because the map is sorted by path.
    for (const auto& [path, entry] : entries) {
        const auto [parent, name] = SplitParent(path);
        if (parent == normal) {
            names.push_back(name);
        }
    }
    return names;
}

std::optional<std::string> InMemoryFiles::Read(const std::string& path,
                                               std::size_t maxBytes) const {
    const Entry* entry = Find(path);
    if (entry == nullptr || entry->kind != EntryKind::File || !entry->bytes) {
        return std::nullopt;
    }
    // A longer file is cut at maxBytes, not refused.
    return entry->bytes->substr(0, std::min(maxBytes, entry->bytes->size()));
}

bool InMemoryFiles::IsExecutable(const std::string& path) const {
    const Entry* entry = Find(path);
    return entry != nullptr && entry->kind == EntryKind::File && entry->executable;
}

std::optional<std::uint64_t> InMemoryFiles::Size(const std::string& path) const {
    const Entry* entry = Find(path);
    if (entry == nullptr || entry->kind != EntryKind::File) {
        return std::nullopt;
    }
    // A file that cannot be read still has its size.
    return entry->bytes ? entry->bytes->size() : 0;
}

}  // namespace pelldrake
