/*
 * Repeats write() until the whole buffer is taken, moving past whatever each call accepted; a size
 * of 0 succeeds without a call.
 */
#include "host/write_all_posix.h"

#include <unistd.h>

#include <cerrno>

namespace pelldrake {

bool WriteAll(int fd, const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = write(fd, bytes, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // Zero ends the loop too, since repeating it might make no progress.
        if (written <= 0) {
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace pelldrake
