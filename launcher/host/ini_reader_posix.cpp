#include <cstdint>
#include <optional>

#include "host/disk_files.h"
#include "host/ini_reader.h"
#include "core/ini/profile_parser.h"

namespace pelldrake {

// Only a regular file is read, so that a FIFO or other special file standing where the INI file
// belongs never stalls the launcher. The path is written the Windows way (".\Pelldrake.ini") and
// names its file regardless of case, as it would on Windows.
std::string IniReader::ReadString(const std::string& key, const std::string& section) const {
    const std::optional<std::string> bytes = LauncherFiles().Read(filePath, SIZE_MAX);
    return bytes ? ParseProfileString(*bytes, section, key) : std::string();
}

}  // namespace pelldrake
