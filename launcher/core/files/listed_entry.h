#pragma once

#include <cstdint>
#include <string>

namespace pelldrake {

// A file or folder of a folder's listing: its path below the listed folder ('/' between names)
// and, for a file, its size and the time it was last modified.
struct ListedEntry {
    std::string path;
    bool folder = false;
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds since the epoch
};

}  // namespace pelldrake
