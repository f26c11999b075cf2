/*
 * Builds BMP files as byte strings. BitmapFile assembles the info header, masks, palette and
 * pixels first and puts the 14-byte file header in front last, since its size and offset fields
 * depend on their lengths. It writes the numbers of the layout without checking them against each
 * other. EdgedBitmap draws real 24-bit rows into a layout and passes it to BitmapFile; SolidBitmap
 * is the case where both colours are equal.
 */
#include "bitmap_fixture.h"

namespace pelldrake {

namespace {

void Put(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// Rows are padded to whole units of 4 bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 gives
// 3 units, so 12 bytes for 9 of colour.
std::int64_t RowBytes(std::int64_t width, int bits) {
    return (width * bits + 31) / 32 * 4;
}

}  // namespace

std::string BitmapFile(const BitmapLayout& s) {
    std::string info;
    Put(info, s.headerSize, 4);
    if (s.headerSize == 12) {
        Put(info, static_cast<std::uint16_t>(s.width), 2);
        Put(info, static_cast<std::uint16_t>(s.height), 2);
        Put(info, s.planes, 2);
        Put(info, s.bits, 2);
    } else {
        Put(info, static_cast<std::uint32_t>(s.width), 4);
        Put(info, static_cast<std::uint32_t>(s.height), 4);
        Put(info, s.planes, 2);
        Put(info, s.bits, 2);
        Put(info, s.compression, 4);
        Put(info, s.imageSize, 4);
        Put(info, 2835, 4);
        Put(info, 2835, 4);
        Put(info, s.colorsUsed, 4);
        Put(info, 0, 4);
        while (info.size() < s.headerSize) {
            info += '\0';
        }
        if (s.headerSize == 124) {
            std::string field;
            Put(field, s.colorSpace, 4);
            Put(field, s.profileOffset, 4);
            Put(field, s.profileSize, 4);
            // Offsets count from the start of the info header, and both ranges hold zero padding
            // until here. Replacing equal lengths keeps the header at 124 bytes.
            info.replace(56, 4, field.substr(0, 4));
            info.replace(112, 8, field.substr(4));
        }
    }
    std::string extra;
    if (s.masksWritten) {
        Put(extra, 0xF800, 4);
        Put(extra, 0x07E0, 4);
        Put(extra, 0x001F, 4);
    }
    extra.append(s.paletteWritten * (s.headerSize == 12 ? 3 : 4), '\x40');

    std::string pixels = s.pixels;
    if (pixels.empty()) {
        // Widened before the sign flips, because the lowest 32-bit height has no positive
        // counterpart in 32 bits.
        const std::int64_t rows = s.height < 0 ? -static_cast<std::int64_t>(s.height) : s.height;
        const std::int64_t count =
            s.pixelsWritten >= 0 ? s.pixelsWritten : RowBytes(s.width, s.bits) * rows;
        pixels.assign(static_cast<std::size_t>(count), '\x7F');
    }
    // A given offset changes only the number in the header; the pixels stay right behind the
    // palette.
    const std::uint64_t offset = s.pixelOffset >= 0 ? static_cast<std::uint64_t>(s.pixelOffset)
                                                    : 14 + info.size() + extra.size();

    std::string file = "BM";
    Put(file, 14 + info.size() + extra.size() + pixels.size(), 4);
    Put(file, 0, 4);
    Put(file, offset, 4);
    return file + info + extra + pixels;
}

std::string SolidBitmap(int width, int height, unsigned rgb) {
    return EdgedBitmap(width, height, rgb, rgb);
}

std::string EdgedBitmap(int width, int height, unsigned rgb, unsigned edgeRgb) {
    const std::int64_t stride = RowBytes(width, 24);
    const auto rowOf = [&](unsigned inner) {
        std::string row(static_cast<std::size_t>(stride), '\0');
        for (int x = 0; x < width; ++x) {
            const unsigned colour = x == width - 1 ? edgeRgb : inner;
            // Blue comes first in the file: 0x112233 is stored as 33 22 11.
            row[x * 3] = static_cast<char>(colour & 0xFF);
            row[x * 3 + 1] = static_cast<char>((colour >> 8) & 0xFF);
            row[x * 3 + 2] = static_cast<char>((colour >> 16) & 0xFF);
        }
        return row;
    };
    const std::string row = rowOf(rgb);
    BitmapLayout layout;
    layout.width = width;
    layout.height = height;
    // Bottom-up: the last row comes first.
    layout.pixels = rowOf(edgeRgb);
    for (int y = 1; y < height; ++y) {
        layout.pixels += row;
    }
    layout.imageSize = static_cast<std::uint32_t>(layout.pixels.size());
    return BitmapFile(layout);
}

}  // namespace pelldrake
