#pragma once

// Writing to a file descriptor on a POSIX host.

#include <cstddef>

namespace pelldrake {

// Writes all size bytes to fd, written again where a signal cut a write short; false when fd
// took fewer. Async-signal-safe, so a child between fork and exec may use it.
bool WriteAll(int fd, const void* data, std::size_t size);

}  // namespace pelldrake
