#include "plyshift/block_filler.h"

#include <cstring>

namespace plyshift {

namespace {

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

}  // namespace

Buffer NewBuffer(std::size_t size) {
    return Buffer(new unsigned char[size]);
}

Status ReferenceCursor::Start(std::FILE* file, std::uint64_t size, std::size_t blockSize,
                              std::size_t heldSize) {
    reference = file;
    if (size > heldSize) {
        pattern = NewBuffer(blockSize);
        return Status::Done;
    }
    // Repeated to at least a block, so that a short reference is not combined in tiny pieces.
    const auto held = static_cast<std::size_t>(size);
    patternSize = held * ((blockSize + held - 1) / held);
    pattern = NewBuffer(patternSize);
    if (std::fread(pattern.get(), 1, held, reference) != held) {
        return Status::ReferenceUnreadable;
    }
    RepeatPattern(pattern.get(), held, patternSize);
    return Status::Done;
}

Status ReferenceCursor::CombineInto(unsigned char* data, std::size_t count) {
    if (patternSize > 0) {
        phase = CombineCyclic(data, count, pattern.get(), patternSize, phase);
        return Status::Done;
    }
    const Status read = ReadCyclic(reference, pattern.get(), count);
    if (read == Status::Done) {
        Combine(data, pattern.get(), count);
    }
    return read;
}

FilledBlock BlockFiller::Fill(unsigned char* data) {
    const std::size_t start = headSize;
    if (headSize > 0) {
        std::memcpy(data, head, headSize);
        headSize = 0;
    }
    // Fewer bytes than asked for mean the input's end, unless a read failed.
    const std::size_t wanted = blockSize - start;
    const std::size_t got = std::fread(data + start, 1, wanted, input);
    if (got < wanted && std::ferror(input)) {
        return {0, true, Status::InputUnreadable};
    }
    const Status combined = reference.CombineInto(data + start, got);
    if (combined != Status::Done) {
        return {0, true, combined};
    }
    return {start + got, got < wanted, Status::Done};
}

std::optional<Status> WriteBlock(const unsigned char* data, const FilledBlock& block,
                                 std::FILE* output) {
    if (block.status != Status::Done) {
        return block.status;
    }
    if (std::fwrite(data, 1, block.size, output) != block.size) {
        return Status::OutputUnwritable;
    }
    if (block.last) {
        return Status::Done;
    }
    return std::nullopt;
}

Status WriteInTurn(BlockFiller& filler, std::FILE* output) {
    const Buffer data = NewBuffer(filler.BlockSize());
    for (;;) {
        const FilledBlock block = filler.Fill(data.get());
        if (const std::optional<Status> end = WriteBlock(data.get(), block, output)) {
            return *end;
        }
    }
}

}  // namespace plyshift
