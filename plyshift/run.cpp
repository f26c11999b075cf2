#include "plyshift/run.h"

#include <cstdio>
#include <memory>

#include "plyshift/file_identity.h"
#include "plyshift/output_file.h"
#include "plyshift/transform.h"

namespace plyshift {

namespace {

struct StreamCloser {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using InputStream = std::unique_ptr<std::FILE, StreamCloser>;

// An output that is one of the inputs under any name (a link, another spelling) would replace
// the file it was made from, or, written in place, destroy it before a byte of it was read.
bool NamesOpenFile(const char* path, std::FILE* stream) {
    const std::optional<FileIdentity> named = IdentityOfPath(path);
    const std::optional<FileIdentity> open = IdentityOfStream(stream);
    return named && open && *named == *open;
}

}  // namespace

Status Run(int argc, const char* const* argv, std::size_t blockSize) {
    if (argc < 5) {
        return Status::TooFewArguments;
    }
    const Mode mode = ParseMode(argv[1]);
    const char* outputPath = argv[4];

    InputStream reference(Unbuffered(std::fopen(argv[2], "rb")));
    if (!reference) {
        return Status::ReferenceUnreadable;
    }
    InputStream input(Unbuffered(std::fopen(argv[3], "rb")));
    if (!input) {
        return Status::InputUnreadable;
    }

    // The reference is summed before the output is touched: an empty or unreadable reference
    // then ends the run with the output path as it was, like an input that cannot be opened.
    ReferenceSummary summary;
    const Status summarized = SummarizeReference(reference.get(), blockSize, &summary);
    if (summarized != Status::Done) {
        return summarized;
    }
    if (NamesOpenFile(outputPath, reference.get()) || NamesOpenFile(outputPath, input.get())) {
        return Status::OutputUnwritable;
    }

    // A refused restore must not cost the file it was to replace, so the stored sum is checked
    // before the output is touched; where nothing was there, the empty output users of the tool
    // know is left behind.
    if (mode == Mode::Restore) {
        const Status check = CheckStoredSum(input.get(), summary.sum);
        if (check == Status::SumMismatch) {
            CreateEmptyFileIfMissing(outputPath);
        }
        if (check != Status::Done) {
            return check;
        }
    }

    OutputFile output;
    if (!output.Create(outputPath)) {
        return Status::OutputUnwritable;
    }
    const Status transformed =
        Transform(mode, reference.get(), summary, input.get(), output.Stream(), blockSize);
    if (transformed != Status::Done) {
        return transformed;
    }
    return output.Commit() ? Status::Done : Status::OutputUnwritable;
}

}  // namespace plyshift
