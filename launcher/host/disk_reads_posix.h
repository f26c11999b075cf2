#pragma once

// What the studio reads of the disk: a file meant to be taken whole, such as the INI file it
// edits and saves again (half a file must never pass for all of it, and a file that cannot be
// read must never pass for one that is not there), a folder's names, a path's canonical form.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/files/listed_entry.h"
#include "host/base_directory.h"

namespace pelldrake {

struct WholeFile {
    enum class Outcome {
        kRead,      // bytes holds the whole file
        kMissing,   // nothing stands at the path (ENOENT, or a folder on the way is missing)
        kTooLarge,  // the file holds more than the bytes asked for at most
        kFailed,    // it is there but cannot be read: why says why
    };
    Outcome outcome = Outcome::kMissing;
    std::string bytes;
    std::string why;  // for kTooLarge and kFailed: a sentence part for the user
};

// The whole regular file at path where it holds at most maxBytes. Something that is not a
// regular file (a folder, a FIFO, a device) is kFailed, and never holds the caller up.
WholeFile ReadWholeFile(const std::string& path, std::size_t maxBytes);

// The names in folder, "." and ".." left out; why it cannot be listed, where it cannot.
struct FolderListing {
    std::vector<std::string> names;
    std::string failure;  // empty when the folder was listed
};
FolderListing ListFolder(const std::string& folder);

// Everything below folder, each file and folder by its path relative to folder ('/' between
// names), a file with its size and the time it was last modified; a link is listed as a file of
// its own, never followed. What lies below and cannot be listed is passed over; failure says why
// folder itself cannot be listed, where it cannot.
struct TreeListing {
    std::vector<ListedEntry> entries;
    std::string failure;  // empty when the folder was listed
};
TreeListing ListTree(const std::string& folder);

// Why folder cannot be opened as a compilation's folder (missing, no folder, not to be entered), in
// the terms EnterFolder uses; none where it can. The current folder stays as it is.
std::optional<FolderRefusal> RefuseFolder(const std::string& folder);

// path with every link and "." or ".." resolved; for a path that does not exist yet, its folder
// resolved and its name kept; path itself where not even its folder can be resolved.
std::string CanonicalPath(const std::string& path);

}  // namespace pelldrake
