#pragma once

// The dialog font of a backend that builds the Windows dialogs itself, in their Windows layout
// but with whatever fonts the desktop has: its size, and how far it shrinks so that the
// dialog's own texts show whole.

#include <functional>

#include "res/dialog_templates.h"

namespace pelldrake::ui {

// The character height in pixels that Windows gives a dialog font of pointSize points on the
// 96 DPI screen the dialog's layout is measured in (lfHeight = -MulDiv(points, 96, 72)).
int DialogFontPixelSize(int pointSize);

// The dialog font never gets smaller than this, even if a text is then cut: smaller letters
// could no longer be read at all.
inline constexpr int kSmallestDialogFontPixelSize = 7;

// Whether a control shows a text of the program's own that must show whole, so that the font
// shrinks until it fits: every text but a group box's title, which comes from the compilation
// and is cut at its frame, as on Windows.
bool TextMustShowWhole(res::ControlKind kind);

// The largest pixel size from largest down to smallest at which every text fits (fitsAt tells);
// smallest when none is.
int FittingFontPixelSize(int largest, int smallest, const std::function<bool(int)>& fitsAt);

}  // namespace pelldrake::ui
