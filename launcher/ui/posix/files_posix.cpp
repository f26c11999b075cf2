// The platform's file services on a POSIX host.
#include "core/base_directory.h"
#include "core/host_file.h"
#include "core/host_path.h"
#include "ui/platform.h"

namespace pelldrake::ui::platform {

std::string CurrentDirectory() {
    return pelldrake::CurrentDirectory();
}

std::string ReadFileBytes(const std::string& path, std::size_t maxBytes) {
    // Named the Windows way and found regardless of case.
    return ReadRegularFile(ResolveHostPath(path), maxBytes).value_or("");
}

std::string ShortPathName(const std::string& path) {
    return pelldrake::ShortPathName(path);
}

}  // namespace pelldrake::ui::platform
