#pragma once

#include <cstdio>
#include <string>

namespace plyshift {

// What a path names once links are followed.
enum class PathKind {
    Nothing,      // no file yet: one can be made there
    RegularFile,  // a file that can be replaced by another
    Other,        // a device, a pipe, a folder, a link that leads nowhere
};

struct ResolvedPath {
    PathKind kind = PathKind::Nothing;
    // For a regular file the name of the file itself, past any links; else the path as given.
    std::string path;
};

// What path names.
ResolvedPath Resolve(const char* path);

// Creates path as a new file for binary writing, or fails with errno EEXIST if anything is
// there; with the permissions of the file permissionsOf names, where given.
std::FILE* CreateNewFile(const char* path, const char* permissionsOf);

// Puts the closed file newFile in the place of path in one step, replacing what is there and
// keeping its permissions; false if it cannot.
bool MoveIntoPlace(const char* newFile, const char* path);

}  // namespace plyshift
