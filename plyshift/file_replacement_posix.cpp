#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "plyshift/file_replacement.h"

namespace plyshift {

ResolvedPath Resolve(const char* path) {
    struct stat status;
    if (stat(path, &status) != 0) {
        // A link that leads nowhere is not nothing: writing through it makes the file it names,
        // and replacing it would turn the user's link into a file.
        const bool missing = errno == ENOENT;
        return {missing && lstat(path, &status) != 0 ? PathKind::Nothing : PathKind::Other, path};
    }
    if (!S_ISREG(status.st_mode)) {
        return {PathKind::Other, path};
    }
    // The new file goes beside the file itself, so that a link to it stays a link to it.
    std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path, nullptr), &std::free);
    if (!resolved) {
        return {PathKind::Other, path};
    }
    return {PathKind::RegularFile, resolved.get()};
}

std::FILE* CreateNewFile(const char* path, const char* permissionsOf) {
    // 0666 lets the umask decide, as for any new file the program writes.
    const int descriptor = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        return nullptr;
    }
    struct stat original;
    if (permissionsOf != nullptr && stat(permissionsOf, &original) == 0) {
        // Owner and group can only be kept where the system allows it (as root, or a group of
        // the user's own); otherwise the new file is the user's, as any file they create.
        if (fchown(descriptor, original.st_uid, original.st_gid) != 0) {
            errno = 0;
        }
        // The set-user-ID and set-group-ID bits are dropped, as writing to the file would drop
        // them.
        fchmod(descriptor, original.st_mode & 0777);
    }
    std::FILE* stream = fdopen(descriptor, "wb");
    if (stream == nullptr) {
        close(descriptor);
        unlink(path);
    }
    return stream;
}

bool MoveIntoPlace(const char* newFile, const char* path) {
    return std::rename(newFile, path) == 0;
}

}  // namespace plyshift
