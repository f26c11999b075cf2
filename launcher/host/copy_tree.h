#pragma once

// Copying a folder with everything in it, as the studio copies a game into a compilation or a
// whole compilation into a new folder: with progress by bytes, a cancel that works at any
// moment, and nothing half made left behind.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pelldrake {

struct TreeCopy {
    enum class Outcome {
        kCopied,     // everything, or everything but what `unread` names
        kCancelled,  // what was copied is removed again
        kFailed,     // nothing is left of the copy: why
    };
    Outcome outcome = Outcome::kFailed;
    std::string why;
    // What could not be read, each "path: why"; left out of the copy where the caller allowed.
    std::vector<std::string> unread;
    // kCopied: every file, link and folder the copy made, in the order it made them.
    std::vector<std::string> made;
};

// What the copy does with an entry it cannot read (or a FIFO or device, which it never reads).
enum class UnreadEntries { kFail, kLeaveOut };

// Told the bytes copied so far and all there are to copy (0 of 0 while the copy still counts
// them, after each folder it lists), before each entry and after each chunk of a file (a MiB), so
// that one large file shows its progress and is cancelled half-way; the copy goes on while it
// answers true. It is called on the thread the copy runs on, never on another.
using CopyProgress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

// Copies the folder from, with all it holds, into to: a folder the copy makes, or an empty one
// that is there already (then kept on failure). Symbolic links are copied as links, never
// followed; every copied file and folder may be written by its owner, whatever the source's
// modes (a disc's copy is the publisher's to edit). A to inside from is refused.
TreeCopy CopyTree(const std::string& from, const std::string& to, UnreadEntries unread,
                  const CopyProgress& progress);

// Copies the regular file from to the new file to (never replacing one), as CopyTree copies each
// file; what it did, with to in made where it copied.
TreeCopy CopyNewFile(const std::string& from, const std::string& to, const CopyProgress& progress);

// Takes away what a copy made (see TreeCopy::made), the newest first: a copy that went through
// but is not wanted after all.
void RemoveMade(const std::vector<std::string>& made);

}  // namespace pelldrake
