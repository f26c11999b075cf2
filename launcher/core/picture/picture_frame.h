#pragma once

namespace pelldrake {

// How a picture is made to suit the launcher's frame, which shows the picture file at its own
// pixel scale from its top-left corner and cuts what does not fit.
enum class FrameMode {
    kFit,   // scaled whole into the frame, centred, the rest in a background colour
    kFill,  // scaled to cover the frame, the part that does not fit cut away
    kAsIs,  // as it is: cut at the frame where larger, bare where smaller
};

struct FrameRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// What a picture of sourceWidth x sourceHeight becomes in a frame of frameWidth x frameHeight:
// the picture file's size, and which part of the source goes where in it, scaled from source to
// target. For kFill, shift moves the part shown across the source, in source pixels from the
// centre; it stops where the source ends.
struct Framing {
    int fileWidth = 0;
    int fileHeight = 0;
    FrameRect source;
    FrameRect target;
};
Framing FramePicture(int sourceWidth, int sourceHeight, int frameWidth, int frameHeight,
                     FrameMode mode, int shiftX = 0, int shiftY = 0);

// The shift of a filled picture held where the source ends: FramePicture shows the same part for
// it as for shiftX, shiftY, and a move back from beyond an end shows at once. None for a picture
// of no size.
struct FrameShift {
    int x = 0;
    int y = 0;
    bool operator==(const FrameShift& other) const { return x == other.x && y == other.y; }
};
FrameShift HeldFillShift(int sourceWidth, int sourceHeight, int frameWidth, int frameHeight,
                         int shiftX, int shiftY);

// The shift of a filled picture, shown at shiftX, shiftY, after the pointer dragged it by dx, dy
// pixels of the frame: the picture follows the pointer, so the part shown moves the other way,
// by as many source pixels as the frame's pixels stand for; held as HeldFillShift holds it.
FrameShift DraggedFillShift(int sourceWidth, int sourceHeight, int frameWidth, int frameHeight,
                            int shiftX, int shiftY, int dx, int dy);

}  // namespace pelldrake
