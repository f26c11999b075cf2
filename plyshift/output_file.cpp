#include "plyshift/output_file.h"

#include <cerrno>

#include "plyshift/file_replacement.h"
#include "plyshift/transform.h"

namespace plyshift {

namespace {

// Names tried for the new file beside the output; another run writing the same output at the
// same time takes the next one.
constexpr int kNewFileNames = 100;

std::string NewFileName(const std::string& path, int attempt) {
    return path + ".plyshift-" + std::to_string(attempt);
}

// Opens path for appending and closes it again, writing nothing: that never truncates and
// creates a file only where there is none. Whether it could be opened, which for an existing
// file asks only whether it may be written, as writing it in place would ask.
bool AppendNothing(const char* path) {
    std::FILE* file = std::fopen(path, "ab");
    if (file == nullptr) {
        return false;
    }
    std::fclose(file);
    return true;
}

}  // namespace

OutputFile::~OutputFile() {
    Discard();
}

bool OutputFile::Create(const char* path) {
    const ResolvedPath output = Resolve(path);
    if (output.kind == PathKind::Other) {
        return CreateInPlace(path);
    }
    const bool replacing = output.kind == PathKind::RegularFile;
    if (replacing && !AppendNothing(output.path.c_str())) {
        return false;
    }
    // A folder where no new file can be made may still hold a file that can be written: that is
    // written in place, as it always could be.
    return CreateBeside(output.path, replacing) || CreateInPlace(path);
}

bool OutputFile::CreateBeside(const std::string& path, bool replacing) {
    for (int attempt = 0; attempt < kNewFileNames; ++attempt) {
        const std::string name = NewFileName(path, attempt);
        stream = Unbuffered(CreateNewFile(name.c_str(), replacing ? path.c_str() : nullptr));
        if (stream != nullptr) {
            writtenPath = name;
            finalPath = path;
            createdFile = IdentityOfStream(stream);
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

bool OutputFile::CreateInPlace(const char* path) {
    stream = Unbuffered(std::fopen(path, "wb"));
    if (stream == nullptr) {
        return false;
    }
    writtenPath = path;
    if (IsRegularFile(stream)) {
        createdFile = IdentityOfStream(stream);
    }
    return true;
}

bool OutputFile::Commit() {
    if (!Close()) {
        return false;
    }
    if (!finalPath.empty() && !MoveIntoPlace(writtenPath.c_str(), finalPath.c_str())) {
        return false;
    }
    createdFile.reset();
    return true;
}

bool OutputFile::Close() {
    if (stream == nullptr) {
        return false;
    }
    // A write error can stay hidden in the stream's buffer until the flush inside fclose, and
    // an error flag set by an earlier write must not be lost either.
    const bool written = std::fflush(stream) == 0 && !std::ferror(stream);
    const bool closed = std::fclose(stream) == 0;
    stream = nullptr;
    return written && closed;
}

void OutputFile::Discard() {
    Close();
    // The identity check keeps a file that replaced ours under the same name since Create.
    if (createdFile) {
        RemoveFileIfSame(writtenPath.c_str(), *createdFile);
        createdFile.reset();
    }
}

void CreateEmptyFileIfMissing(const char* path) {
    if (Resolve(path).kind != PathKind::Nothing) {
        return;
    }
    // A file made at path meanwhile keeps its content.
    AppendNothing(path);
}

}  // namespace plyshift
