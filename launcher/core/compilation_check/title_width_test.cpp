#include "core/compilation_check/title_width.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace pelldrake {
namespace {

// How far the estimate may be off a title's real width; the title-width warning states it.
constexpr int kToleranceInPixels = 20;

TEST(EstimateTextWidthTest, EmptyTextTakesNoRoom) {
    EXPECT_EQ(EstimateTextWidth(""), 0);
}

// Real game titles (Windows-1252) and their widths in Tahoma at 11 pixels (8 points at 96 DPI),
// measured once from Wine's Tahoma (fonts-wine's tahoma.ttf) with FreeType: the sum of the
// glyphs' advances at 11 pixels per em, no kerning, as GetTextExtentPoint32 adds them up. At
// this size the font brings its own hand-made bitmaps, and the advances are theirs, which is
// what Windows' GDI draws from a font that has a bitmap for the size asked. Wine's GDI draws
// this font from its outlines instead, and finds most titles a few pixels wider (up to 12 %,
// 217 rather than 194 for the Schicksalsklinge); Windows' own Tahoma may differ from both.
TEST(EstimateTextWidthTest, StaysNearTheMeasuredWidthOfRealTitles) {
    struct Case {
        const char* title;
        int measured;
    };
    const Case cases[] = {
        {"Anno 1602", 52},
        {"Der Clou!", 45},
        {"Die V\xF6lker", 47},
        {"Fu\xDF"
         "ball Manager 2002",
         106},
        {"K\xE4pt'n Blaub\xE4r", 69},
        {"\xD6kolopoly", 47},
        {"Schleichfahrt", 62},
        {"Wer wird Million\xE4r?", 89},
        {"L\xF6wenzahn", 54},
        {"Die Fugger II", 63},
        {"Mad TV", 35},
        {"Hanse \x96 Die Expedition", 110},
        {"Das Schwarze Auge: Die Schicksalsklinge", 194},
        {"Die Siedler II \x96 Veni, Vidi, Vici", 138},
        {"Bundesliga Manager Hattrick", 136},
    };
    for (const Case& c : cases) {
        const int estimate = EstimateTextWidth(c.title);
        EXPECT_LE(std::abs(estimate - c.measured), kToleranceInPixels)
            << c.title << ": estimated " << estimate << ", measured " << c.measured;
    }
}

}  // namespace
}  // namespace pelldrake
