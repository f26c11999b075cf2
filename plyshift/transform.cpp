/*
 * Sums up the reference, checks a stored sum against it and writes the built or restored output.
 * SummarizeReference reads the reference to its end, and Transform needs that summary and rewinds
 * before it reads again. For a restore, CheckStoredSum takes the sum off the front of the input.
 */
#include "plyshift/transform.h"

#include "plyshift/block_filler.h"
#include "plyshift/read_ahead.h"

namespace plyshift {

// setvbuf has to come before any other operation on the stream.
std::FILE* Unbuffered(std::FILE* stream) {
    if (stream != nullptr) {
        std::setvbuf(stream, nullptr, _IONBF, 0);
    }
    return stream;
}

Status CheckStoredSum(std::FILE* input, std::uint32_t sum) {
    unsigned char stored[kSumSize];
    if (std::fread(stored, 1, kSumSize, input) != kSumSize) {
        // An input too short to hold the sum cannot have been made with this reference either.
        return std::ferror(input) ? Status::InputUnreadable : Status::SumMismatch;
    }
    return DecodeSum(stored) == sum ? Status::Done : Status::SumMismatch;
}

Status SummarizeReference(std::FILE* reference, std::size_t blockSize, ReferenceSummary* summary) {
    const Buffer block = NewBuffer(blockSize);
    ReferenceSummary found;
    std::size_t got = 0;
    // A short read ends the loop at the end of the file or on an error, which ferror tells apart.
    // A size that is an exact multiple of blockSize costs one more read, of 0 bytes.
    do {
        got = std::fread(block.get(), 1, blockSize, reference);
        found.sum = ByteSum(block.get(), got, found.sum);
        found.size += got;
    } while (got == blockSize);
    if (std::ferror(reference)) {
        return Status::ReferenceUnreadable;
    }
    *summary = found;
    return found.size == 0 ? Status::EmptyReference : Status::Done;
}

Pipeline FastestPipeline() {
    return ReadAheadPays() ? Pipeline::ReadAhead : Pipeline::InTurn;
}

Status Transform(Mode mode, std::FILE* reference, const ReferenceSummary& summary, std::FILE* input,
                 std::FILE* output, std::size_t blockSize, Pipeline pipeline) {
    // An empty reference has no byte to combine with; the byte-at-a-time rule would rewind it
    // for ever.
    if (summary.size == 0) {
        return Status::EmptyReference;
    }
    std::rewind(reference);
    ReferenceCursor cursor;
    const Status started =
        cursor.Start(reference, summary.size, blockSize, kHeldReferenceBlocks * blockSize);
    if (started != Status::Done) {
        return started;
    }
    unsigned char stored[kSumSize];
    EncodeSum(summary.sum, stored);
    // The filler is given the sum as a prefix of kSumSize bytes when building and of none when
    // restoring.
    BlockFiller filler(cursor, input, blockSize, stored, mode == Mode::Build ? kSumSize : 0);
    return pipeline == Pipeline::ReadAhead ? WriteWithReadAhead(filler, output)
                                           : WriteInTurn(filler, output);
}

}  // namespace plyshift
