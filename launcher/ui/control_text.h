#pragma once

// What the Windows dialog manager shows of a control's text, and where, for a backend that
// draws it itself.

#include <string>

#include "ui/platform.h"

namespace pelldrake::ui {

// What a static text control shows of its text: without SS_NOPREFIX, "&&" is one '&' and a
// single '&' only marks the next character (which Windows underlines), so it is not shown.
std::string StaticControlText(const std::string& text, bool noPrefix);

// Where a group box draws its frame and its title, in the control's coordinates.
struct GroupBoxLayout {
    Rect frame;       // the etched frame
    Rect titleSpace;  // kept clear of the frame's line behind the title; empty without one
    Rect title;       // the title's one line, cut at the right; empty without one
};

// The layout of a group box of the given size whose title, set in a font of textHeight
// pixels, is titleWidth pixels wide (0 for none), as the Windows button control draws
// BS_GROUPBOX: the frame's top line runs through the middle of the title's line, and the title
// sits on it 7 pixels in from the left, with a pixel of space on either side, on one line that
// is cut 7 pixels in from the right, never wrapped.
GroupBoxLayout LayOutGroupBox(Size box, int titleWidth, int textHeight);

}  // namespace pelldrake::ui
