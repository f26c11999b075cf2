#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/files/host_files.h"

namespace pelldrake {

// The components of a path composed the Windows way: '\' and '/' both separate, and empty
// components vanish.
std::vector<std::string> SplitWindowsPath(const std::string& path);

// A path of the host as UTF-8 for a message: each component is read as display text by itself,
// since a path found on the host joins names spelled by the host with components it could not
// find, still in the INI file's encoding.
std::string HostPathText(const std::string& hostPath);

// name below base with one '/' between them; name alone when base is empty.
std::string JoinHostPath(const std::string& base, const std::string& name);
// Each non-empty component below base in turn.
std::string JoinHostPath(const std::string& base, const std::vector<std::string>& components);

// The last component of a host path, '/' between its components: "/a/b" is "b".
std::string HostBaseName(const std::string& path);

// The components of path below folder, both absolute host paths with nothing to resolve (no
// link, "." or ".."): "/a/b/c" below "/a" is {"b", "c"}, folder itself is {}. None where path is
// not folder or below it ("/ab" is not below "/a").
std::optional<std::vector<std::string>> ComponentsBelow(const std::string& folder,
                                                        const std::string& path);

// Where the host's names have case (Windows finds names regardless of case by itself):

// The host path that a path composed the Windows way names: each component of it is found as
// Windows would find it, as text and regardless of case (see MatchHostName), whether the INI file
// and the host spell it in the same encoding or not. Components that cannot be found, and all
// after them, stay as written. A relative path stays relative; one without any component is "."
// (or "/" when it starts with a separator).
std::string ResolveHostPath(const HostFiles& files, const std::string& composed);

// The components of folder, a path below base composed the Windows way, as they are spelled on
// the host (found as ResolveHostPath finds them); none for an empty folder.
std::vector<std::string> ResolveFolderBelow(const HostFiles& files, const std::string& base,
                                            const std::string& folder);

// Whether folder holds the launcher's INI file, named as the launcher names it and found
// regardless of case.
bool HoldsLauncherIni(const HostFiles& files, const std::string& folder);

// A host's files with every relative path taken below root, an absolute path: a program can ask
// for a compilation's files as the launcher names them without entering its folder.
class RootedFiles : public HostFiles {
public:
    RootedFiles(std::string root, const HostFiles& files) : root(std::move(root)), files(files) {}

    EntryKind Kind(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder) const override;
    std::optional<std::string> Read(const std::string& path, std::size_t maxBytes) const override;
    bool IsExecutable(const std::string& path) const override;
    std::optional<std::uint64_t> Size(const std::string& path) const override;

private:
    std::string Rooted(const std::string& path) const;

    std::string root;
    const HostFiles& files;
};

// The files of a host whose names have case, each asked for by a path composed the Windows way
// and found as ResolveHostPath finds it.
class CaseBlindFiles : public HostFiles {
public:
    explicit CaseBlindFiles(const HostFiles& files) : files(files) {}

    EntryKind Kind(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder) const override;
    std::optional<std::string> Read(const std::string& path, std::size_t maxBytes) const override;
    bool IsExecutable(const std::string& path) const override;
    std::optional<std::uint64_t> Size(const std::string& path) const override;

private:
    const HostFiles& files;
};

}  // namespace pelldrake
