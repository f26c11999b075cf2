#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "plyshift/file_identity.h"

namespace plyshift {

// The output of a run. A regular file, or a name where there is none yet, is written as a new
// file beside it that takes its place only when the run succeeds: a failed run leaves the path
// as it was. A device or a pipe is written to directly.
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // Takes back what Create made unless Commit put it in place.
    ~OutputFile();

    // Opens the output for path; false if it cannot be written.
    bool Create(const char* path);

    // The stream to write to; null before Create.
    std::FILE* Stream() const { return stream; }

    // Flushes, closes and puts the output in its place; false if any write, the close or the
    // move failed.
    bool Commit();

private:
    bool CreateBeside(const std::string& path, bool replacing);
    bool CreateInPlace(const char* path);
    bool Close();
    void Discard();

    std::FILE* stream = nullptr;
    // The file the stream writes.
    std::string writtenPath;
    // Where Commit moves the written file; empty when it is written in place.
    std::string finalPath;
    // Set only for a regular file, which a failed run removes: a device or a pipe never is.
    std::optional<FileIdentity> createdFile;
};

// Where path names nothing, leaves an empty file there; anything at path stays as it was.
void CreateEmptyFileIfMissing(const char* path);

}  // namespace plyshift
