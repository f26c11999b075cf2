#include "plyshift/transform.h"

#include <memory>

namespace plyshift {

namespace {

using Buffer = std::unique_ptr<unsigned char[]>;

// Every byte of a buffer is read into before it is used: zeroing it first would be one more
// pass over memory per buffer.
Buffer NewBuffer(std::size_t size) {
    return Buffer(new unsigned char[size]);
}

// Fills count bytes of buffer from reference, starting again at its first byte whenever its end
// is reached, exactly as the byte-at-a-time rule walks it.
Status ReadCyclic(std::FILE* reference, unsigned char* buffer, std::size_t count) {
    std::size_t filled = 0;
    // A pass that yields nothing right after a rewind would spin forever: the file has been
    // emptied since it was summed, or it cannot be rewound at all (a pipe).
    bool freshPass = false;
    for (;;) {
        const std::size_t got = std::fread(buffer + filled, 1, count - filled, reference);
        filled += got;
        if (filled == count) {
            return Status::Done;
        }
        if (std::ferror(reference)) {
            return Status::ReferenceUnreadable;
        }
        if (got == 0 && freshPass) {
            return Status::ReferenceUnreadable;
        }
        std::rewind(reference);
        freshPass = true;
    }
}

// Reads up to one block of input; false on a read error. Fewer bytes than a block mean its end.
bool ReadBlock(std::FILE* input, unsigned char* block, std::size_t blockSize, std::size_t* got) {
    *got = std::fread(block, 1, blockSize, input);
    return *got == blockSize || !std::ferror(input);
}

// A short reference is read once and repeated to blockSize + size - 1 bytes, so that a window of
// any block length can start at any phase of it: a 3-byte reference then costs no more per byte
// than a long one, and none is read from the file again.
Status CombineWithShortReference(std::FILE* reference, std::size_t referenceSize, std::FILE* input,
                                 std::FILE* output, std::size_t blockSize) {
    const std::size_t repeatedSize = blockSize + referenceSize - 1;
    const Buffer repeated = NewBuffer(repeatedSize);
    if (std::fread(repeated.get(), 1, referenceSize, reference) != referenceSize) {
        return Status::ReferenceUnreadable;
    }
    RepeatPattern(repeated.get(), referenceSize, repeatedSize);

    const Buffer block = NewBuffer(blockSize);
    std::size_t phase = 0;
    for (;;) {
        std::size_t got = 0;
        if (!ReadBlock(input, block.get(), blockSize, &got)) {
            return Status::InputUnreadable;
        }
        Combine(block.get(), repeated.get() + phase, got);
        if (std::fwrite(block.get(), 1, got, output) != got) {
            return Status::OutputUnwritable;
        }
        if (got < blockSize) {
            return Status::Done;
        }
        phase = (phase + got) % referenceSize;
    }
}

// A longer reference is streamed alongside the input, one block each, so memory stays the same
// for any file size.
Status CombineWithLongReference(std::FILE* reference, std::FILE* input, std::FILE* output,
                                std::size_t blockSize) {
    const Buffer block = NewBuffer(blockSize);
    const Buffer referenceBlock = NewBuffer(blockSize);
    for (;;) {
        std::size_t got = 0;
        if (!ReadBlock(input, block.get(), blockSize, &got)) {
            return Status::InputUnreadable;
        }
        if (got == 0) {
            return Status::Done;
        }
        const Status read = ReadCyclic(reference, referenceBlock.get(), got);
        if (read != Status::Done) {
            return read;
        }
        Combine(block.get(), referenceBlock.get(), got);
        if (std::fwrite(block.get(), 1, got, output) != got) {
            return Status::OutputUnwritable;
        }
        if (got < blockSize) {
            return Status::Done;
        }
    }
}

}  // namespace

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

Status Transform(Mode mode, std::FILE* reference, const ReferenceSummary& summary, std::FILE* input,
                 std::FILE* output, std::size_t blockSize) {
    // An empty reference has no byte to combine with; the byte-at-a-time rule would rewind it
    // for ever.
    if (summary.size == 0) {
        return Status::EmptyReference;
    }
    if (mode == Mode::Build) {
        unsigned char stored[kSumSize];
        EncodeSum(summary.sum, stored);
        if (std::fwrite(stored, 1, kSumSize, output) != kSumSize) {
            return Status::OutputUnwritable;
        }
    }

    std::rewind(reference);
    // Streaming costs a second copy out of the system per byte (the reference's), which holding
    // the reference saves; up to a few blocks it is worth the memory.
    if (summary.size <= kHeldReferenceBlocks * blockSize) {
        return CombineWithShortReference(reference, static_cast<std::size_t>(summary.size), input,
                                         output, blockSize);
    }
    return CombineWithLongReference(reference, input, output, blockSize);
}

}  // namespace plyshift
