#pragma once

// What every fuzz target shares: its input split into the values it needs, and the check that
// stops the run when a property fails. The same code serves libFuzzer and the replay of the
// corpus, so a finding replays exactly as it was found.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzing {

// Takes values off the front of a fuzzer's input, in the order a target asks for them. An
// exhausted input gives zeros, false and empty strings, so every input is a valid one and short
// inputs explore the simple cases first.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

    bool Empty() const { return position == size; }
    std::size_t Remaining() const { return size - position; }

    std::uint8_t Byte() { return position < size ? data[position++] : 0; }

    // An unsigned integer of sizeof(T) bytes, least significant byte first.
    template <typename T>
    T Integer() {
        T value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            value = static_cast<T>(value | static_cast<T>(static_cast<T>(Byte()) << (8 * i)));
        }
        return value;
    }

    // An integer in low..high, both included (low <= high), from as few bytes as the range needs.
    std::size_t IntegerIn(std::size_t low, std::size_t high) {
        const std::uint64_t span = static_cast<std::uint64_t>(high - low);
        std::uint64_t raw = 0;
        for (std::uint64_t covered = 0; covered < span; covered = covered << 8 | 0xFF) {
            raw = raw << 8 | Byte();
        }
        return low + static_cast<std::size_t>(span == UINT64_MAX ? raw : raw % (span + 1));
    }

    bool Bool() { return (Byte() & 1) != 0; }

    // A byte string of at most maxLength bytes: its length first (one byte, or two for a
    // maxLength over 255), then its bytes, fewer where the input ends.
    std::string Bytes(std::size_t maxLength) {
        const std::size_t wanted =
            maxLength > 0xFF ? Integer<std::uint16_t>() : static_cast<std::size_t>(Byte());
        const std::size_t length = std::min({wanted, maxLength, Remaining()});
        std::string bytes(reinterpret_cast<const char*>(data + position), length);
        position += length;
        return bytes;
    }

    // Everything not yet taken.
    std::string Rest() {
        std::string bytes(reinterpret_cast<const char*>(data + position), Remaining());
        position = size;
        return bytes;
    }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position = 0;
};

// Ends the run at once with what failed: libFuzzer keeps the input as a crash, the replay names
// the file.
[[noreturn]] inline void PropertyFailed(const char* file, int line, const char* condition,
                                        const std::string& detail) {
    std::fprintf(stderr, "%s:%d: property failed: %s\n  %s\n", file, line, condition,
                 detail.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace fuzzing

// FUZZ_CHECK(condition, detail): detail is a std::string built only when the check fails.
#define FUZZ_CHECK(condition, detail)                                          \
    do {                                                                       \
        if (!(condition)) {                                                    \
            ::fuzzing::PropertyFailed(__FILE__, __LINE__, #condition, detail); \
        }                                                                      \
    } while (false)
