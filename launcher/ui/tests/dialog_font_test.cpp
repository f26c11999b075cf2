#include "ui/dialog_font.h"

#include <gtest/gtest.h>

#include <vector>

namespace pelldrake::ui {
namespace {

TEST(DialogFontPixelSize, IsTheCharacterHeightWindowsGivesThePointsAt96Dpi) {
    EXPECT_EQ(DialogFontPixelSize(8), 11);
    EXPECT_EQ(DialogFontPixelSize(9), 12);
    EXPECT_EQ(DialogFontPixelSize(10), 13);
}

TEST(TextMustShowWhole, AllButTheCompilationsTitlesInTheirFrames) {
    EXPECT_TRUE(TextMustShowWhole(res::ControlKind::PushButton));
    EXPECT_TRUE(TextMustShowWhole(res::ControlKind::DefPushButton));
    EXPECT_TRUE(TextMustShowWhole(res::ControlKind::AutoCheckBox));
    EXPECT_TRUE(TextMustShowWhole(res::ControlKind::StaticText));
    EXPECT_FALSE(TextMustShowWhole(res::ControlKind::GroupBox));
    EXPECT_FALSE(TextMustShowWhole(res::ControlKind::StaticBitmap));
}

TEST(FittingFontPixelSize, TakesTheLargestSizeThatFitsAndNeverGoesBelowTheSmallest) {
    struct Case {
        const char* name;
        std::vector<int> fitting;  // the sizes at which every text fits
        int expected;
    };
    const Case cases[] = {
        {"the largest fits", {11, 10, 9, 8, 7}, 11},
        {"one step smaller", {10, 9, 8, 7}, 10},
        // Hinting can make a size fit while the next smaller one does not.
        {"the first fitting size from above", {9, 7}, 9},
        {"only the smallest fits", {7}, 7},
        {"none fits", {}, 7},
    };
    for (const Case& c : cases) {
        std::vector<int> asked;
        const int size = FittingFontPixelSize(11, 7, [&](int candidate) {
            asked.push_back(candidate);
            for (int fitting : c.fitting) {
                if (fitting == candidate) {
                    return true;
                }
            }
            return false;
        });
        EXPECT_EQ(size, c.expected) << c.name;
        for (int candidate : asked) {
            EXPECT_GE(candidate, size) << c.name << ": no size below the answer is measured";
        }
    }
}

}  // namespace
}  // namespace pelldrake::ui
