#pragma once

// Writing the compilation's files so that nothing the publisher made is ever cut or lost: a
// reader meets the old file or the new one, never a part of either, and a failure leaves what
// was there as it was, with no temporary file behind.

#include <optional>
#include <string>

namespace pelldrake {

struct FileWrite {
    enum class Outcome {
        kWritten,      // in place, and the disk confirmed it
        kUnconfirmed,  // in place, but the disk did not confirm the folder's new entry: why
        kExists,       // WriteNewFile only: something stands at the path; it is left as it was
        kFailed,       // nothing changed: why
    };
    Outcome outcome = Outcome::kFailed;
    // A sentence part for the user, naming the file and the cause.
    std::string why;

    // Whether the new bytes are in place.
    bool InPlace() const { return outcome == Outcome::kWritten || outcome == Outcome::kUnconfirmed; }
};

// Replaces the file at path with bytes: a temporary file beside it, flushed to the disk, then
// renamed over it. The old file's mode and owner stay; where path is a symbolic link (dangling
// or not), the file it points to is written and the link stays.
FileWrite ReplaceFile(const std::string& path, const std::string& bytes);

// Writes bytes as a new file at path, where nothing stands there yet; never replaces anything.
FileWrite WriteNewFile(const std::string& path, const std::string& bytes);

// Makes the folder at path, where nothing stands yet; why it could not, else none.
std::optional<std::string> MakeFolder(const std::string& path);

}  // namespace pelldrake
