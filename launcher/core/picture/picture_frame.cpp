#include "core/picture/picture_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pelldrake {

namespace {

// a * b / c rounded to the nearest, in 64 bits so no side of a picture overflows it.
int Scaled(int a, int b, int c) {
    return static_cast<int>((static_cast<std::int64_t>(a) * b * 2 + c) /
                            (2 * static_cast<std::int64_t>(c)));
}

}  // namespace

Framing FramePicture(int sourceWidth, int sourceHeight, int frameWidth, int frameHeight,
                     FrameMode mode, int shiftX, int shiftY) {
    Framing framing;
    if (sourceWidth <= 0 || sourceHeight <= 0 || frameWidth <= 0 || frameHeight <= 0) {
        return framing;
    }
    const FrameRect whole{0, 0, sourceWidth, sourceHeight};
    if (mode == FrameMode::kAsIs) {
        return Framing{sourceWidth, sourceHeight, whole, whole};
    }
    framing.fileWidth = frameWidth;
    framing.fileHeight = frameHeight;
    // The source is scaled by frame / source along the side that decides: the tighter one for fit,
    // the looser one for fill. Comparing sw * fh with sh * fw tells which, without rounding.
    const bool widthDecides = static_cast<std::int64_t>(frameWidth) * sourceHeight <=
                              static_cast<std::int64_t>(frameHeight) * sourceWidth;
    if (mode == FrameMode::kFit) {
        framing.source = whole;
        const int width =
            widthDecides ? frameWidth : std::max(1, Scaled(sourceWidth, frameHeight, sourceHeight));
        const int height =
            widthDecides ? std::max(1, Scaled(sourceHeight, frameWidth, sourceWidth)) : frameHeight;
        framing.target =
            FrameRect{(frameWidth - width) / 2, (frameHeight - height) / 2, width, height};
        return framing;
    }
    framing.target = FrameRect{0, 0, frameWidth, frameHeight};
    // Fill: the part of the source with the frame's proportions, as large as the source allows.
    const int width =
        widthDecides ? std::max(1, Scaled(frameWidth, sourceHeight, frameHeight)) : sourceWidth;
    const int height =
        widthDecides ? sourceHeight : std::max(1, Scaled(frameHeight, sourceWidth, frameWidth));
    const int x = std::clamp((sourceWidth - width) / 2 + shiftX, 0, sourceWidth - width);
    const int y = std::clamp((sourceHeight - height) / 2 + shiftY, 0, sourceHeight - height);
    framing.source = FrameRect{x, y, std::min(width, sourceWidth), std::min(height, sourceHeight)};
    return framing;
}

FrameShift HeldFillShift(int sourceWidth, int sourceHeight, int frameWidth, int frameHeight,
                         int shiftX, int shiftY) {
    const Framing framing = FramePicture(sourceWidth, sourceHeight, frameWidth, frameHeight,
                                         FrameMode::kFill, shiftX, shiftY);
    if (framing.source.width <= 0 || framing.source.height <= 0) {
        return FrameShift{};
    }
    return FrameShift{framing.source.x - (sourceWidth - framing.source.width) / 2,
                      framing.source.y - (sourceHeight - framing.source.height) / 2};
}

FrameShift DraggedFillShift(int sourceWidth, int sourceHeight, int frameWidth, int frameHeight,
                            int shiftX, int shiftY, int dx, int dy) {
    const Framing framing = FramePicture(sourceWidth, sourceHeight, frameWidth, frameHeight,
                                         FrameMode::kFill, shiftX, shiftY);
    if (framing.target.width <= 0) {
        return FrameShift{};
    }
    // Source and target keep the frame's proportions, so one scale serves both directions.
    const double sourcePerFramePixel =
        static_cast<double>(framing.source.width) / framing.target.width;
    return HeldFillShift(sourceWidth, sourceHeight, frameWidth, frameHeight,
                         shiftX - static_cast<int>(std::lround(dx * sourcePerFramePixel)),
                         shiftY - static_cast<int>(std::lround(dy * sourcePerFramePixel)));
}

}  // namespace pelldrake
