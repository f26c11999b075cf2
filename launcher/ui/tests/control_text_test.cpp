/*
 * Checks two pieces of drawing logic against fixed tables: how ampersands in a label turn into
 * shown text, and where a group box puts its frame, its title and the gap for the title. Both work
 * on plain values, without a dialog.
 */
#include "ui/control_text.h"

#include <gtest/gtest.h>

#include "ui/tests/expect_rect.h"

namespace pelldrake::ui {
namespace {

TEST(StaticControlText, ShowsWhatAWindowsStaticControlShows) {
    struct Case {
        const char* text;
        bool noPrefix;
        const char* shown;
    };
    // A pair of ampersands shows one, a single one vanishes: in a&&&b the first two give & and the
    // third is dropped. With noPrefix the text stays as it is.
    const Case cases[] = {
        {"Pelldrake Version 1.0", false, "Pelldrake Version 1.0"},
        {"&About", false, "About"},
        {"Tom && Jerry", false, "Tom & Jerry"},
        {"Tom & Jerry", false, "Tom  Jerry"},
        {"a&&&b", false, "a&b"},
        {"trailing&", false, "trailing"},
        {"", false, ""},
        {"Tom & Jerry", true, "Tom & Jerry"},
        {"&&", true, "&&"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StaticControlText(c.text, c.noPrefix), c.shown) << c.text;
    }
}

// The title starts at 7 and may reach to 7 pixels from the right: 171 - 7 = 164, so a width of 157
// just fits and 400 is cut there. The gap begins one pixel before the title and ends one after it.
// A box 14 wide leaves 14 - 7 - 7 = 0 pixels, hence the empty rectangles.
TEST(LayOutGroupBox, PutsTheTitleOnTheFrameLineAndCutsItAtTheRight) {
    struct Case {
        const char* name;
        Size box;
        int titleWidth;
        GroupBoxLayout expected;
    };
    // Slot frames of the launcher (171 x 49 pixels) with a font 13 pixels high.
    const Case cases[] = {
        {"short title", {171, 49}, 100, {{0, 5, 171, 49}, {6, 0, 108, 13}, {7, 0, 107, 13}}},
        {"title as wide as the room",
         {171, 49},
         157,
         {{0, 5, 171, 49}, {6, 0, 165, 13}, {7, 0, 164, 13}}},
        {"longer title, cut 7 pixels in from the right",
         {171, 49},
         400,
         {{0, 5, 171, 49}, {6, 0, 165, 13}, {7, 0, 164, 13}}},
        {"no title: the frame alone", {171, 49}, 0, {{0, 5, 171, 49}, {}, {}}},
        {"a box too narrow for any title", {14, 49}, 50, {{0, 5, 14, 49}, {}, {}}},
    };
    for (const Case& c : cases) {
        const GroupBoxLayout layout = LayOutGroupBox(c.box, c.titleWidth, 13);
        testing::ExpectRect(layout.frame, c.expected.frame, std::string(c.name) + ": frame");
        testing::ExpectRect(layout.titleSpace, c.expected.titleSpace,
                            std::string(c.name) + ": space");
        testing::ExpectRect(layout.title, c.expected.title, std::string(c.name) + ": title");
    }
}

}  // namespace
}  // namespace pelldrake::ui
