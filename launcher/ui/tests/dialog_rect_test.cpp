/*
 * Checks that dialog units become pixels with position and size rounded separately, the size then
 * being added to the rounded position.
 */
#include "ui/dialog_rect.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/tests/expect_rect.h"

namespace pelldrake::ui {
namespace {

TEST(DialogRect, ConvertsPositionAndSizeEachOnItsOwn) {
    struct Case {
        int x, y, width, height;
        Rect expected;
    };
    // Slot 3 shows the difference: top 89 * 13 / 8 = 144.6 gives 145, height 22.75 gives 23, so
    // the bottom is 168. Converting 89 + 14 = 103 in one go would give 167.
    const BaseUnits units{6, 13};
    const Case cases[] = {
        {138, 7, 267, 291, {207, 11, 608, 484}},  // the picture frame of the launcher
        {18, 89, 102, 14, {27, 145, 180, 168}},   // Start button of slot 3
        {0, 0, 412, 305, {0, 0, 618, 496}},       // the launcher's client area
        {0, 0, 0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Rect r = DialogUnitsToPixels(c.x, c.y, c.width, c.height, units);
        testing::ExpectRect(r, c.expected,
                            std::to_string(c.x) + "," + std::to_string(c.y) + " " +
                                std::to_string(c.width) + "x" + std::to_string(c.height));
    }
}

}  // namespace
}  // namespace pelldrake::ui
