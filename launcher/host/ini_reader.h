#pragma once

#include <string>

#include "core/ini/key_reader.h"

namespace pelldrake {

// Reads values of the launcher's INI file. Every read goes to the file: there is no cache and
// no open handle between calls, so an edit takes effect at the next read.
class IniReader {
public:
    // Names the file to read; reads nothing.
    void SetFile(const std::string& path);

    // The value of key in section, as the Windows profile reader gives it: at most 254 bytes,
    // "" when the file, the section or the key is missing.
    std::string ReadString(const std::string& key, const std::string& section) const;

private:
    std::string filePath;
};

// The launcher's section of reader's file.
KeyReader LauncherSectionOf(const IniReader& reader);

}  // namespace pelldrake
