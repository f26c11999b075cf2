#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pelldrake {

// A picture in memory: width x height pixels, row by row from the top, each 0xRRGGBB.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// The BMP file of picture in the form every loader of the launcher takes: a BITMAPINFOHEADER,
// uncompressed, rows bottom-up; 8 bits per pixel with a palette of its colours (in ascending
// order of their values) where it has at most 256, else 24 bits. "" for a picture with no
// pixels, one larger than a loader takes (16384 pixels a side), or pixels that do not match its
// size.
std::string WriteBitmapFile(const Picture& picture);

}  // namespace pelldrake
