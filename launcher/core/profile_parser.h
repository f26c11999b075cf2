#pragma once

#include <cstddef>
#include <string>

namespace pelldrake {

// The buffer the launcher hands the Windows profile reader: a value arrives with at most one
// character less.
inline constexpr std::size_t kProfileBufferSize = 255;

// What GetPrivateProfileStringA(section, key, "", buffer, kProfileBufferSize, file) delivers for a
// file holding fileBytes: "" when the section or the key is missing.
std::string ParseProfileString(const std::string& fileBytes, const std::string& section,
                               const std::string& key);

}  // namespace pelldrake
