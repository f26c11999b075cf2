#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pelldrake {

// UTF-8 text in Unicode normal form C as far as the letters of Windows-1252 go: a letter and a
// combining mark that the code page holds as one letter become that letter.
std::string ComposeWindows1252Letters(const std::string& utf8);

// How well a name on the host stands for one component of a path from the INI file, weakest
// first.
enum class NameMatch {
    None,
    DifferentCase,  // the same text but for the case of its letters
    SameText,       // the same text, in another encoding or another Unicode normal form
    SameBytes,
};

// iniName is read as the launcher reads a text for display (Windows-1252 unless it is valid
// UTF-8), hostName as UTF-8; both are compared in Unicode normal form C, with case ignored as
// Windows ignores it for ASCII and the letters of Windows-1252 (ß has no upper case there). A host
// name that is not valid UTF-8 can only be compared byte for byte, ignoring ASCII case.
NameMatch MatchHostName(const std::string& iniName, const std::string& hostName);

// The one of hostNames that iniName stands for: the best match, and among equal ones the first in
// byte order, so the choice never depends on the order the names come in. None when no name
// matches.
std::optional<std::string> ChooseHostName(const std::string& iniName,
                                          const std::vector<std::string>& hostNames);

}  // namespace pelldrake
