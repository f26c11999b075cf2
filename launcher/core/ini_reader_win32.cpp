/*
 * Leaves opening and searching the file to the Windows profile API at each ReadString; an absent
 * key gives "", and a long value is cut to fit kProfileBufferSize.
 */
#include <windows.h>

#include "core/ini_reader.h"
#include "core/profile_parser.h"

namespace pelldrake {

void IniReader::SetFile(const std::string& path) {
    filePath = path;
}

std::string IniReader::ReadString(const std::string& key, const std::string& section) const {
    char buffer[kProfileBufferSize] = "";
    GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer, sizeof buffer,
                             filePath.c_str());
    return buffer;
}

}  // namespace pelldrake
