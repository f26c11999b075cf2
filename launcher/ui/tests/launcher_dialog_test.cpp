/*
 * Pins down, without opening a window, where an icon is centred in a client area and how notice
 * text is cut.
 */
#include "ui/launcher_dialog.h"

#include <gtest/gtest.h>

#include "ui/about_dialog.h"

namespace pelldrake::ui {
namespace {

TEST(CenteredIconOrigin, CentresWithTheRoundingOfTheMinimisedPaint) {
    struct Case {
        Rect client;
        Size icon;
        Point expected;
    };
    // The expected values fit (client - icon + 1) / 2, truncated toward zero: 37 gives 6 / 2 = 3,
    // and 20 gives -11 / 2 = -5, not -6.
    const Case cases[] = {
        {{0, 0, 32, 32}, {32, 32}, {0, 0}},
        {{0, 0, 48, 40}, {32, 32}, {8, 4}},
        {{0, 0, 37, 36}, {32, 32}, {3, 2}},
        {{0, 0, 20, 20}, {32, 32}, {-5, -5}},
    };
    for (const auto& c : cases) {
        const Point at = CenteredIconOrigin(c.client, c.icon);
        EXPECT_EQ(at.x, c.expected.x);
        EXPECT_EQ(at.y, c.expected.y);
    }
}

TEST(NoticeText, KeepsWhatTheBufferHolds) {
    EXPECT_EQ(NoticeText(""), "");
    EXPECT_EQ(NoticeText("DOSBox notice"), "DOSBox notice");
    EXPECT_EQ(NoticeText(std::string(1023, 'n')), std::string(1023, 'n'));
    // 1023 characters is the longest text kept whole; these 1028 lose their last five.
    EXPECT_EQ(NoticeText(std::string(1024, 'n') + "tail"), std::string(1023, 'n'));
}

}  // namespace
}  // namespace pelldrake::ui
