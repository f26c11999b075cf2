#pragma once

// Windows' own profile reader on bytes a fuzz target made, for the targets built for Windows.

#include <windows.h>

#include <cstdio>
#include <string>

#include "core/ini/profile_parser.h"
#include "fuzz_input.h"

namespace fuzzing {

// The bytes in a file of their own (a new name each time: the profile reader caches files by
// name and time), read by Windows' profile reader.
class WindowsProfile {
public:
    explicit WindowsProfile(const std::string& bytes) {
        static unsigned counter = 0;
        char folder[MAX_PATH];
        const DWORD length = GetTempPathA(MAX_PATH, folder);
        FUZZ_CHECK(length > 0 && length < MAX_PATH, "no temporary folder");
        path = std::string(folder) + "pelldrake_ini_fuzz_" + std::to_string(GetCurrentProcessId()) +
               "_" + std::to_string(counter++) + ".ini";
        std::FILE* file = std::fopen(path.c_str(), "wb");
        FUZZ_CHECK(file != nullptr, "cannot write " + path);
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        FUZZ_CHECK(std::fclose(file) == 0 && written, "cannot write " + path);
    }
    ~WindowsProfile() { DeleteFileA(path.c_str()); }

    std::string Read(const std::string& section, const std::string& key) const {
        char buffer[pelldrake::kProfileBufferSize] = "";
        GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer, sizeof buffer,
                                 path.c_str());
        return buffer;
    }

private:
    std::string path;
};

}  // namespace fuzzing
