/*
 * Scales dialog units to pixels with one rounding division: a horizontal unit is a quarter of the
 * base width, a vertical one an eighth of the base height. The division works on magnitudes and
 * puts the sign back last, which makes rounding symmetric about zero.
 */
#include "core/layout/dialog_units.h"

#include <climits>
#include <cstdint>

namespace pelldrake {

int MulDiv(int a, int b, int c) {
    if (c == 0) {
        return -1;
    }
    // Widened before multiplying, since the product of two ints may not fit an int even when the
    // quotient does.
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t magnitude = product < 0 ? -product : product;
    const std::int64_t divisor = c < 0 ? -static_cast<std::int64_t>(c) : c;
    // Adding half the divisor turns truncation into rounding: 267 * 6 / 4 becomes (1602 + 2) / 4 =
    // 401.
    const std::int64_t rounded = (magnitude + divisor / 2) / divisor;
    if (rounded > INT_MAX) {
        return -1;
    }
    return static_cast<int>(negative ? -rounded : rounded);
}

int HorizontalDialogUnitsToPixels(int x, BaseUnits units) {
    return MulDiv(x, units.cx, 4);
}

int VerticalDialogUnitsToPixels(int y, BaseUnits units) {
    return MulDiv(y, units.cy, 8);
}

}  // namespace pelldrake
