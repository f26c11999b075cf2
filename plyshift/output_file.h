#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "plyshift/file_identity.h"

namespace plyshift {

// The output of a run: created or truncated for binary writing, and taken away again when the
// run fails, so that no incomplete file is left looking like a finished one.
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // Closes the file if it is still open; keeps it.
    ~OutputFile();

    // Creates or truncates path; false if it cannot be opened for writing.
    bool Create(const char* path);

    // The stream to write to; null before Create.
    std::FILE* Stream() const { return stream; }

    // Flushes and closes; false if the close or any earlier write failed.
    bool Close();

    // Closes and removes the file, if it is a regular file that Create made or truncated.
    void Discard();

private:
    std::FILE* stream = nullptr;
    std::string path;
    // Set only for a regular file: a device or a pipe named as output is never removed.
    std::optional<FileIdentity> createdFile;
};

}  // namespace plyshift
