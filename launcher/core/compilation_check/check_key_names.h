#pragma once

// The names of the keys the launcher reads, and what a key it never reads was probably meant to
// be.

#include <optional>
#include <string>
#include <vector>

namespace pelldrake {

// Every key the launcher reads: Name, NumButtons, GameManual, then the keys of slots 1 to 7.
const std::vector<std::string>& LauncherKeyNames();

// The launcher's spelling of the key that a key of the file stands for (the reader ignores the
// case of ASCII letters); none for a key the launcher never reads.
std::optional<std::string> LauncherKeyName(const std::string& key);

// A key of the file that names a slot's value: "Game" (any case), a slot number written without
// leading zeros, one of the slot key suffixes.
struct SlotKey {
    long long slot;      // held at a large value rather than overflowing
    std::string suffix;  // the launcher's spelling: "Name", "Prog", ...
};
std::optional<SlotKey> ParseSlotKey(const std::string& key);

// A line that an INI author meant as a comment: the reader knows no comments and takes it for a
// key that nobody reads, which does no harm.
bool LooksLikeComment(const std::string& key);

// The launcher key that a key it never reads was most likely meant to be: where the key takes
// another word for a key's (Title for Name, Folder for Path, ...), that key with the slot's
// number kept; else the key the fewest edits of letters away (regardless of case); none when no
// key is close enough to be a slip.
std::optional<std::string> SuggestKeyName(const std::string& key);

}  // namespace pelldrake
