/*
 * Turns paths written the Windows way into paths that fit the names on the host, and offers text
 * helpers for host paths. A written path is split at both kinds of slash, then each component is
 * looked up in the folder resolved so far and takes the spelling found there. What is not found
 * keeps its written spelling, so a path to something not yet made still comes out. RootedFiles and
 * CaseBlindFiles put such a path step in front of another HostFiles and pass the question on.
 */
#include "core/files/host_path.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/ini/launcher_keys.h"
#include "core/text/name_match.h"
#include "core/text/text_encoding.h"

namespace pelldrake {

// Empty components vanish, so "\GAMES\\KROETE/" gives "GAMES" and "KROETE". The leading slash is
// lost with them: a caller to whom it matters must look at the path itself. A drive such as "C:"
// is kept as an ordinary component.
std::vector<std::string> SplitWindowsPath(const std::string& path) {
    std::vector<std::string> components;
    std::string component;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            if (!component.empty()) {
                components.push_back(component);
            }
            component.clear();
        } else {
            component += c;
        }
    }
    if (!component.empty()) {
        components.push_back(component);
    }
    return components;
}

std::string HostPathText(const std::string& hostPath) {
    std::string text;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type slash = hostPath.find('/', start);
        // For the last name slash is npos; the length is then larger than what is left, and substr
        // stops at the end of the text.
        text += DisplayText(hostPath.substr(start, slash - start));
        if (slash == std::string::npos) {
            return text;
        }
        text += '/';
        start = slash + 1;
    }
}

// An empty base adds no slash, since that would turn a relative name into an absolute path.
std::string JoinHostPath(const std::string& base, const std::string& name) {
    if (base.empty()) {
        return name;
    }
    return base.back() == '/' ? base + name : base + '/' + name;
}

