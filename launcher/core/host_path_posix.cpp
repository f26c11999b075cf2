#include "core/host_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <utility>

#include "core/host_file.h"
#include "core/name_match.h"

namespace pelldrake {

namespace {

bool Exists(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

std::vector<std::string> EntriesMatching(const std::string& directory, const std::string& name) {
    std::vector<std::string> matches;
    DIR* listing = opendir(directory.c_str());
    if (listing == nullptr) {
        return matches;
    }
    while (const dirent* entry = readdir(listing)) {
        if (MatchHostName(name, entry->d_name) != NameMatch::None) {
            matches.push_back(entry->d_name);
        }
    }
    closedir(listing);
    return matches;
}

// The entry of directory that name stands for, "" when there is none. Names are compared as
// text, not just byte for byte apart from ASCII case: the INI file is written in Windows-1252,
// while the host keeps its names in UTF-8, perhaps decomposed, so the letters beyond ASCII are
// decoded on both sides before their case is ignored as Windows ignores it. Windows holds at most
// one entry per name regardless of case; where the host holds several, the choice must not depend
// on the order the directory happens to list them in: a folder when more components follow (only
// a folder can lead on), then the closest match, then the first name in byte order.
std::string FindEntry(const std::string& directory, const std::string& name, bool folderWanted) {
    const std::string exact = JoinHostPath(directory, name);
    if (Exists(exact) && (!folderWanted || IsHostFolder(exact))) {
        return name;
    }
    std::vector<std::string> matches = EntriesMatching(directory, name);
    if (folderWanted) {
        std::vector<std::string> folders;
        for (const std::string& match : matches) {
            if (IsHostFolder(JoinHostPath(directory, match))) {
                folders.push_back(match);
            }
        }
        if (!folders.empty()) {
            matches = std::move(folders);
        }
    }
    return ChooseHostName(name, matches).value_or(std::string());
}

// "." and ".." are left to the file system, which knows where they lead (a symbolic link may
// make ".." differ from the textual parent).
std::vector<std::string> ResolveComponents(const std::string& start,
                                           const std::vector<std::string>& components) {
    std::vector<std::string> resolved;
    std::string directory = start;
    bool found = true;
    for (std::size_t i = 0; i < components.size(); ++i) {
        const std::string& component = components[i];
        if (found && component != "." && component != "..") {
            const std::string entry = FindEntry(directory, component, i + 1 < components.size());
            found = !entry.empty();
            resolved.push_back(found ? entry : component);
        } else {
            resolved.push_back(component);
        }
        directory = JoinHostPath(directory, resolved.back());
    }
    return resolved;
}

}  // namespace

std::string ResolveHostPath(const std::string& composed) {
    const bool absolute = !composed.empty() && (composed[0] == '/' || composed[0] == '\\');
    const std::vector<std::string> resolved =
        ResolveComponents(absolute ? "/" : ".", SplitWindowsPath(composed));
    if (resolved.empty()) {
        return absolute ? "/" : ".";
    }
    std::string path = absolute ? "/" : "";
    for (std::size_t i = 0; i < resolved.size(); ++i) {
        path += (i == 0 ? "" : "/") + resolved[i];
    }
    return path;
}

std::vector<std::string> ResolveFolderBelow(const std::string& base, const std::string& folder) {
    return ResolveComponents(base.empty() ? "." : base, SplitWindowsPath(folder));
}

}  // namespace pelldrake
