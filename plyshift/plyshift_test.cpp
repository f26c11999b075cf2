/*
 * Checks the byte routines against results written out in tables or worked out one byte at a time
 * from the rule itself. Parsing, summing, encoding and repeating use tables, where a new edge case
 * is one more row. The two combining routines run on generated bytes, and their expected values
 * are recomputed per byte with plain indexing. Each test builds its own buffers, so the order they
 * run in does not matter.
 */
#include "plyshift/plyshift.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plyshift/test_files.h"

namespace plyshift {
namespace {

// Gives a view, not a copy: the pointer holds only while the string lives and is not resized.
const unsigned char* Bytes(const std::string& s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

// Only the first character counts, so a leading space or zero gives Restore; for "" that character
// is the terminating null.
TEST(ParseModeTest, OnlyALeadingOneSelectsBuild) {
    struct Case {
        const char* argument;
        Mode expected;
    };
    const Case cases[] = {
        {"1", Mode::Build},   {"1xyz", Mode::Build}, {"10", Mode::Build},
        {"2", Mode::Restore}, {"a", Mode::Restore},  {"0", Mode::Restore},
        {"", Mode::Restore},  {" 1", Mode::Restore}, {"01", Mode::Restore},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseMode(c.argument), c.expected) << '"' << c.argument << '"';
    }
}

TEST(ByteSumTest, AddsUnsignedBytesModulo2To32) {
    struct Case {
        std::string bytes;
        std::uint32_t sumSoFar;
        std::uint32_t expected;
    };
    // "abc" is 97 + 98 + 99 = 294, or 0x126. The rows with a starting sum cross 2^32: 0xFFFFFF80 +
    // 0xFF leaves 0x7F.
    const Case cases[] = {
        {"", 0, 0},
        {"abc", 0, 0x126},
        {"ab", 0, 0xC3},
        {"\xFF\x80", 0, 0x17F},  // bytes count as 0..255, never negative
        {"\x01", 0xFFFFFFFFu, 0},
        {"\xFF", 0xFFFFFF80u, 0x7F},
        // 16843010 * 255 = 2^32 + 254: the wrap must also hold when the sum runs in lanes.
        {std::string(16843010, '\xFF'), 0, 254},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ByteSum(Bytes(c.bytes), c.bytes.size(), c.sumSoFar), c.expected)
            << "size " << c.bytes.size();
    }
}

// The second call continues from the first one's sum, so data can be summed in pieces. Splits at 0
// and 1000 leave one piece empty.
TEST(ByteSumTest, SplitsAnywhereWithTheSameResult) {
    const std::string bytes = test::RandomBytes(1000, 7);
    const std::uint32_t whole = ByteSum(Bytes(bytes), bytes.size());
    for (std::size_t split : {0u, 1u, 15u, 16u, 17u, 999u, 1000u}) {
        const std::uint32_t first = ByteSum(Bytes(bytes), split);
        EXPECT_EQ(ByteSum(Bytes(bytes) + split, bytes.size() - split, first), whole) << split;
    }
}

TEST(SumEncodingTest, LeastSignificantByteFirst) {
    struct Case {
        std::uint32_t sum;
        std::string stored;
    };
    // 0x04030201 has four different bytes, so a swap of any two would show.
    const Case cases[] = {
        {0x126, test::Hex("26 01 00 00")},
        {0xC3, test::Hex("C3 00 00 00")},
        {0x04030201, test::Hex("01 02 03 04")},
        {0xFFFFFFFFu, test::Hex("FF FF FF FF")},
    };
    for (const Case& c : cases) {
        unsigned char stored[kSumSize];
        EncodeSum(c.sum, stored);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(stored), kSumSize), c.stored);
        EXPECT_EQ(DecodeSum(Bytes(c.stored)), c.sum);
    }
}

