#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace pelldrake {

// Far above any compilation's picture; a larger file is not read into memory to be shown.
inline constexpr std::size_t kMaxBitmapFileBytes = 64u << 20;

// True when data holds a BMP file whose headers, palette, masks and pixel data are consistent
// with each other and with the file's length, in a format every BMP loader knows, at most
// 16384 pixels wide and high.
bool IsWellFormedBitmapFile(const unsigned char* data, std::size_t size);

// The same for a file read into a string.
inline bool IsWellFormedBitmapFile(const std::string& bytes) {
    return IsWellFormedBitmapFile(reinterpret_cast<const unsigned char*>(bytes.data()),
                                  bytes.size());
}

// What a BMP file's headers say of its picture.
struct BitmapHeader {
    std::uint32_t headerSize = 0;  // the size of its info header, which tells its version
    int width = 0;
    int height = 0;  // the number of rows, whether they run top-down or bottom-up
};

// The header of a file that IsWellFormedBitmapFile accepts; none for any other.
std::optional<BitmapHeader> ReadBitmapHeader(const std::string& bytes);

}  // namespace pelldrake
