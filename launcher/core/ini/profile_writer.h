#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/text/message.h"

namespace pelldrake {

// The most characters the launcher reads of a value (its buffer less the terminating NUL).
inline constexpr std::size_t kLongestProfileValue = 254;

// One change to a key of a section: its new value, in the ANSI code page (Windows-1252), or none
// to remove the key.
struct ProfileChange {
    std::string key;
    std::optional<std::string> value;
};

// A change that cannot be written, and why, in a sentence that fits after "<key>: ". A key of ""
// stands for the whole file.
struct ProfileRefusal {
    std::string key;
    Message reason;
};

struct ProfileRewrite {
    std::string bytes;  // the new file; the original bytes where anything was refused
    std::vector<ProfileRefusal> refusals;
};

// Why value cannot be written so that the profile reader gives it back exactly; none when it can.
std::optional<Message> ProfileValueRefusal(const std::string& value);

// What follows '=' on a key line so that the reader gives value back: the value itself, or the
// value in double quotes where the reader would trim its ends or drop its own quotes.
std::string ProfileValueText(const std::string& value);

// The line end that new lines of the file take: its first one, else CR LF.
std::string ProfileLineEnd(const std::string& fileBytes);

// The file holding fileBytes with changes made to the section a lookup of section reads (the
// first of that name), so that the profile reader gives every changed key its new value and finds
// no removed key there; where a key is changed more than once, the last change decides. A value goes into the line a lookup reads (the first
// line of the key); a new key goes after the last key line of the section, a new section at the
// end of the file. A removal deletes every line of the key in that section. Everything else stays
// byte for byte: other sections, unknown keys, comments, blank lines, order, line ends and a
// missing final line end; a change to the value a lookup already gives changes nothing. Only a
// file in the ANSI code page is rewritten: one with a byte-order mark is refused whole, as is
// every change when one value cannot be written.
ProfileRewrite RewriteProfile(const std::string& fileBytes, const std::string& section,
                              const std::vector<ProfileChange>& changes);

}  // namespace pelldrake
