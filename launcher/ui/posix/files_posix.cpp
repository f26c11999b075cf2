// The platform's file services on a POSIX host.
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "core/host_file.h"
#include "core/host_path.h"
#include "ui/platform.h"

namespace pelldrake::ui::platform {

std::string CurrentDirectory() {
    std::vector<char> buffer(256);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) {
            return "";
        }
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

std::string ReadFileBytes(const std::string& path, std::size_t maxBytes) {
    // Named the Windows way and found regardless of case.
    return ReadRegularFile(ResolveHostPath(path), maxBytes).value_or("");
}

std::string ShortPathName(const std::string& path) {
    // POSIX file systems have no 8.3 names.
    return path;
}

}  // namespace pelldrake::ui::platform
