#pragma once

// A template's rectangles in pixels, as the Windows dialog manager lays out a dialog.

#include "core/layout/dialog_units.h"
#include "ui/platform.h"

namespace pelldrake::ui {

// A rectangle given by position and size in dialog units, in pixels.
Rect DialogUnitsToPixels(int x, int y, int width, int height, BaseUnits units);

}  // namespace pelldrake::ui
