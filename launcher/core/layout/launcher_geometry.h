#pragma once

// Where the launcher dialog shows the compilation's picture and the slots' titles, in pixels of
// the standard Windows dialog font.

namespace pelldrake {

// A group box's title starts this many pixels in from the frame's left edge and is cut as far in
// from its right edge, as Windows draws BS_GROUPBOX.
inline constexpr int kGroupBoxTitleIndent = 7;

struct PixelSize {
    int width = 0;
    int height = 0;
};

// The picture frame: the hidden frame control's rectangle, into which the picture is copied at
// its own pixel scale.
PixelSize PictureFrameSize();

// How wide a slot's title may be: its frame's width less the room the frame's caption leaves at
// either end.
int TitleRoomWidth();

}  // namespace pelldrake
