#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include "plyshift/file_replacement.h"

namespace plyshift {

ResolvedPath Resolve(const char* path) {
    // Windows XP cannot name the file a symbolic link leads to, so a link is written through
    // rather than replaced by a file.
    const DWORD attributes = GetFileAttributesA(path);
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
        return {PathKind::Other, path};
    }
    // Devices such as NUL or COM1 have no attributes of their own but open like files.
    HANDLE handle = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return {GetLastError() == ERROR_FILE_NOT_FOUND ? PathKind::Nothing : PathKind::Other, path};
    }
    const bool onDisk = GetFileType(handle) == FILE_TYPE_DISK;
    CloseHandle(handle);
    return {onDisk ? PathKind::RegularFile : PathKind::Other, path};
}

std::FILE* CreateNewFile(const char* path, const char* /*permissionsOf*/) {
    // The replaced file's attributes and access rights are carried over by MoveIntoPlace.
    const int descriptor =
        _open(path, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (descriptor < 0) {
        return nullptr;
    }
    std::FILE* stream = _fdopen(descriptor, "wb");
    if (stream == nullptr) {
        _close(descriptor);
        DeleteFileA(path);
    }
    return stream;
}

bool MoveIntoPlace(const char* newFile, const char* path) {
    // ReplaceFileA keeps the replaced file's attributes, access rights and creation time; it
    // fails where there is no file to replace, or where it removed the old file but could not
    // rename the new one, and in both cases the move finishes the job.
    return ReplaceFileA(path, newFile, nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                        nullptr) != 0 ||
           MoveFileExA(newFile, path, MOVEFILE_REPLACE_EXISTING) != 0;
}

}  // namespace plyshift
