#pragma once

// Writing a compilation's folder as an ISO 9660 disc image, through libarchive's ISO 9660 writer:
// a plain tree at level 1 (8.3 names of A-Z, 0-9 and _, as DOS and DOSBox read it), a Joliet tree
// with the names as they are (Windows reads it) and Rock Ridge (Unix systems read it). The image
// is written into a temporary file beside the target, renamed into place only when it is whole:
// a run that fails or is cancelled leaves nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "host/copy_tree.h"

namespace pelldrake {

// A folder or file the image is made of: its path below the folder ('/' between the names, as
// on the disk) and, for a file, its size.
struct ImageSourceEntry {
    std::string path;
    bool folder = false;
    std::uint64_t size = 0;
};

// What the image of folder holds, in the order the writer writes it: each folder's names sorted
// by their bytes, each folder before what it holds. A symbolic link stands for what it names;
// failure says what cannot go into an image (an entry that cannot be read, a link that leads
// nowhere or back to a folder above it, a pipe or device).
struct ImageSource {
    std::vector<ImageSourceEntry> entries;
    std::string failure;
};
ImageSource ListImageSource(const std::string& folder);

struct DiscImageOptions {
    std::string plainLabel;   // the primary volume's label: up to 32 of A-Z, 0-9 and _
    std::string jolietLabel;  // the Joliet volume's label, UTF-8: up to 16 UTF-16 units
    // Whether a file at the target may be replaced (the user said so); else the run fails there.
    bool replace = false;
};

struct DiscImageWrite {
    enum class Outcome { kWritten, kCancelled, kFailed };
    Outcome outcome = Outcome::kFailed;
    std::string why;  // kFailed: in the user's terms
};

// Writes the image of entries (from ListImageSource(folder)) to target. Progress is told as a
// copy's is (see CopyProgress), on the calling thread, by the bytes read and written; the run
// goes on while it answers true. A file that changed size since it was listed fails the run.
DiscImageWrite WriteDiscImage(const std::string& folder,
                              const std::vector<ImageSourceEntry>& entries,
                              const std::string& target, const DiscImageOptions& options,
                              const CopyProgress& progress);

}  // namespace pelldrake
