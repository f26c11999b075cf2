#include "plyshift/output_file.h"

namespace plyshift {

OutputFile::~OutputFile() {
    if (stream != nullptr) {
        std::fclose(stream);
    }
}

bool OutputFile::Create(const char* outputPath) {
    stream = std::fopen(outputPath, "wb");
    if (stream == nullptr) {
        return false;
    }
    path = outputPath;
    if (IsRegularFile(stream)) {
        createdFile = IdentityOfStream(stream);
    }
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
        RemoveFileIfSame(path.c_str(), *createdFile);
        createdFile.reset();
    }
}

}  // namespace plyshift
