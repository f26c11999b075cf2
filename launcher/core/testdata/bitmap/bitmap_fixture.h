#pragma once

// BMP files for tests, laid out field by field, so that a test can plant any fault in them.

#include <cstdint>
#include <string>

namespace pelldrake {

// Every field defaults to a valid 2 x 2 picture of 24 bits per pixel.
struct BitmapLayout {
    std::uint32_t headerSize = 40;  // 12, 40, 108 or 124
    std::int32_t width = 2;
    std::int32_t height = 2;  // negative: top-down
    std::uint16_t planes = 1;
    std::uint16_t bits = 24;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::uint32_t colorsUsed = 0;
    std::uint32_t paletteWritten = 0;  // entries actually in the file
    bool masksWritten = false;         // the 12 mask bytes behind a 40-byte header
    std::int64_t pixelsWritten = -1;   // -1: exactly the padded rows
    std::int64_t pixelOffset = -1;     // -1: right behind the palette
    std::uint32_t colorSpace = 0;      // 124-byte header only
    std::uint32_t profileOffset = 0;
    std::uint32_t profileSize = 0;
    // The pixel bytes; empty: pixelsWritten bytes of 0x7F.
    std::string pixels;
};

std::string BitmapFile(const BitmapLayout& layout);

// A bottom-up 24-bit picture in one colour (0xRRGGBB).
std::string SolidBitmap(int width, int height, unsigned rgb);

// The same with its last row and its last column in edgeRgb, so that a test sees whether the
// whole picture shows.
std::string EdgedBitmap(int width, int height, unsigned rgb, unsigned edgeRgb);

}  // namespace pelldrake