// Every length up to a few vector widths, at misaligned starts, so the vector body, its
// remainder and a buffer start off any boundary are all checked.
TEST(CombineTest, SubtractsFromTheReferenceAndUndoesItself) {
    const std::string reference = test::RandomBytes(200, 1);
    const std::string original = test::RandomBytes(200, 2);
    for (std::size_t offset : {0u, 1u, 3u}) {
        // The largest range ends at byte 133 of 200, which leaves untouched bytes behind it to
        // compare.
        for (std::size_t count = 0; count <= 130; ++count) {
            std::vector<unsigned char> data(original.begin(), original.end());
            Combine(data.data() + offset, Bytes(reference) + offset, count);
            // Goes over the whole buffer, not just the combined range, so that a write before or
            // after it is caught too.
            for (std::size_t i = 0; i < data.size(); ++i) {
                const bool inside = i >= offset && i < offset + count;
                const auto expected =
                    static_cast<unsigned char>(inside ? static_cast<unsigned char>(reference[i]) -
                                                            static_cast<unsigned char>(original[i])
                                                      : static_cast<unsigned char>(original[i]));
                ASSERT_EQ(data[i], expected) << "offset " << offset << " count " << count;
            }
            // Undoing works because r - (r - d) = d modulo 256: with r = 5 and d = 10 the first
            // call stores 251, and the second gives 10 again.
            Combine(data.data() + offset, Bytes(reference) + offset, count);
            ASSERT_EQ(std::string(data.begin(), data.end()), original);
        }
    }
}

// Pieces end where the pattern does: at its last byte, before it, across several passes, and
// with a count that ends on the pattern's end.
TEST(CombineCyclicTest, WalksThePatternAsAnEndlessRepetition) {
    struct Case {
        std::size_t patternSize;
        std::size_t phase;
        std::size_t count;
    };
    // Phase 6 of 7 with 8 bytes splits into pieces of 1 and 7 and ends at phase 0. Phase 5 of 64
    // with 300 bytes takes 59, three times 64, then 49, and ends at 49.
    const Case cases[] = {
        {1, 0, 5},  {3, 0, 0},   {3, 2, 1},   {3, 2, 2},    {3, 1, 100},     {7, 6, 8},
        {7, 0, 14}, {64, 63, 1}, {64, 5, 59}, {64, 5, 300}, {200, 199, 401},
    };
    // 200 and 401 are the largest patternSize and count in the table; a bigger case needs longer
    // strings here.
    const std::string pattern = test::RandomBytes(200, 3);
    const std::string original = test::RandomBytes(401, 4);
    for (const Case& c : cases) {
        std::vector<unsigned char> data(original.begin(), original.begin() + c.count);
        const std::size_t next =
            CombineCyclic(data.data(), c.count, Bytes(pattern), c.patternSize, c.phase);
        const std::string where = std::to_string(c.patternSize) + " from " +
                                  std::to_string(c.phase) + ", " + std::to_string(c.count);
        // A piece that ends on the pattern's end must return 0, not patternSize, or the next call
        // would start past the pattern.
        EXPECT_EQ(next, (c.phase + c.count) % c.patternSize) << where;
        for (std::size_t i = 0; i < c.count; ++i) {
            const auto a = static_cast<unsigned char>(pattern[(c.phase + i) % c.patternSize]);
            const auto b = static_cast<unsigned char>(original[i]);
            ASSERT_EQ(data[i], static_cast<unsigned char>(a - b)) << where << ", byte " << i;
        }
    }
}

TEST(RepeatPatternTest, RepeatsTheLeadingBytesInPhase) {
    struct Case {
        std::string pattern;
        std::size_t totalSize;
        std::string expected;
    };
    // With 13 bytes the filled part of "abc" grows 3, 6, 12, 13, so the last copy is cut short.
    // With 2 the pattern itself is longer than the total and nothing is copied.
    const Case cases[] = {
        {"abc", 8, "abcabcab"},
        {"abc", 3, "abc"},
        {"abc", 2, "ab"},
        {"x", 5, "xxxxx"},
        {"abcd", 9, "abcdabcda"},
        {"ab", 0, ""},
        {"abc", 13, "abcabcabcabca"},
    };
    for (const Case& c : cases) {
        std::string buffer = c.pattern;
        // The buffer never gets shorter than the pattern, and the '?' filler shows up in the
        // comparison if a byte was left unfilled.
        buffer.resize(std::max(c.totalSize, c.pattern.size()), '?');
        RepeatPattern(reinterpret_cast<unsigned char*>(&buffer[0]), c.pattern.size(), c.totalSize);
        EXPECT_EQ(buffer.substr(0, c.totalSize), c.expected);
    }
}

}  // namespace
}  // namespace plyshift
