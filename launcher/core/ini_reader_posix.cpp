#include <optional>

#include "core/host_file.h"
#include "core/host_path.h"
#include "core/ini_reader.h"
#include "core/profile_parser.h"

namespace pelldrake {

void IniReader::SetFile(const std::string& path) {
    filePath = path;
}

// Only a regular file is read, so that a FIFO or other special file standing where the INI file
// belongs never stalls the launcher. The path is written the Windows way (".\Pelldrake.ini") and
// names its file regardless of case, as it would on Windows.
std::string IniReader::ReadString(const std::string& key, const std::string& section) const {
    const std::optional<std::string> bytes = ReadRegularFile(ResolveHostPath(filePath));
    return bytes ? ParseProfileString(*bytes, section, key) : std::string();
}

}  // namespace pelldrake
