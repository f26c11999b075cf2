#include <windows.h>

#include <algorithm>

#include "core/host_file.h"

namespace pelldrake {

std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    // A pipe or a device opened under a file's name never holds the caller up.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return std::nullopt;
    }
    std::optional<std::string> bytes(std::in_place);
    char chunk[64 * 1024];
    while (bytes->size() < maxBytes) {
        const DWORD wanted =
            static_cast<DWORD>(std::min<std::size_t>(sizeof chunk, maxBytes - bytes->size()));
        DWORD got = 0;
        if (!ReadFile(file, chunk, wanted, &got, nullptr)) {
            // Half a file is no file: a reader would take it for a whole one.
            bytes.reset();
            break;
        }
        if (got == 0) {
            break;
        }
        bytes->append(chunk, got);
    }
    CloseHandle(file);
    return bytes;
}

}  // namespace pelldrake
