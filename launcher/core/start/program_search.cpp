#include "core/start/program_search.h"

namespace pelldrake {

namespace {

// What execvp searches when PATH is not set at all.
constexpr const char* kDefaultSearchPath = "/usr/local/bin:/usr/bin:/bin";

std::vector<std::string> AbsoluteFolders(const std::string& pathVariable) {
    // Empty and relative entries name folders below the current directory, which is the
    // compilation: a helper program is never taken from there.
    std::vector<std::string> folders;
    std::string::size_type start = 0;
    while (start <= pathVariable.size()) {
        std::string::size_type end = pathVariable.find(':', start);
        if (end == std::string::npos) {
            end = pathVariable.size();
        }
        std::string folder = pathVariable.substr(start, end - start);
        if (!folder.empty() && folder[0] == '/') {
            while (folder.size() > 1 && folder.back() == '/') {
                folder.pop_back();
            }
            folders.push_back(folder);
        }
        start = end + 1;
    }
    return folders;
}

}  // namespace

std::vector<std::string> SearchPathCandidates(const std::vector<std::string>& names,
                                              const char* pathVariable) {
    const std::vector<std::string> folders =
        AbsoluteFolders(pathVariable != nullptr ? pathVariable : kDefaultSearchPath);
    std::vector<std::string> candidates;
    for (const std::string& name : names) {
        for (const std::string& folder : folders) {
            candidates.push_back(folder == "/" ? folder + name : folder + '/' + name);
        }
    }
    return candidates;
}

std::vector<std::string> EmulatorCandidates(const std::string& bundled, const char* pathVariable) {
    std::vector<std::string> candidates{bundled};
    const std::vector<std::string> host = SearchPathCandidates(
        std::vector<std::string>(std::begin(kHostEmulatorNames), std::end(kHostEmulatorNames)),
        pathVariable);
    candidates.insert(candidates.end(), host.begin(), host.end());
    return candidates;
}

UserFolders UserFoldersFrom(const char* home, const char* xdgCacheHome) {
    // Only absolute values count, as the desktop's own programs hold it: a relative one would
    // name a folder below the compilation.
    UserFolders folders;
    if (home != nullptr && home[0] == '/') {
        folders.home = home;
        while (folders.home.size() > 1 && folders.home.back() == '/') {
            folders.home.pop_back();
        }
    }
    std::string cacheRoot;
    if (xdgCacheHome != nullptr && xdgCacheHome[0] == '/') {
        cacheRoot = xdgCacheHome;
        while (cacheRoot.size() > 1 && cacheRoot.back() == '/') {
            cacheRoot.pop_back();
        }
    } else if (!folders.home.empty()) {
        cacheRoot = (folders.home == "/" ? std::string() : folders.home) + "/.cache";
    }
    if (!cacheRoot.empty()) {
        folders.cache = (cacheRoot == "/" ? std::string() : cacheRoot) + "/pelldrake";
    }
    return folders;
}

std::vector<std::string> FlatpakExportCandidates(const std::string& id, const std::string& home) {
    // The exported launchers are looked at, not "flatpak info" asked: a check of a folder or a
    // message must not start a process for every slot.
    std::vector<std::string> candidates{"/var/lib/flatpak/exports/bin/" + id};
    if (!home.empty()) {
        candidates.push_back((home == "/" ? std::string() : home) +
                             "/.local/share/flatpak/exports/bin/" + id);
    }
    return candidates;
}

bool SnapSeesPath(const std::string& home, const std::string& path) {
    if (home.empty() || home == "/") {
        return false;
    }
    if (path.compare(0, home.size(), home) != 0 ||
        (path.size() > home.size() && path[home.size()] != '/')) {
        return false;
    }
    // A component that starts with a dot is hidden, and the Snap's home interface leaves it out.
    for (std::string::size_type at = path.find("/.", home.size()); at != std::string::npos;
         at = path.find("/.", at + 1)) {
        const std::string::size_type end = path.find('/', at + 1);
        const std::string component =
            path.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
        if (component != "." && component != "..") {
            return false;
        }
    }
    return true;
}

}  // namespace pelldrake
