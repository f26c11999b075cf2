#include "core/host_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "core/host_file.h"

namespace pelldrake {

namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only ASCII letters fold: the INI bytes and the host's names need not share an encoding, so
// folding anything else could pair names that merely look alike.
bool EqualIgnoringAsciiCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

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
        if (EqualIgnoringAsciiCase(entry->d_name, name)) {
            matches.push_back(entry->d_name);
        }
    }
    closedir(listing);
    return matches;
}

// The entry of directory that name stands for, "" when there is none. Windows holds at most one
// entry per name regardless of case; where the host holds several, the choice must not depend
// on the order the directory happens to list them in: a folder when more components follow
// (only a folder can lead on), then the exact spelling, then the first name in byte order.
std::string FindEntry(const std::string& directory, const std::string& name, bool folderWanted) {
    const std::string exact = JoinHostPath(directory, name);
    if (Exists(exact) && (!folderWanted || IsHostFolder(exact))) {
        return name;
    }
    std::vector<std::string> matches = EntriesMatching(directory, name);
    if (matches.empty()) {
        return std::string();
    }
    std::sort(matches.begin(), matches.end(), [&](const std::string& a, const std::string& b) {
        if (folderWanted) {
            const bool aFolder = IsHostFolder(JoinHostPath(directory, a));
            const bool bFolder = IsHostFolder(JoinHostPath(directory, b));
            if (aFolder != bFolder) {
                return aFolder;
            }
        }
        if ((a == name) != (b == name)) {
            return a == name;
        }
        return a < b;
    });
    return matches.front();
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
