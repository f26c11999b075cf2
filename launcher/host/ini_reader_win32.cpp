/*
 * Looks up one INI value through the Windows profile call, which cuts a value too long for the
 * buffer.
 */
#include <windows.h>

#include "host/ini_reader.h"
#include "core/ini/profile_parser.h"

namespace pelldrake {

std::string IniReader::ReadString(const std::string& key, const std::string& section) const {
    char buffer[kProfileBufferSize] = "";
    GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer, sizeof buffer,
                             filePath.c_str());
    return buffer;
}

}  // namespace pelldrake
