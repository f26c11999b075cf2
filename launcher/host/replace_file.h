#pragma once

#include <optional>
#include <string>

namespace pelldrake {

// Replaces the file at path with bytes so that a reader meets the old file or the new one, never
// a part of either: a temporary file beside it, flushed to the disk, then renamed over it. The
// old file's mode and owner stay; where path is a symbolic link, the file it points to is
// replaced and the link stays. Why it failed, in a sentence for the user; none when it worked.
// A failure leaves the old file as it was and no temporary file behind.
std::optional<std::string> ReplaceFile(const std::string& path, const std::string& bytes);

}  // namespace pelldrake
