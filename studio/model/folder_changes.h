#pragma once

// What a program changed in the compilation's folder while it ran, from a listing of the folder
// taken before it started and one taken after it ended.

#include <cstdint>
#include <string>
#include <vector>

#include "core/files/listed_entry.h"

namespace pelldrake::studio {

struct FolderChanges {
    // Paths listed after but not before, sorted, so that a folder comes before what it holds.
    std::vector<std::string> added;
    // Files listed before and after whose size or modification time differ, or that are a file
    // in one listing and a folder in the other; sorted. A folder that only gained or lost
    // entries is not among them.
    std::vector<std::string> changed;

    bool None() const { return added.empty() && changed.empty(); }
};

// What after holds that before did not, and what differs in both; an entry no longer there is
// neither.
FolderChanges CompareListings(const std::vector<ListedEntry>& before,
                              const std::vector<ListedEntry>& after);

}  // namespace pelldrake::studio
