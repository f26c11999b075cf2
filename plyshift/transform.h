#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "plyshift/plyshift.h"

namespace plyshift {

// Bytes moved per read, combine and write in a normal run; every blockSize below must be larger
// than kSumSize, which the first block of a difference file carries besides its data. A quarter
// of a megabyte keeps the read and write calls few while a block stays in the processor's cache
// from its read to its write; smaller and larger blocks measured slower (plyshift/bench).
constexpr std::size_t kDefaultBlockSize = 256 * 1024;

// A reference of up to this many blocks (1 MiB) is held in memory; a longer one is streamed.
constexpr std::size_t kHeldReferenceBlocks = 4;

// How a run moves its blocks: each filled and then written, or with the next ones filled on a
// second thread while one is written.
enum class Pipeline { InTurn, ReadAhead };

// ReadAhead where it pays (see ReadAheadPays), else InTurn.
Pipeline FastestPipeline();

// Makes stream pass every read and write straight to the system, so that each block the
// transform moves is one system call and no copy through the stream's own buffer; returns
// stream. To be called before any other use of it; a null stream stays null.
std::FILE* Unbuffered(std::FILE* stream);

// What one pass over the reference file found.
struct ReferenceSummary {
    std::uint32_t sum = 0;
    std::uint64_t size = 0;
};

// Reads reference from its current position to its end into summary; ReferenceUnreadable on a
// read error, EmptyReference when it holds no byte, else Done.
Status SummarizeReference(std::FILE* reference, std::size_t blockSize, ReferenceSummary* summary);

// Reads the sum stored at the start of a difference file and compares it with sum: Done when
// they match, SumMismatch when they differ or input is too short to hold one, InputUnreadable on
// a read error.
Status CheckStoredSum(std::FILE* input, std::uint32_t sum);

// Writes the difference file (Build) or the restored target (Restore) of input to output, using
// reference from its start; summary is what SummarizeReference found for it. In Restore, input
// stands past its stored sum, which CheckStoredSum has read. Returns the status of the first
// fault; the caller closes output.
Status Transform(Mode mode, std::FILE* reference, const ReferenceSummary& summary, std::FILE* input,
                 std::FILE* output, std::size_t blockSize = kDefaultBlockSize,
                 Pipeline pipeline = FastestPipeline());

}  // namespace plyshift
