#pragma once

// How the launcher reads files on every host, and what it learns of them on a POSIX host.

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/direct_start_kind.h"

namespace pelldrake {

// The bytes of the regular file at path, at most maxBytes of them; none when it is missing, not
// a regular file or cannot be read. A FIFO or a device never holds the caller up.
std::optional<std::string> ReadRegularFile(
    const std::string& path, std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// On a POSIX host:

// Whether path is a folder (or a link to one).
bool IsHostFolder(const std::string& path);

// Existence, kind, execute permission and the first bytes of the file at path.
FileFacts InspectFile(const std::string& path);

// A regular file the user may execute and that is not a DOS or Windows program.
bool IsNativeExecutable(const std::string& path);

// Whether folder holds the launcher's INI file, named as the launcher names it and found
// regardless of case.
bool HoldsLauncherIni(const std::string& folder);

// The first of the candidates that IsNativeExecutable; none if there is none.
std::optional<std::string> FirstNativeExecutable(const std::vector<std::string>& candidates);

}  // namespace pelldrake
