#include "plyshift/plyshift.h"

#include <algorithm>
#include <cstring>

namespace plyshift {

Mode ParseMode(const char* argument) {
    return argument[0] == '1' ? Mode::Build : Mode::Restore;
}

// The loops below are the whole cost of a run besides the copies in and out of the C library;
// this file is compiled for speed (see CMakeLists.txt) so that GCC vectorises them.
std::uint32_t ByteSum(const unsigned char* bytes, std::size_t count, std::uint32_t sumSoFar) {
    // Unsigned arithmetic wraps modulo 2^32 in every lane, so summing lanes separately and
    // adding them up at the end gives the same result as the one-byte-at-a-time sum.
    std::uint32_t sum = sumSoFar;
    for (std::size_t i = 0; i < count; ++i) {
        sum += bytes[i];
    }
    return sum;
}

void EncodeSum(std::uint32_t sum, unsigned char out[kSumSize]) {
    for (std::size_t i = 0; i < kSumSize; ++i) {
        out[i] = static_cast<unsigned char>(sum >> (8 * i));
    }
}

std::uint32_t DecodeSum(const unsigned char in[kSumSize]) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < kSumSize; ++i) {
        sum |= static_cast<std::uint32_t>(in[i]) << (8 * i);
    }
    return sum;
}

// __restrict promises what the callers guarantee (two distinct buffers); without it GCC adds a
// run-time overlap check and a scalar fallback loop.
void Combine(unsigned char* __restrict data, const unsigned char* __restrict reference,
             std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        data[i] = static_cast<unsigned char>(reference[i] - data[i]);
    }
}

std::size_t CombineCyclic(unsigned char* data, std::size_t count, const unsigned char* pattern,
                          std::size_t patternSize, std::size_t phase) {
    while (count > 0) {
        const std::size_t piece = std::min(count, patternSize - phase);
        Combine(data, pattern + phase, piece);
        data += piece;
        count -= piece;
        phase = phase + piece == patternSize ? 0 : phase + piece;
    }
    return phase;
}

void RepeatPattern(unsigned char* buffer, std::size_t patternSize, std::size_t totalSize) {
    // Doubling the filled part keeps its length a multiple of the pattern until the last copy,
    // so every copy starts in phase; a 3-byte pattern fills a block in about twenty copies.
    std::size_t filled = std::min(patternSize, totalSize);
    while (filled < totalSize) {
        const std::size_t chunk = std::min(filled, totalSize - filled);
        std::memcpy(buffer + filled, buffer, chunk);
        filled += chunk;
    }
}

}  // namespace plyshift
