/*
 * Checks the arithmetic behind dialog units: a rounded multiply and divide, the base units taken
 * from a font's measurements, and the conversion of a rectangle with them. The tables hold the
 * expected figures as plain numbers, so a change of rounding along the way shows up.
 */
#include "ui/dialog_units.h"

#include <gtest/gtest.h>

#include <climits>

namespace pelldrake::ui {
namespace {

// -1 is both the failure value and a normal result: 10 * 1 / 0 and INT_MAX * 2 / 1 fail, while -1
// * 1 / 2 = -0.5 rounds to it. INT_MAX * 2 / 2 must succeed, so the product needs more than 32
// bits.
TEST(MulDiv, RoundsHalvesAwayFromZeroAndFailsAsWindowsDoes) {
    struct Case {
        int a;
        int b;
        int c;
        int expected;
    };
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

// The figures follow (sampleWidth / 26 + 1) / 2 in whole numbers: 286 gives 11, then 12 / 2 = 6,
// while 285 gives 10, then 11 / 2 = 5.
TEST(BaseUnitsFromFont, AveragesTheAlphabetAndRoundsTheHalfWidthUp) {
    struct Case {
        int sampleWidth;
        int height;
        BaseUnits expected;
    };
    const Case cases[] = {
        {312, 13, {6, 13}},  // six pixels a letter on average
        {286, 13, {6, 13}},  // 11 / 26: the half-width rounds up
        {285, 13, {5, 13}},
        {364, 16, {7, 16}},
    };
    for (const Case& c : cases) {
        const BaseUnits units = BaseUnitsFromFont(c.sampleWidth, c.height);
        EXPECT_EQ(units.cx, c.expected.cx) << c.sampleWidth;
        EXPECT_EQ(units.cy, c.expected.cy) << c.sampleWidth;
    }
}

TEST(DialogUnitsToPixels, ConvertsPositionAndSizeEachOnItsOwn) {
    struct Case {
        int x, y, width, height;
        Rect expected;
    };
    // Horizontal units are quarters of cx and vertical ones eighths of cy: the picture frame is
    // 267 * 6 / 4 = 400.5, so 401 wide, and ends at 207 + 401 = 608.
    const BaseUnits units{6, 13};
    const Case cases[] = {
        {138, 7, 267, 291, {207, 11, 608, 484}},  // the picture frame of the launcher
        {18, 89, 102, 14, {27, 145, 180, 168}},   // Start button of slot 3
        {0, 0, 412, 305, {0, 0, 618, 496}},       // the launcher's client area
        {0, 0, 0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Rect r = DialogUnitsToPixels(c.x, c.y, c.width, c.height, units);
        EXPECT_EQ(r.left, c.expected.left) << c.x;
        EXPECT_EQ(r.top, c.expected.top) << c.y;
        EXPECT_EQ(r.right, c.expected.right) << c.width;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.height;
    }
}

}  // namespace
}  // namespace pelldrake::ui
