#include "ui/dialog_font.h"

#include "ui/dialog_rect.h"

namespace pelldrake::ui {

int DialogFontPixelSize(int pointSize) {
    return MulDiv(pointSize, 96, 72);
}

bool TextMustShowWhole(res::ControlKind kind) {
    return kind != res::ControlKind::GroupBox && kind != res::ControlKind::StaticBitmap;
}

int FittingFontPixelSize(int largest, int smallest, const std::function<bool(int)>& fitsAt) {
    // Downwards one pixel at a time: a font's texts do not always narrow with every step (its
    // hinting rounds each size on its own), so the first size that fits is the one to take.
    for (int size = largest; size > smallest; --size) {
        if (fitsAt(size)) {
            return size;
        }
    }
    return smallest;
}

}  // namespace pelldrake::ui
