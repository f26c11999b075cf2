#include <windows.h>

#include <algorithm>
#include <cstring>

#include "host/disk_files.h"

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

EntryKind DiskFiles::Kind(const std::string& path) const {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return EntryKind::Missing;
    }
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? EntryKind::Folder : EntryKind::File;
}

std::vector<std::string> DiskFiles::List(const std::string& folder) const {
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    HANDLE listing = FindFirstFileA((folder + "\\*").c_str(), &entry);
    if (listing == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        if (std::strcmp(entry.cFileName, ".") != 0 && std::strcmp(entry.cFileName, "..") != 0) {
            names.push_back(entry.cFileName);
        }
    } while (FindNextFileA(listing, &entry));
    FindClose(listing);
    return names;
}

std::optional<std::string> DiskFiles::Read(const std::string& path, std::size_t maxBytes) const {
    return ReadRegularFile(path, maxBytes);
}

// Windows has no execute permission: the shell decides by the name what it runs.
bool DiskFiles::IsExecutable(const std::string& path) const {
    return Kind(path) == EntryKind::File;
}

std::optional<std::uint64_t> DiskFiles::Size(const std::string& path) const {
    WIN32_FILE_ATTRIBUTE_DATA facts;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &facts) ||
        (facts.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return std::nullopt;
    }
    return (static_cast<std::uint64_t>(facts.nFileSizeHigh) << 32) | facts.nFileSizeLow;
}

// The file system finds names regardless of case by itself.
const HostFiles& LauncherFiles() {
    static const DiskFiles disk;
    return disk;
}

}  // namespace pelldrake
