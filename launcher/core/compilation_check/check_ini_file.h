#pragma once

// Findings about Pelldrake.ini as a whole: how it is written, whether the launcher finds its
// section there, and keys it never reads or reads only once.

#include <string>
#include <vector>

#include "core/compilation_check/check_report.h"
#include "core/ini/profile_parser.h"

namespace pelldrake {

enum class IniEncoding {
    Ansi,              // 8-bit text in the ANSI code page: how the launcher expects it
    Utf8WithMark,      // begins with a UTF-8 byte-order mark
    Utf16WithMark,     // UTF-16 with its byte-order mark, which Windows reads
    Utf16WithoutMark,  // UTF-16 that Windows takes for 8-bit text
};

IniEncoding DetectIniEncoding(const std::string& bytes);

// The section the launcher reads: the first one named "Launcher"; null when there is none, and
// in UTF-16 without a mark, where Windows reads every line as a name it cannot match.
const ProfileSection* FindLauncherSection(IniEncoding encoding,
                                          const std::vector<ProfileSection>& sections);

// The line of a key that a lookup reads: the first one; null when the section has none.
const ProfileEntry* FindEntry(const ProfileSection& section, const std::string& key);

// Findings about the file's encoding, its sections, and keys that the launcher never reads or
// reads only in their first line.
std::vector<Finding> CheckIniFile(const std::string& bytes,
                                  const std::vector<ProfileSection>& sections);

}  // namespace pelldrake
