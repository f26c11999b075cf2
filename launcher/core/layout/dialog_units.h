#pragma once

// Dialog units to pixels, the way the Windows dialog manager converts a template's positions
// and sizes from the metrics of the dialog's font.

namespace pelldrake {

// The dialog base units of a font: the average character width and the character height.
struct BaseUnits {
    int cx = 0;
    int cy = 0;
};

// The base units of the standard Windows dialog font (MS Shell Dlg, 8 points) at 96 DPI, which
// the launcher, being unaware of DPI, always gets. The Linux launcher lays its dialogs out with
// them too, whatever fonts the desktop has, so that every control has its Windows rectangle.
inline constexpr BaseUnits kStandardDialogFontUnits{6, 13};

// a * b / c rounded to the nearest integer, halves away from zero; -1 when c is 0 or the result
// does not fit an int (the Windows MulDiv).
int MulDiv(int a, int b, int c);

// A horizontal position or length in dialog units, in pixels.
int HorizontalDialogUnitsToPixels(int x, BaseUnits units);
// A vertical position or length in dialog units, in pixels.
int VerticalDialogUnitsToPixels(int y, BaseUnits units);

}  // namespace pelldrake
