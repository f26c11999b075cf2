/*
 * Checks how the dialogs' font size is chosen: the pixel height for a point size, which controls'
 * texts must not be cut, and the search for the largest size at which everything fits. The second
 * test ties the rule to the real templates, so a control added, moved or reworded there has to be
 * entered in its table too. The search is given a callback in place of real text measuring, which
 * lets the test also see which sizes were tried.
 */
#include "ui/dialog_font.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "res/resource.h"
#include "ui/platform.h"

namespace pelldrake::ui {
namespace {

// At 96 dots an inch a point is 96 / 72 pixels: 8 points are 10.67, rounded to 11, and 10 points
// are 13.33, rounded to 13.
TEST(DialogFontPixelSize, IsTheCharacterHeightWindowsGivesThePointsAt96Dpi) {
    EXPECT_EQ(DialogFontPixelSize(8), 11);
    EXPECT_EQ(DialogFontPixelSize(9), 12);
    EXPECT_EQ(DialogFontPixelSize(10), 13);
}

// Every control of both dialogs, in template order: the compilation's titles may be cut at
// their frames, as Windows cuts them; every text of the program's own must show whole.
TEST(TextMustShowWhole, AllButTheCompilationsTitlesInTheirFrames) {
    struct Control {
        int id;
        const char* text;
        bool mustShowWhole;
    };
    struct Case {
        int dialogId;
        std::vector<Control> controls;
    };
    const Case cases[] = {
        {IDD_LAUNCHER,
         {
             {IDC_START1, "Starten", true},
             {IDC_START2, "Starten", true},
             {IDC_START3, "Starten", true},
             {IDC_START4, "Starten", true},
             {IDC_START5, "Starten", true},
             {IDC_START6, "Starten", true},
             {IDC_START7, "Starten", true},
             {IDC_MANUAL, "Handbuch", true},
             {kIdCancel, "Beenden", true},
             {IDC_CLOSE_ON_START,
              "Launcher beim Starten schlie\xDF"
              "en",
              true},
             {IDC_TITLE1, "GameTitle1", false},
             {IDC_TITLE2, "GameTitle2", false},
             {IDC_TITLE3, "GameTitle3", false},
             {IDC_TITLE4, "GameTitle4", false},
             {IDC_TITLE5, "GameTitle5", false},
             {IDC_TITLE6, "GameTitle6", false},
             {IDC_TITLE7, "GameTitle7", false},
             {IDC_ART_FRAME, "", false},
         }},
        {IDD_ABOUT,
         {
             {-1, "", false},  // the bitmap
             {-1, "Pelldrake Version 1.0", true},
             {-1, "A Thornquill compilation", true},
             {kIdOk, "OK", true},
             {IDC_NOTICE, "blah", true},
         }},
    };
    for (const Case& c : cases) {
        const res::DialogTemplate* dialog = res::FindDialogTemplate(c.dialogId);
        ASSERT_NE(dialog, nullptr) << c.dialogId;
        // Both lists are indexed together below, so a differing length has to stop the test here.
        ASSERT_EQ(dialog->controls.size(), c.controls.size()) << c.dialogId;
        for (std::size_t i = 0; i < c.controls.size(); ++i) {
            const res::ControlTemplate& control = dialog->controls[i];
            const Control& expected = c.controls[i];
            // The ID and text pin down which control is meant before its kind is judged; -1 is
            // shared by several controls of the About box, where the text tells them apart.
            ASSERT_EQ(control.id, expected.id) << c.dialogId << ", control " << i;
            ASSERT_STREQ(control.text, expected.text) << c.dialogId << ", control " << i;
            // The rule sees the kind alone, neither ID nor text.
            EXPECT_EQ(TextMustShowWhole(control.kind), expected.mustShowWhole)
                << c.dialogId << ", control " << i << " (" << expected.text << ")";
        }
    }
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
        // For the sizes {9, 7} the callback refuses 11 and 10 and accepts 9, which ends the
        // search; 7 is the answer when nothing fits, as the lower limit.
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
