/*
 * Keeps the INI path and turns a reader into a lookup by key alone.
 */
#include "host/ini_reader.h"

#include "core/ini/launcher_keys.h"

namespace pelldrake {

void IniReader::SetFile(const std::string& path) {
    filePath = path;
}

KeyReader LauncherSectionOf(const IniReader& reader) {
    // The lambda holds only a reference, so reader must outlive it.
    return [&reader](const std::string& key) { return reader.ReadString(key, keys::kSection); };
}

}  // namespace pelldrake
