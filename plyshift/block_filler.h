#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>

#include "plyshift/plyshift.h"

namespace plyshift {

using Buffer = std::unique_ptr<unsigned char[]>;

// A buffer for size bytes, left uninitialised: every byte is read into before it is used, and
// zeroing it first would be one more pass over memory.
Buffer NewBuffer(std::size_t size);

// The reference's bytes in the order the byte-at-a-time rule walks them, block after block.
class ReferenceCursor {
public:
    // Starts at the current position of reference, which holds size bytes. A reference of up to
    // heldSize bytes is read once and held, which saves reading it again for every block;
    // a longer one is read alongside the input, so that memory stays the same for any file.
    Status Start(std::FILE* reference, std::uint64_t size, std::size_t blockSize,
                 std::size_t heldSize);

    // Combines the next count bytes of the reference into data (count <= blockSize).
    Status CombineInto(unsigned char* data, std::size_t count);

private:
    std::FILE* reference = nullptr;
    // The held reference repeated to patternSize bytes, or, with patternSize 0, the buffer a
    // streamed one is read into.
    Buffer pattern;
    std::size_t patternSize = 0;
    std::size_t phase = 0;
};

// One block of the output, as the filler left it.
struct FilledBlock {
    std::size_t size = 0;
    // Nothing follows: the input has ended, or a fault (status) stopped the run.
    bool last = true;
    Status status = Status::Done;
};

// Fills the blocks of the output one after the other, each read from the input and combined
// with the reference. The first block carries the head (the sum, in Build) before the input's
// first bytes, so that every write starts at a multiple of the block size: a file system takes
// whole pages faster than pages it must join to the previous write, while reads do not care.
class BlockFiller {
public:
    // head must be shorter than blockSize and outlive the filler.
    BlockFiller(ReferenceCursor& reference, std::FILE* input, std::size_t blockSize,
                const unsigned char* head, std::size_t headSize)
        : reference(reference),
          input(input),
          blockSize(blockSize),
          head(head),
          headSize(headSize) {}

    std::size_t BlockSize() const { return blockSize; }

    // Fills data, which has room for a block, with the next block.
    FilledBlock Fill(unsigned char* data);

private:
    ReferenceCursor& reference;
    std::FILE* input;
    std::size_t blockSize;
    const unsigned char* head;
    std::size_t headSize;
};

// Writes a block the filler left in data to output. The run's status once it is over, because
// this was the last block or because a fault stopped it; nothing while more blocks follow.
std::optional<Status> WriteBlock(const unsigned char* data, const FilledBlock& block,
                                 std::FILE* output);

// Writes the blocks filler fills to output, each as soon as it is filled; returns the status of
// the first fault.
Status WriteInTurn(BlockFiller& filler, std::FILE* output);

}  // namespace plyshift
