#include "studio/model/picture_file.h"

#include <cstddef>
#include <cstdint>

namespace pelldrake::studio {

namespace {

std::uint8_t At(const std::string& bytes, std::size_t i) {
    return static_cast<std::uint8_t>(bytes[i]);
}

bool StartsWith(const std::string& bytes, const std::string& prefix) {
    return bytes.compare(0, prefix.size(), prefix) == 0;
}

// A JPEG file ends with the end-of-image marker after its scans. The segments before each scan
// carry their lengths; a scan's data runs to the next marker that is not a stuffed byte (FF 00) or
// a restart (FF D0-D7). A thumbnail's own end marker, inside a segment, is passed over.
bool JpegIsWhole(const std::string& bytes) {
    std::size_t i = 2;
    while (i + 1 < bytes.size()) {
        if (At(bytes, i) != 0xFF) {
            return false;
        }
        const std::uint8_t marker = At(bytes, i + 1);
        if (marker == 0xFF) {
            ++i;  // fill bytes before a marker
            continue;
        }
        if (marker == 0xD9) {
            return true;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        if (i + 3 >= bytes.size()) {
            return false;
        }
        const std::size_t length = static_cast<std::size_t>(At(bytes, i + 2)) << 8 | At(bytes, i + 3);
        i += 2 + length;
        if (marker != 0xDA) {
            continue;
        }
        // The scan's data, up to the next real marker.
        while (i + 1 < bytes.size() &&
               !(At(bytes, i) == 0xFF && At(bytes, i + 1) != 0x00 &&
                 !(At(bytes, i + 1) >= 0xD0 && At(bytes, i + 1) <= 0xD7))) {
            ++i;
        }
    }
    return false;
}

// A PNG file's chunks, each length, type, data and CRC, run to the IEND chunk.
bool PngIsWhole(const std::string& bytes) {
    std::size_t i = 8;
    while (i + 8 <= bytes.size()) {
        const std::size_t length = static_cast<std::size_t>(At(bytes, i)) << 24 |
                                   static_cast<std::size_t>(At(bytes, i + 1)) << 16 |
                                   static_cast<std::size_t>(At(bytes, i + 2)) << 8 | At(bytes, i + 3);
        const std::string type = bytes.substr(i + 4, 4);
        if (length > bytes.size() || i + 12 + length > bytes.size()) {
            return false;
        }
        if (type == "IEND") {
            return true;
        }
        i += 12 + length;
    }
    return false;
}

// A GIF file's blocks end with its trailer, 3B.
bool GifIsWhole(const std::string& bytes) {
    std::size_t end = bytes.size();
    while (end > 0 && At(bytes, end - 1) == 0x00) {
        --end;
    }
    return end > 0 && At(bytes, end - 1) == 0x3B;
}

// A BMP file holds as many bytes as its header gives as its size, and its pixels within them.
bool BmpIsWhole(const std::string& bytes) {
    if (bytes.size() < 14) {
        return false;
    }
    const auto word = [&](std::size_t i) {
        return static_cast<std::size_t>(At(bytes, i)) | static_cast<std::size_t>(At(bytes, i + 1)) << 8 |
               static_cast<std::size_t>(At(bytes, i + 2)) << 16 |
               static_cast<std::size_t>(At(bytes, i + 3)) << 24;
    };
    const std::size_t size = word(2);
    const std::size_t pixels = word(10);
    return pixels < bytes.size() && (size == 0 || size <= bytes.size());
}

}  // namespace

std::optional<std::string> CutOffPictureFormat(const std::string& bytes) {
    if (StartsWith(bytes, "\xFF\xD8")) {
        return JpegIsWhole(bytes) ? std::nullopt : std::optional<std::string>("JPEG");
    }
    if (StartsWith(bytes, "\x89PNG\r\n\x1A\n")) {
        return PngIsWhole(bytes) ? std::nullopt : std::optional<std::string>("PNG");
    }
    if (StartsWith(bytes, "GIF87a") || StartsWith(bytes, "GIF89a")) {
        return GifIsWhole(bytes) ? std::nullopt : std::optional<std::string>("GIF");
    }
    if (StartsWith(bytes, "BM")) {
        return BmpIsWhole(bytes) ? std::nullopt : std::optional<std::string>("BMP");
    }
    return std::nullopt;
}

}  // namespace pelldrake::studio
