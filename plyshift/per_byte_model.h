#pragma once

#include <string>

#include "plyshift/plyshift.h"

namespace plyshift::test {

// What a run of the tool gives for in-memory files.
struct ModelResult {
    Status status;
    std::string output;
};

// The tool's rule taken literally, one byte at a time: a reference cursor that starts again at
// the first byte whenever the reference is exhausted. The fast transform must match it exactly.
inline ModelResult PerByteModel(Mode mode, const std::string& reference, const std::string& input) {
    if (reference.empty()) {
        return {Status::EmptyReference, ""};
    }
    std::uint32_t sum = 0;
    for (const char byte : reference) {
        sum += static_cast<unsigned char>(byte);
    }
    std::string output;
    std::size_t inputPos = 0;
    if (mode == Mode::Build) {
        for (int shift = 0; shift < 32; shift += 8) {
            output.push_back(static_cast<char>((sum >> shift) & 0xFF));
        }
    } else {
        std::uint32_t stored = 0;
        for (int shift = 0; shift < 32 && inputPos < input.size(); shift += 8) {
            stored |= static_cast<std::uint32_t>(static_cast<unsigned char>(input[inputPos++]))
                      << shift;
        }
        if (inputPos < 4 || stored != sum) {
            return {Status::SumMismatch, ""};
        }
    }
    std::size_t referencePos = 0;
    for (;;) {
        if (referencePos == reference.size()) {
            referencePos = 0;
            continue;
        }
        const unsigned char a = static_cast<unsigned char>(reference[referencePos++]);
        if (inputPos == input.size()) {
            break;
        }
        const unsigned char b = static_cast<unsigned char>(input[inputPos++]);
        output.push_back(static_cast<char>(static_cast<unsigned char>(a - b)));
    }
    return {Status::Done, output};
}

}  // namespace plyshift::test
