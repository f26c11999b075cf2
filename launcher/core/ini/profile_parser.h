#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace pelldrake {

// The buffer the launcher hands the Windows profile reader: a value arrives with at most one
// character less.
inline constexpr std::size_t kProfileBufferSize = 255;

// What GetPrivateProfileStringA(section, key, "", buffer, kProfileBufferSize, file) delivers for a
// file holding fileBytes: "" when the section or the key is missing.
std::string ParseProfileString(const std::string& fileBytes, const std::string& section,
                               const std::string& key);

// One key line of a section, as the profile reader sees it.
struct ProfileEntry {
    std::string key;     // the reader's name of the key, in the ANSI code page
    std::string value;   // what a lookup of the key in this line gives
    std::size_t length;  // characters of the value in the file, before any cut
    bool cut;            // the lookup gives fewer characters than the file holds
    bool fitsCodePage;   // every character of the value has a form in the ANSI code page
    int line;            // counted from 1, as an editor counts
};

// One section of the file: its header and its key lines in file order, repeated keys included.
struct ProfileSection {
    std::string name;  // "" and line 0 for the lines before the first header
    int line = 0;
    std::vector<ProfileEntry> entries;
};

// Every section of a file as the profile reader sees it, in file order and repeated names
// included; the first always holds the lines before the first header. A lookup reads only the
// first section of a name, and there only the first line of a key.
std::vector<ProfileSection> ListProfileSections(const std::string& fileBytes);

// The first section named section, as ListProfileSections lists it and as a lookup reads it,
// read no further than its end; none where the file has no section of that name.
std::optional<ProfileSection> FindProfileSection(const std::string& fileBytes,
                                                 const std::string& section);

// Whether the reader trims c from both ends of names and values.
bool IsProfileSpace(char16_t c);

// What the profile reader makes of one line of a file in the ANSI code page, the line given
// without its line end.
struct ProfileLine {
    enum class Kind { kBlank, kHeader, kKey };
    Kind kind;
    std::string name;  // the section's or the key's, as the reader holds it; "" for a blank line
};
ProfileLine ReadProfileLine(const std::string& ansiLine);

// Whether the profile reader takes two section or key names as it holds them (as listed, in the
// ANSI code page) for the same.
bool SameProfileName(const std::string& a, const std::string& b);

// The name a lookup of name searches for: cut at a NUL and trimmed.
std::string ProfileLookupName(const std::string& name);

}  // namespace pelldrake
