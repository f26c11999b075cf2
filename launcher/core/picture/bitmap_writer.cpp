/*
 * Turns a picture into the bytes of a BMP file in two passes over its pixels. The first gathers
 * the distinct colours in a sorted list, and whether that list ends up empty decides the pixel
 * format; the second writes the rows. The sizes are worked out between the passes because the
 * headers state them ahead of the pixels, so these sums and the bytes appended later must agree.
 */
#include "core/picture/bitmap_writer.h"

#include <algorithm>
#include <cstddef>

namespace pelldrake {

namespace {

constexpr int kLargestSide = 16384;
// Both header sizes must equal what is appended below: 2 + 3 * 4 = 14 bytes, then 9 * 4 + 2 * 2 =
// 40.
constexpr std::uint32_t kFileHeaderBytes = 14;
constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::size_t kMostPaletteColours = 256;
// 72 dots per inch, which is what most writers put there; loaders ignore it.
constexpr std::uint32_t kPixelsPerMetre = 2835;

void Put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Bytes of a row of width pixels at bits per pixel, padded to whole 32-bit words.
std::uint32_t RowBytes(int width, int bits) {
    // Three pixels at 8 bits give (24 + 31) / 32 * 4 = 4 bytes; 257 at 24 bits give 772.
    return (static_cast<std::uint32_t>(width) * bits + 31) / 32 * 4;
}

}  // namespace

std::string WriteBitmapFile(const Picture& picture) {
    // The side limit also keeps the 32-bit sums below from overflowing: 16384 * 3 * 16384 is about
    // 805 million bytes.
    if (picture.width <= 0 || picture.height <= 0 || picture.width > kLargestSide ||
        picture.height > kLargestSide ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height) {
        return std::string();
    }
    std::vector<std::uint32_t> palette;
    for (std::uint32_t pixel : picture.pixels) {
        const std::uint32_t rgb = pixel & 0xFFFFFF;
        // The palette stays sorted and free of duplicates, which both this search and the one in
        // the pixel loop rely on.
        const auto at = std::lower_bound(palette.begin(), palette.end(), rgb);
        if (at == palette.end() || *at != rgb) {
            // A 257th colour empties the palette, which from here on means 24 bits. A picture that
            // passed the checks has at least one pixel, so an empty palette has no other cause.
            if (palette.size() == kMostPaletteColours) {
                palette.clear();
                break;
            }
            palette.insert(at, rgb);
        }
    }
    const bool indexed = !palette.empty();
    const int bits = indexed ? 8 : 24;
    const std::uint32_t rowBytes = RowBytes(picture.width, bits);
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(picture.height);
    const auto paletteBytes = static_cast<std::uint32_t>(palette.size() * 4);
    const std::uint32_t pixelOffset = kFileHeaderBytes + kInfoHeaderBytes + paletteBytes;

    std::string out;
    out.reserve(pixelOffset + imageBytes);
    out += "BM";
    Put32(out, pixelOffset + imageBytes);
    Put32(out, 0);  // reserved
    Put32(out, pixelOffset);
    Put32(out, kInfoHeaderBytes);
    Put32(out, static_cast<std::uint32_t>(picture.width));
    Put32(out, static_cast<std::uint32_t>(picture.height));  // positive: rows bottom-up
    Put16(out, 1);                                           // planes
    Put16(out, static_cast<std::uint32_t>(bits));
    Put32(out, 0);  // BI_RGB: uncompressed
    Put32(out, imageBytes);
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    Put32(out, static_cast<std::uint32_t>(palette.size()));  // colours used
    Put32(out, 0);                                           // all of them important
    for (std::uint32_t rgb : palette) {
        out += static_cast<char>(rgb & 0xFF);  // blue, green, red, reserved
        out += static_cast<char>((rgb >> 8) & 0xFF);
        out += static_cast<char>((rgb >> 16) & 0xFF);
        out += '\0';
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        const std::uint32_t* row = &picture.pixels[static_cast<std::size_t>(y) * picture.width];
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t rgb = row[x] & 0xFFFFFF;
            if (indexed) {
                // Each colour was entered in the first pass, so the search finds it exactly, at an
                // index of at most 255.
                out += static_cast<char>(std::lower_bound(palette.begin(), palette.end(), rgb) -
                                         palette.begin());
            } else {
                out += static_cast<char>(rgb & 0xFF);
                out += static_cast<char>((rgb >> 8) & 0xFF);
                out += static_cast<char>((rgb >> 16) & 0xFF);
            }
        }
        // Fills the row up to rowBytes; a row of three indexed pixels gets one zero byte.
        out.append(rowStart + rowBytes - out.size(), '\0');
    }
    return out;
}

}  // namespace pelldrake