// A path that ends in '/' has an empty base name.
std::string HostBaseName(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whole components are compared, so "/games/ab" is not below "/games/a". The folder itself gives
// an empty list, which differs from the nullopt for a path outside. This is a comparison of text:
// case counts, and "." and ".." are names like others.
std::optional<std::vector<std::string>> ComponentsBelow(const std::string& folder,
                                                        const std::string& path) {
    const auto components = [](const std::string& text) {
        std::vector<std::string> parts;
        std::string::size_type start = 0;
        while (start <= text.size()) {
            // Without a further slash the end is the size of the text, and the next start lies one
            // past it, which ends the loop.
            const std::string::size_type end = std::min(text.find('/', start), text.size());
            if (end > start) {
                parts.push_back(text.substr(start, end - start));
            }
            start = end + 1;
        }
        return parts;
    };
    const std::vector<std::string> outer = components(folder);
    std::vector<std::string> inner = components(path);
    // The size test must come first, because std::equal reads as many elements of inner as outer
    // has.
    if (inner.size() < outer.size() || !std::equal(outer.begin(), outer.end(), inner.begin())) {
        return std::nullopt;
    }
    inner.erase(inner.begin(), inner.begin() + static_cast<std::ptrdiff_t>(outer.size()));
    return inner;
}

std::string JoinHostPath(const std::string& base, const std::vector<std::string>& components) {
    std::string path = base;
    for (const std::string& component : components) {
        // An empty component would only add a stray slash.
        if (!component.empty()) {
            path = JoinHostPath(path, component);
        }
    }
    return path;
}

namespace {

std::vector<std::string> EntriesMatching(const HostFiles& files, const std::string& directory,
                                         const std::string& name) {
    std::vector<std::string> matches;
    for (const std::string& entry : files.List(directory)) {
        if (MatchHostName(name, entry) != NameMatch::None) {
            matches.push_back(entry);
        }
    }
    return matches;
}

bool IsFolder(const HostFiles& files, const std::string& path) {
    return files.Kind(path) == EntryKind::Folder;
}

// The entry of directory that name stands for, "" when there is none. Names are compared as
// text, not just byte for byte apart from ASCII case: the INI file is written in Windows-1252,
// while the host keeps its names in UTF-8, perhaps decomposed, so the letters beyond ASCII are
// decoded on both sides before their case is ignored as Windows ignores it. Windows holds at most
// one entry per name regardless of case; where the host holds several, the choice must not depend
// on the order the directory happens to list them in: a folder when more components follow (only
// a folder can lead on), then the closest match, then the first name in byte order.
std::string FindEntry(const HostFiles& files, const std::string& directory, const std::string& name,
                      bool folderWanted) {
    const std::string exact = JoinHostPath(directory, name);
    const EntryKind kind = files.Kind(exact);
    // A name that exists as written wins without listing the folder. If more components follow, a
    // plain file does not count here, as a folder of the same name in another case may stand
    // beside it.
    if (kind != EntryKind::Missing && (!folderWanted || kind == EntryKind::Folder)) {
        return name;
    }
    std::vector<std::string> matches = EntriesMatching(files, directory, name);
    if (folderWanted) {
        std::vector<std::string> folders;
        for (const std::string& match : matches) {
            if (IsFolder(files, JoinHostPath(directory, match))) {
                folders.push_back(match);
            }
        }
        // With no folder among the matches the others stay, so the result still takes the host's
        // spelling.
        if (!folders.empty()) {
            matches = std::move(folders);
        }
    }
    return ChooseHostName(name, matches).value_or(std::string());
}

// "." and ".." are left to the file system, which knows where they lead (a symbolic link may
// make ".." differ from the textual parent).
std::vector<std::string> ResolveComponents(const HostFiles& files, const std::string& start,
                                           const std::vector<std::string>& components) {
    std::vector<std::string> resolved;
    std::string directory = start;
    // Once a component is missing this stays false, and the rest is copied as written, since there
    // is no folder left to search.
    bool found = true;
    for (std::size_t i = 0; i < components.size(); ++i) {
        const std::string& component = components[i];
        if (found && component != "." && component != "..") {
            const std::string entry =
                FindEntry(files, directory, component, i + 1 < components.size());
            found = !entry.empty();
            resolved.push_back(found ? entry : component);
        } else {
            resolved.push_back(component);
        }
        // Goes on with the resolved spelling, so that the next lookup lists the folder that really
        // exists.
        directory = JoinHostPath(directory, resolved.back());
    }
    return resolved;
}

}  // namespace

std::string ResolveHostPath(const HostFiles& files, const std::string& composed) {
    // Noted before splitting, which drops the leading slash. Either kind of slash makes the path
    // absolute.
    const bool absolute = !composed.empty() && (composed[0] == '/' || composed[0] == '\\');
    const std::vector<std::string> resolved =
        ResolveComponents(files, absolute ? "/" : ".", SplitWindowsPath(composed));
    // Nothing but slashes is the root, and an empty text is the current folder.
    if (resolved.empty()) {
        return absolute ? "/" : ".";
    }
    std::string path = absolute ? "/" : "";
    for (std::size_t i = 0; i < resolved.size(); ++i) {
        // The first component needs no slash: an absolute path already has it, and a relative one
        // must not get it.
        path += (i == 0 ? "" : "/") + resolved[i];
    }
    return path;
}

// Returns only the components below base, in the host's spelling; base itself is used as given and
// not resolved.
std::vector<std::string> ResolveFolderBelow(const HostFiles& files, const std::string& base,
                                            const std::string& folder) {
    return ResolveComponents(files, base.empty() ? "." : base, SplitWindowsPath(folder));
}


bool HoldsLauncherIni(const HostFiles& files, const std::string& folder) {
    // The folder's own path is resolved along with the file name, and a folder bearing the INI
    // file's name does not count.
    return files.Kind(ResolveHostPath(files, JoinHostPath(folder, keys::kIniFile))) ==
           EntryKind::File;
}

// Only a leading '/' makes a path absolute and leaves it unchanged. Anything else, an empty path
// included, is taken below root.
std::string RootedFiles::Rooted(const std::string& path) const {
    return !path.empty() && path.front() == '/' ? path : JoinHostPath(root, path);
}

EntryKind RootedFiles::Kind(const std::string& path) const {
    return files.Kind(Rooted(path));
}

std::vector<std::string> RootedFiles::List(const std::string& folder) const {
    return files.List(Rooted(folder));
}

std::optional<std::string> RootedFiles::Read(const std::string& path, std::size_t maxBytes) const {
    return files.Read(Rooted(path), maxBytes);
}

bool RootedFiles::IsExecutable(const std::string& path) const {
    return files.IsExecutable(Rooted(path));
}

std::optional<std::uint64_t> RootedFiles::Size(const std::string& path) const {
    return files.Size(Rooted(path));
}

// The path is resolved anew on every call, so changes on the disk are noticed, at the cost of
// listing folders when a spelling differs. A path that is not found goes on as written, and the
// inner files answer for it.
EntryKind CaseBlindFiles::Kind(const std::string& path) const {
    return files.Kind(ResolveHostPath(files, path));
}

// Only the folder's path is resolved; the names returned are those the inner files give.
std::vector<std::string> CaseBlindFiles::List(const std::string& folder) const {
    return files.List(ResolveHostPath(files, folder));
}

std::optional<std::string> CaseBlindFiles::Read(const std::string& path,
                                                std::size_t maxBytes) const {
    return files.Read(ResolveHostPath(files, path), maxBytes);
}

bool CaseBlindFiles::IsExecutable(const std::string& path) const {
    return files.IsExecutable(ResolveHostPath(files, path));
}

std::optional<std::uint64_t> CaseBlindFiles::Size(const std::string& path) const {
    return files.Size(ResolveHostPath(files, path));
}

}  // namespace pelldrake
