#include "plyshift/file_identity.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <memory>

namespace plyshift {

namespace {

FileIdentity IdentityOf(const struct stat& status) {
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                        static_cast<std::uint64_t>(status.st_ino)};
}

}  // namespace

std::optional<FileIdentity> IdentityOfStream(std::FILE* stream) {
    struct stat status;
    if (fstat(fileno(stream), &status) != 0) {
        return std::nullopt;
    }
    return IdentityOf(status);
}

std::optional<FileIdentity> IdentityOfPath(const char* path) {
    struct stat status;
    if (stat(path, &status) != 0) {
        return std::nullopt;
    }
    return IdentityOf(status);
}

bool IsRegularFile(std::FILE* stream) {
    struct stat status;
    return fstat(fileno(stream), &status) == 0 && S_ISREG(status.st_mode);
}

bool RemoveFileIfSame(const char* path, const FileIdentity& identity) {
    // Unlinking the name as given would remove a symbolic link and keep the file written
    // through it; the resolved name is the file itself.
    std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path, nullptr), &std::free);
    if (!resolved) {
        return false;
    }
    struct stat status;
    if (lstat(resolved.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        IdentityOf(status) != identity) {
        return false;
    }
    return unlink(resolved.get()) == 0;
}

}  // namespace plyshift
