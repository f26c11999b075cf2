#include "plyshift/file_identity.h"

#include <io.h>
#include <windows.h>

namespace plyshift {

namespace {

std::optional<FileIdentity> IdentityOfHandle(HANDLE handle) {
    // The volume serial number and the file index together name one file on the machine, the
    // way device and inode numbers do elsewhere; a device such as NUL has none.
    BY_HANDLE_FILE_INFORMATION information;
    if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(handle, &information)) {
        return std::nullopt;
    }
    return FileIdentity{
        information.dwVolumeSerialNumber,
        (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

HANDLE HandleOfStream(std::FILE* stream) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
}

}  // namespace

std::optional<FileIdentity> IdentityOfStream(std::FILE* stream) {
    return IdentityOfHandle(HandleOfStream(stream));
}

std::optional<FileIdentity> IdentityOfPath(const char* path) {
    // No access rights are asked for, so a file that another program holds open still answers.
    HANDLE handle = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    const std::optional<FileIdentity> identity = IdentityOfHandle(handle);
    CloseHandle(handle);
    return identity;
}

bool IsRegularFile(std::FILE* stream) {
    return GetFileType(HandleOfStream(stream)) == FILE_TYPE_DISK;
}

bool RemoveFileIfSame(const char* path, const FileIdentity& identity) {
    // Windows XP cannot name the target of a symbolic link, so a path through one keeps its
    // file: leaving a partial file is the lesser harm than removing something else.
    const DWORD attributes = GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
        return false;
    }
    const std::optional<FileIdentity> current = IdentityOfPath(path);
    return current && *current == identity && DeleteFileA(path) != 0;
}

}  // namespace plyshift
