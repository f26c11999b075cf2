/*
 * Pins the rounding and failure results of MulDiv and the divisor each axis uses; the exact
 * quotient stands beside rows where rounding decides.
 */
#include "core/layout/dialog_units.h"

#include <gtest/gtest.h>

#include <climits>

namespace pelldrake {
namespace {

TEST(MulDiv, RoundsHalvesAwayFromZeroAndFailsAsWindowsDoes) {
    struct Case {
        int a;
        int b;
        int c;
        int expected;
    };
    // Halves must move away from zero whichever operand is negative. INT_MAX * 2 / 2 needs a
    // product wider than int although its result fits; with divisor 1 the result does not fit and
    // gives -1, which is also the true result of -1 * 1 / 2.
    const Case cases[] = {
        {267, 6, 4, 401},   // 400.5
        {7, 13, 8, 11},     // 11.375
        {291, 13, 8, 473},  // 472.875
        {1, 1, 2, 1},        {-1, 1, 2, -1}, {1, -1, 2, -1},
        {-1, -1, 2, 1},      {3, 1, -2, -2}, {5, 2, 4, 3},
        {0, 7, 3, 0},        {10, 1, 0, -1}, {INT_MAX, 2, 2, INT_MAX},
        {INT_MAX, 2, 1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
    }
}

TEST(DialogUnitConversion, ConvertsEachAxisWithItsBaseUnit) {
    struct Case {
        int units;
        int horizontal;
        int vertical;
    };
    // The same length differs by axis, 267 * 6 / 4 across and 267 * 13 / 8 down, so swapped base
    // units or divisors would show.
    const Case cases[] = {
        {267, 401, 434},  // 400.5 and 433.875
        {291, 437, 473},  // 436.5 and 472.875
        {114, 171, 185},  // 185.25
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HorizontalDialogUnitsToPixels(c.units, kStandardDialogFontUnits), c.horizontal)
            << c.units;
        EXPECT_EQ(VerticalDialogUnitsToPixels(c.units, kStandardDialogFontUnits), c.vertical)
            << c.units;
    }
}

}  // namespace
}  // namespace pelldrake
