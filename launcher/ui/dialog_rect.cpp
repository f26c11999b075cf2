#include "ui/dialog_rect.h"

namespace pelldrake::ui {

Rect DialogUnitsToPixels(int x, int y, int width, int height, BaseUnits units) {
    // Position and size are converted separately, as the dialog manager creates its controls,
    // so every control gets exactly the pixel size it has on Windows with the same font.
    Rect pixels;
    pixels.left = HorizontalDialogUnitsToPixels(x, units);
    pixels.top = VerticalDialogUnitsToPixels(y, units);
    pixels.right = pixels.left + HorizontalDialogUnitsToPixels(width, units);
    pixels.bottom = pixels.top + VerticalDialogUnitsToPixels(height, units);
    return pixels;
}

}  // namespace pelldrake::ui
