/*
 * Reads and changes the process's current directory through POSIX calls, turning a refusal into a
 * reason plus the system's error text.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "host/base_directory.h"

namespace pelldrake {

std::string CurrentDirectory() {
    std::vector<char> buffer(256);
    // ERANGE means the path did not fit, so the buffer doubles: 256, 512, 1024.
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) {
            return "";
        }
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

std::optional<FolderRefusal> EnterFolder(const std::string& folder) {
    struct stat info;
    // stat follows links, so a link to a folder is accepted.
    if (stat(folder.c_str(), &info) != 0) {
        return FolderRefusal{FolderRefusal::Reason::Missing, std::strerror(errno)};
    }
    if (!S_ISDIR(info.st_mode)) {
        return FolderRefusal{FolderRefusal::Reason::NotAFolder, std::strerror(ENOTDIR)};
    }
    if (chdir(folder.c_str()) != 0) {
        return FolderRefusal{FolderRefusal::Reason::CannotEnter, std::strerror(errno)};
    }
    return std::nullopt;
}

std::string ShortPathName(const std::string& path) {
    return path;
}

}  // namespace pelldrake
