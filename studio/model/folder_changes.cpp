/*
 * Indexes the earlier listing by path, then looks up each later entry in it; what is only in the
 * earlier listing is never visited.
 */
#include "studio/model/folder_changes.h"

#include <algorithm>
#include <map>

namespace pelldrake::studio {

FolderChanges CompareListings(const std::vector<ListedEntry>& before,
                              const std::vector<ListedEntry>& after) {
    // The map points into before instead of copying it. Should a path be listed twice, emplace
    // keeps the first.
    std::map<std::string, const ListedEntry*> earlier;
    for (const ListedEntry& entry : before) {
        earlier.emplace(entry.path, &entry);
    }
    FolderChanges changes;
    for (const ListedEntry& entry : after) {
        const auto found = earlier.find(entry.path);
        if (found == earlier.end()) {
            changes.added.push_back(entry.path);
            continue;
        }
        const ListedEntry& was = *found->second;
        const bool sameFile = !entry.folder && !was.folder && entry.size == was.size &&
                              entry.modified == was.modified;
        // Two folders never count as changed, whatever their size and time.
        if (entry.folder != was.folder || (!entry.folder && !sameFile)) {
            changes.changed.push_back(entry.path);
        }
    }
    std::sort(changes.added.begin(), changes.added.end());
    std::sort(changes.changed.begin(), changes.changed.end());
    return changes;
}

}  // namespace pelldrake::studio
