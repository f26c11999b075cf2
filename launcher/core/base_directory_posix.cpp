/*
 * Reads and changes the process's current directory with getcwd and chdir.
 */
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "core/base_directory.h"

namespace pelldrake {

std::string CurrentDirectory() {
    std::vector<char> buffer(256);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        // ERANGE means the buffer was too small, so it doubles from 256 to 512 and on; other
        // errors end the search.
        if (errno != ERANGE) {
            return "";
        }
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

bool ChangeCurrentDirectory(const std::string& path) {
    return chdir(path.c_str()) == 0;
}

std::string ShortPathName(const std::string& path) {
    return path;
}

}  // namespace pelldrake
