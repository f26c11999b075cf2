/*
 * Tests the BMP writer from the exact bytes of a tiny picture up to the change of pixel format, a
 * frame-sized picture and refused input. Larger files are not spelled out: the helpers here read
 * single header fields back, and the functions of bitmap_file.h judge the file as a whole.
 */
#include "core/picture/bitmap_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/picture/bitmap_file.h"

namespace pelldrake {
namespace {

using namespace std::string_literals;

std::uint32_t Read32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        // Starts at the highest byte, as the file stores the lowest first. The cast stops a byte
        // of 0x80 or more from being sign-extended over the others.
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

std::uint16_t BitsPerPixel(const std::string& bytes) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[28]) |
                                      static_cast<unsigned char>(bytes[29]) << 8);
}

// A picture of count colours, one pixel each, in one row.
Picture ColourRow(int count) {
    Picture picture{count, 1, {}};
    for (int i = 0; i < count; ++i) {
        // The factor is odd, so the products stay distinct in their low 24 bits, the part the
        // writer keeps: 256 gives 0x1020300, cut to 0x020300, which no smaller i yields.
        picture.pixels.push_back(static_cast<std::uint32_t>(i) * 0x010203);
    }
    return picture;
}

TEST(WriteBitmapFileTest, WritesAFewColoursWithAPaletteRowsBottomUpAndPadded) {
    // Top row red, green, red; bottom row blue, blue, red.
    const Picture picture{3, 2, {0xFF0000, 0x00FF00, 0xFF0000, 0x0000FF, 0x0000FF, 0xFF0000}};
    // The s suffix keeps the NUL bytes, where a plain literal would end at the first. Pixels start
    // at 14 + 40 + 3 * 4 = 66, and two rows of 4 bytes make 74.
    const std::string expected =
        "BM"s + "\x4A\0\0\0"s + "\0\0\0\0"s + "\x42\0\0\0"s  // size 74, pixels at 66
        + "\x28\0\0\0"s + "\3\0\0\0"s + "\2\0\0\0"s + "\1\0"s + "\x08\0"s + "\0\0\0\0"s +
        "\x08\0\0\0"s + "\x13\x0B\0\0"s + "\x13\x0B\0\0"s + "\3\0\0\0"s +
        "\0\0\0\0"s
        // palette in ascending order: blue, green, red (as blue, green, red, 0)
        + "\xFF\0\0\0"s + "\0\xFF\0\0"s +
        "\0\0\xFF\0"s
        // the bottom row first, each padded to four bytes
        + "\0\0\2\0"s + "\2\1\2\0"s;
    EXPECT_EQ(WriteBitmapFile(picture), expected);
    EXPECT_TRUE(IsWellFormedBitmapFile(expected));
}

TEST(WriteBitmapFileTest, WritesTwentyFourBitsBeyond256Colours) {
    struct Case {
        int colours;
        std::uint16_t bits;
        std::uint32_t bytes;
    };
    // The cases stand on both sides of the palette limit; one pixel still takes a row of 4 bytes.
    const Case cases[] = {
        {1, 8, 14 + 40 + 4 + 4},
        {256, 8, 14 + 40 + 1024 + 256},
        {257, 24, 14 + 40 + 772},  // 257 * 3 = 771 bytes, padded to 772
    };
    for (const Case& c : cases) {
        const std::string file = WriteBitmapFile(ColourRow(c.colours));
        EXPECT_EQ(BitsPerPixel(file), c.bits) << c.colours;
        EXPECT_EQ(file.size(), c.bytes) << c.colours;
        EXPECT_EQ(Read32(file, 2), c.bytes) << c.colours;
        EXPECT_TRUE(IsWellFormedBitmapFile(file)) << c.colours;
    }
    // 24 bits: blue, green, red from the bottom row up.
    const std::string file = WriteBitmapFile(ColourRow(257));
    // Without a palette the pixels start at 54. Skipping the first, black one leads to colour
    // 0x010203, stored lowest byte first.
    EXPECT_EQ(file.substr(54 + 3, 3), "\x03\x02\x01"s);
}

TEST(WriteBitmapFileTest, TheLaunchersFrameSizeReadsBackAsItsSize) {
    Picture picture{401, 473, std::vector<std::uint32_t>(401 * 473, 0x336699)};
    const std::optional<BitmapHeader> header = ReadBitmapHeader(WriteBitmapFile(picture));
    // Stops the test here if no header was read, since the lines below dereference it.
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->headerSize, 40u);
    EXPECT_EQ(header->width, 401);
    EXPECT_EQ(header->height, 473);
}

TEST(WriteBitmapFileTest, WritesNothingForPicturesNoLoaderTakes) {
    // The first two have as many pixels as their sizes call for, none, so only the check of the
    // sides refuses them; likewise the last, one column too wide. The third has 3 pixels for 4.
    const Picture cases[] = {
        {0, 1, {}},
        {1, 0, {}},
        {2, 2, {0, 0, 0}},
        {16385, 1, std::vector<std::uint32_t>(16385)},
    };
    for (const Picture& picture : cases) {
        EXPECT_EQ(WriteBitmapFile(picture), "") << picture.width << " x " << picture.height;
    }
}

}  // namespace
}  // namespace pelldrake
