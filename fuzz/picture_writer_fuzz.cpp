// The picture as the studio writes it: a picture of any size and colours becomes a BMP file the
// bitmap check accepts, in 8 bits exactly where it has at most 256 colours, and holding every
// pixel as it was; its framing for the launcher's frame keeps inside the source and the file.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/picture/bitmap_file.h"
#include "core/picture/bitmap_writer.h"
#include "core/picture/picture_frame.h"
#include "fuzz_input.h"

namespace {

using pelldrake::FrameMode;
using pelldrake::FrameRect;
using pelldrake::Framing;
using pelldrake::Picture;

std::uint32_t Read(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// The picture a file holds, read the way its headers say: rows bottom-up, 8 bits through the
// palette or 24 bits as blue, green, red.
std::vector<std::uint32_t> PixelsOf(const std::string& file, int width, int height) {
    const std::uint32_t pixelOffset = Read(file, 10, 4);
    const auto bits = static_cast<int>(Read(file, 28, 2));
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * bits + 31) / 32 * 4;
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        const std::size_t row = pixelOffset + static_cast<std::size_t>(height - 1 - y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            const std::size_t at = bits == 8 ? 54 + 4 * static_cast<unsigned char>(file[row + x])
                                             : row + 3 * static_cast<std::size_t>(x);
            pixels.push_back(Read(file, at, 3));
        }
    }
    return pixels;
}

// A picture of up to 64 x 64 pixels drawn from a palette of the input's choosing: small
// palettes reach the 8-bit form, a palette of shades beyond 256 colours the 24-bit one.
Picture PictureFrom(fuzzing::FuzzInput& input) {
    Picture picture;
    picture.width = static_cast<int>(input.IntegerIn(1, 64));
    picture.height = static_cast<int>(input.IntegerIn(1, 64));
    const std::size_t colours = input.IntegerIn(1, 300);
    const std::uint32_t base = input.Integer<std::uint32_t>();
    const std::uint32_t step = input.Integer<std::uint32_t>() | 1;
    for (int i = 0; i < picture.width * picture.height; ++i) {
        const std::size_t which =
            input.Empty() ? static_cast<std::size_t>(i) % colours : input.IntegerIn(0, colours - 1);
        // The top byte is no colour: the writer must ignore it.
        picture.pixels.push_back(base + step * static_cast<std::uint32_t>(which));
    }
    return picture;
}

void CheckWritten(const Picture& picture) {
    const std::string file = pelldrake::WriteBitmapFile(picture);
    FUZZ_CHECK(pelldrake::IsWellFormedBitmapFile(file), "the bitmap check refuses the file");
    const std::optional<pelldrake::BitmapHeader> header = pelldrake::ReadBitmapHeader(file);
    FUZZ_CHECK(header && header->headerSize == 40 && header->width == picture.width &&
                   header->height == picture.height,
               "the header does not say the picture's size");
    std::set<std::uint32_t> colours;
    std::vector<std::uint32_t> expected;
    for (std::uint32_t pixel : picture.pixels) {
        colours.insert(pixel & 0xFFFFFF);
        expected.push_back(pixel & 0xFFFFFF);
    }
    const std::uint32_t bits = Read(file, 28, 2);
    FUZZ_CHECK(bits == (colours.size() <= 256 ? 8u : 24u),
               std::to_string(colours.size()) + " colours in " + std::to_string(bits) + " bits");
    FUZZ_CHECK(PixelsOf(file, picture.width, picture.height) == expected,
               "the file holds other pixels than the picture");
}

bool Inside(const FrameRect& rect, int width, int height) {
    return rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
           rect.x + rect.width <= width && rect.y + rect.height <= height;
}

void CheckFraming(fuzzing::FuzzInput& input) {
    const int sourceWidth = static_cast<int>(input.IntegerIn(1, 16384));
    const int sourceHeight = static_cast<int>(input.IntegerIn(1, 16384));
    const int frameWidth = static_cast<int>(input.IntegerIn(1, 1000));
    const int frameHeight = static_cast<int>(input.IntegerIn(1, 1000));
    const auto mode = static_cast<FrameMode>(input.IntegerIn(0, 2));
    const int shiftX = static_cast<int>(input.IntegerIn(0, 40000)) - 20000;
    const int shiftY = static_cast<int>(input.IntegerIn(0, 40000)) - 20000;
    const Framing framing = pelldrake::FramePicture(sourceWidth, sourceHeight, frameWidth,
                                                    frameHeight, mode, shiftX, shiftY);
    const std::string sizes = std::to_string(sourceWidth) + " x " + std::to_string(sourceHeight) +
                              " in " + std::to_string(frameWidth) + " x " +
                              std::to_string(frameHeight);
    FUZZ_CHECK(Inside(framing.source, sourceWidth, sourceHeight), "source outside, " + sizes);
    FUZZ_CHECK(Inside(framing.target, framing.fileWidth, framing.fileHeight),
               "target outside the file, " + sizes);
    if (mode == FrameMode::kAsIs) {
        FUZZ_CHECK(framing.fileWidth == sourceWidth && framing.fileHeight == sourceHeight,
                   "as it is, resized, " + sizes);
        return;
    }
    FUZZ_CHECK(framing.fileWidth == frameWidth && framing.fileHeight == frameHeight,
               "not the frame's size, " + sizes);
    // The part shown keeps the proportions it is drawn in, within a pixel's rounding on
    // either side: |sw * th - sh * tw| <= sw + sh (scaled by the target's sides).
    const auto& s = framing.source;
    const auto& t = framing.target;
    const long long skew =
        static_cast<long long>(s.width) * t.height - static_cast<long long>(s.height) * t.width;
    const long long slack = static_cast<long long>(s.width) + s.height + t.width + t.height;
    FUZZ_CHECK(skew <= slack && -skew <= slack, "distorted, " + sizes);
    if (mode == FrameMode::kFit) {
        FUZZ_CHECK(s.width == sourceWidth && s.height == sourceHeight, "fit cut, " + sizes);
        FUZZ_CHECK(t.width == frameWidth || t.height == frameHeight, "fit short, " + sizes);
    } else {
        FUZZ_CHECK(t.width == frameWidth && t.height == frameHeight, "fill bare, " + sizes);
        FUZZ_CHECK(s.width == sourceWidth || s.height == sourceHeight, "fill too small, " + sizes);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    if (input.Bool()) {
        CheckFraming(input);
    } else {
        CheckWritten(PictureFrom(input));
    }
    return 0;
}
