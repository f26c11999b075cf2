#include "core/picture/bitmap_file.h"

#include <cstdint>

namespace pelldrake {

namespace {

constexpr std::uint64_t kFileHeaderSize = 14;
constexpr std::uint64_t kCoreHeaderSize = 12;
constexpr std::uint64_t kInfoHeaderSize = 40;
constexpr std::uint64_t kV5HeaderSize = 124;
constexpr std::int64_t kMaxSide = 16384;

constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;

constexpr std::uint32_t kProfileLinked = 0x4C494E4B;    // 'LINK'
constexpr std::uint32_t kProfileEmbedded = 0x4D424544;  // 'MBED'

std::uint32_t ReadU16(const unsigned char* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8;
}

std::uint32_t ReadU32(const unsigned char* at) {
    return ReadU16(at) | ReadU16(at + 2) << 16;
}

std::int64_t ReadS32(const unsigned char* at) {
    return static_cast<std::int32_t>(ReadU32(at));
}

bool IsKnownHeaderSize(std::uint64_t size) {
    return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

bool IsKnownBitCount(std::uint32_t bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

}  // namespace

// The picture comes from the compilation folder and goes to the platform's image loader, which
// trusts these headers to size its buffers. Every count is checked against the bytes actually
// there, in 64-bit arithmetic so that no 32-bit field can wrap a sum. The file header's own
// size field is not consulted: writers often get it wrong, and the real length is known.
bool IsWellFormedBitmapFile(const unsigned char* data, std::size_t size) {
    const std::uint64_t fileSize = size;
    if (data == nullptr || fileSize < kFileHeaderSize + 4 || data[0] != 'B' || data[1] != 'M') {
        return false;
    }
    const std::uint64_t pixelOffset = ReadU32(data + 10);
    const unsigned char* info = data + kFileHeaderSize;
    const std::uint64_t headerSize = ReadU32(info);
    if (!IsKnownHeaderSize(headerSize) || kFileHeaderSize + headerSize > fileSize) {
        return false;
    }

    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t planes = 0;
    std::uint32_t bits = 0;
    std::uint32_t compression = kRgb;
    std::uint64_t imageSize = 0;
    std::uint64_t colorsUsed = 0;
    std::uint64_t paletteEntrySize = 4;
    if (headerSize == kCoreHeaderSize) {
        // The OS/2 header: unsigned sides, always bottom-up, three-byte palette entries and
        // no depths beyond the original four.
        width = ReadU16(info + 4);
        height = ReadU16(info + 6);
        planes = ReadU16(info + 8);
        bits = ReadU16(info + 10);
        paletteEntrySize = 3;
        if (bits == 16 || bits == 32) {
            return false;
        }
    } else {
        width = ReadS32(info + 4);
        height = ReadS32(info + 8);
        planes = ReadU16(info + 12);
        bits = ReadU16(info + 14);
        compression = ReadU32(info + 16);
        imageSize = ReadU32(info + 20);
        colorsUsed = ReadU32(info + 32);
    }
    const std::int64_t rows = height < 0 ? -height : height;
    if (width <= 0 || width > kMaxSide || rows == 0 || rows > kMaxSide || planes != 1 ||
        !IsKnownBitCount(bits)) {
        return false;
    }

    const bool compressed = compression == kRle8 || compression == kRle4;
    switch (compression) {
        case kRgb:
            break;
        case kRle8:
            if (bits != 8) {
                return false;
            }
            break;
        case kRle4:
            if (bits != 4) {
                return false;
            }
            break;
        case kBitFields:
            if (bits != 16 && bits != 32) {
                return false;
            }
            break;
        default:
            return false;
    }
    if (compressed && height < 0) {
        return false;  // run-length data is defined bottom-up only
    }

    // The plain info header keeps its three colour masks just behind itself; the later headers
    // hold them inside.
    const std::uint64_t maskSize =
        compression == kBitFields && headerSize == kInfoHeaderSize ? 12 : 0;
    std::uint64_t colors = colorsUsed;
    if (bits <= 8) {
        const std::uint64_t maxColors = std::uint64_t{1} << bits;
        if (colors == 0) {
            colors = maxColors;
        } else if (colors > maxColors) {
            return false;
        }
    }
    const std::uint64_t paletteEnd =
        kFileHeaderSize + headerSize + maskSize + colors * paletteEntrySize;
    if (paletteEnd > fileSize || pixelOffset < paletteEnd || pixelOffset >= fileSize) {
        return false;
    }

    if (headerSize == kV5HeaderSize) {
        const std::uint32_t colorSpace = ReadU32(info + 56);
        if (colorSpace == kProfileLinked || colorSpace == kProfileEmbedded) {
            const std::uint64_t profileOffset = ReadU32(info + 112);
            const std::uint64_t profileSize = ReadU32(info + 116);
            if (kFileHeaderSize + profileOffset + profileSize > fileSize) {
                return false;
            }
        }
    }

    std::uint64_t pixelBytes = 0;
    if (compressed) {
        // A run-length stream's length is known only from the header; without it a loader
        // would read until the stream says stop, wherever that is.
        if (imageSize == 0) {
            return false;
        }
        pixelBytes = imageSize;
    } else {
        const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
        pixelBytes = rowBytes * static_cast<std::uint64_t>(rows);
    }
    return pixelOffset + pixelBytes <= fileSize;
}

std::optional<BitmapHeader> ReadBitmapHeader(const std::string& bytes) {
    if (!IsWellFormedBitmapFile(bytes)) {
        return std::nullopt;
    }
    const auto* info = reinterpret_cast<const unsigned char*>(bytes.data()) + kFileHeaderSize;
    BitmapHeader header;
    header.headerSize = ReadU32(info);
    if (header.headerSize == kCoreHeaderSize) {
        header.width = static_cast<int>(ReadU16(info + 4));
        header.height = static_cast<int>(ReadU16(info + 6));
    } else {
        const std::int64_t height = ReadS32(info + 8);
        header.width = static_cast<int>(ReadS32(info + 4));
        header.height = static_cast<int>(height < 0 ? -height : height);
    }
    return header;
}

}  // namespace pelldrake
