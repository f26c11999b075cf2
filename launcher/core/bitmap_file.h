#pragma once

#include <cstddef>
#include <string>

namespace pelldrake {

// True when data holds a BMP file whose headers, palette, masks and pixel data are consistent
// with each other and with the file's length, in a format every BMP loader knows, at most
// 16384 pixels wide and high.
bool IsWellFormedBitmapFile(const unsigned char* data, std::size_t size);

// The same for a file read into a string.
inline bool IsWellFormedBitmapFile(const std::string& bytes) {
    return IsWellFormedBitmapFile(reinterpret_cast<const unsigned char*>(bytes.data()),
                                  bytes.size());
}

}  // namespace pelldrake
