// The platform's file services on a POSIX host.
#include "core/host_file.h"
#include "core/host_path.h"
#include "ui/platform.h"

namespace pelldrake::ui::platform {

std::string ReadFileBytes(const std::string& path, std::size_t maxBytes) {
    // Named the Windows way and found regardless of case.
    return ReadRegularFile(ResolveHostPath(path), maxBytes).value_or("");
}

}  // namespace pelldrake::ui::platform
