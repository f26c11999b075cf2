#pragma once

#include <cstddef>
#include <cstdint>

namespace plyshift {

// How a run ends; the program's exit status is the value of the enumerator.
enum class Status : int {
    Done = 0,
    TooFewArguments = -1,
    ReferenceUnreadable = -2,
    InputUnreadable = -3,
    OutputUnwritable = -4,
    SumMismatch = -5,
    EmptyReference = -6,
};

// Build turns a target into a difference file, Restore turns a difference file back.
enum class Mode { Build, Restore };

// Build when the argument starts with '1', Restore for anything else (also for "").
Mode ParseMode(const char* argument);

// Size of the ByteSum field at the start of a difference file.
constexpr std::size_t kSumSize = 4;

// Adds count bytes, each as 0..255, to sumSoFar, modulo 2^32.
std::uint32_t ByteSum(const unsigned char* bytes, std::size_t count, std::uint32_t sumSoFar = 0);

// Writes sum least significant byte first, as a difference file stores it.
void EncodeSum(std::uint32_t sum, unsigned char out[kSumSize]);

// Reads a sum stored least significant byte first.
std::uint32_t DecodeSum(const unsigned char in[kSumSize]);

// Replaces every data[i] by (reference[i] - data[i]) mod 256; the buffers must not overlap.
// The same call undoes itself, so it serves building and restoring alike.
void Combine(unsigned char* data, const unsigned char* reference, std::size_t count);

// Combines count bytes of data with pattern as one endless repetition of its patternSize bytes,
// starting at pattern[phase] (phase < patternSize); returns the phase to go on from.
std::size_t CombineCyclic(unsigned char* data, std::size_t count, const unsigned char* pattern,
                          std::size_t patternSize, std::size_t phase);

// Fills buffer[patternSize, totalSize) by repeating its first patternSize bytes (patternSize > 0).
void RepeatPattern(unsigned char* buffer, std::size_t patternSize, std::size_t totalSize);

}  // namespace plyshift
