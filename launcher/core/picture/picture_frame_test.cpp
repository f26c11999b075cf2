/*
 * Tests the framing arithmetic with a frame of 401 x 473 throughout. A table covers where each
 * mode places a picture; the later tests cover fill shifts, first held at the ends of the source,
 * then changed by dragging. Those two use one 800 x 600 source, so their expected numbers follow
 * from the same scale and the same spare columns.
 */
#include "core/picture/picture_frame.h"

#include <gtest/gtest.h>

namespace pelldrake {
namespace {

// Compares field by field, so a failure names the field as well as the case, and the remaining
// fields are still checked.
void ExpectRect(const FrameRect& actual, const FrameRect& expected, const char* what) {
    EXPECT_EQ(actual.x, expected.x) << what;
    EXPECT_EQ(actual.y, expected.y) << what;
    EXPECT_EQ(actual.width, expected.width) << what;
    EXPECT_EQ(actual.height, expected.height) << what;
}

TEST(FramePictureTest, PlacesThePictureAsEachModeSays) {
    struct Case {
        const char* what;
        int width, height;
        FrameMode mode;
        int shiftX, shiftY;
        int fileWidth, fileHeight;
        FrameRect source, target;
    };
    // Halves are cut towards zero: the wide fit is 200 * 401 / 802 = 100 high and sits at (473 -
    // 100) / 2 = 186. The tall fill shows 473 * 802 / 401 = 946 source rows, so its top can be at
    // most 2000 - 946 = 1054, where a shift of 5000 stops. As it is, the file takes the source's
    // size, not the frame's.
    const Case cases[] = {
        {"fit, wide: full width, centred in height",
         802,
         200,
         FrameMode::kFit,
         0,
         0,
         401,
         473,
         {0, 0, 802, 200},
         {0, 186, 401, 100}},
        {"fit, tall: full height, centred in width",
         100,
         946,
         FrameMode::kFit,
         0,
         0,
         401,
         473,
         {0, 0, 100, 946},
         {175, 0, 50, 473}},
        {"fit, small: scaled up",
         40,
         40,
         FrameMode::kFit,
         0,
         0,
         401,
         473,
         {0, 0, 40, 40},
         {0, 36, 401, 401}},
        {"fit, the frame's own size",
         401,
         473,
         FrameMode::kFit,
         0,
         0,
         401,
         473,
         {0, 0, 401, 473},
         {0, 0, 401, 473}},
        {"fill, wide: full height, centre cut out",
         1000,
         473,
         FrameMode::kFill,
         0,
         0,
         401,
         473,
         {299, 0, 401, 473},
         {0, 0, 401, 473}},
        {"fill, wide, moved left past the edge: stops at it",
         1000,
         473,
         FrameMode::kFill,
         -500,
         0,
         401,
         473,
         {0, 0, 401, 473},
         {0, 0, 401, 473}},
        {"fill, wide, moved right by 100",
         1000,
         473,
         FrameMode::kFill,
         100,
         0,
         401,
         473,
         {399, 0, 401, 473},
         {0, 0, 401, 473}},
        {"fill, tall: full width, moved down past the edge",
         802,
         2000,
         FrameMode::kFill,
         0,
         5000,
         401,
         473,
         {0, 1054, 802, 946},
         {0, 0, 401, 473}},
        {"as it is, larger: cut by the frame",
         500,
         600,
         FrameMode::kAsIs,
         0,
         0,
         500,
         600,
         {0, 0, 500, 600},
         {0, 0, 500, 600}},
        {"as it is, smaller: bare around it",
         20,
         30,
         FrameMode::kAsIs,
         0,
         0,
         20,
         30,
         {0, 0, 20, 30},
         {0, 0, 20, 30}},
    };
    for (const Case& c : cases) {
        const Framing framing =
            FramePicture(c.width, c.height, 401, 473, c.mode, c.shiftX, c.shiftY);
        EXPECT_EQ(framing.fileWidth, c.fileWidth) << c.what;
        EXPECT_EQ(framing.fileHeight, c.fileHeight) << c.what;
        ExpectRect(framing.source, c.source, c.what);
        ExpectRect(framing.target, c.target, c.what);
    }
}

TEST(FramePictureTest, NoPictureGivesNoFile) {
    // One side of zero is enough for the default Framing, with all its sizes zero.
    const Framing framing = FramePicture(0, 10, 401, 473, FrameMode::kFit);
    EXPECT_EQ(framing.fileWidth, 0);
    EXPECT_EQ(framing.fileHeight, 0);
}

// A wide picture fills the frame's height; 509 of its 800 columns show, 145 either side of them
// at first.
TEST(FramePictureTest, AShiftIsHeldWhereTheSourceEnds) {
    // The part shown is 401 * 600 / 473 = 509 columns wide, rounded, which leaves 291 spare. Half
    // of that is 145 when cut, so the centred part can move 145 to the left but 146 to the right.
    // All 600 rows show, so a shift in height is always held to 0.
    const struct {
        const char* what;
        int shiftX;
        int shiftY;
        FrameShift held;
    } cases[] = {
        {"centred", 0, 0, {0, 0}},
        {"within the source", 100, 0, {100, 0}},
        {"beyond the right end", 500, 0, {146, 0}},
        {"beyond the left end", -500, 0, {-145, 0}},
        {"across the side that fills the frame", 0, 50, {0, 0}},
    };
    for (const auto& c : cases) {
        const FrameShift held = HeldFillShift(800, 600, 401, 473, c.shiftX, c.shiftY);
        EXPECT_EQ(held, c.held) << c.what << ": " << held.x << ", " << held.y;
        // The same part shows for the held shift as for the one asked for.
        ExpectRect(FramePicture(800, 600, 401, 473, FrameMode::kFill, held.x, held.y).source,
                   FramePicture(800, 600, 401, 473, FrameMode::kFill, c.shiftX, c.shiftY).source,
                   c.what);
    }
    // With no source width there is nothing to hold the shift against, so the 10, 10 asked for is
    // dropped.
    EXPECT_EQ(HeldFillShift(0, 600, 401, 473, 10, 10), FrameShift{});
}

// Dragged, the picture follows the pointer: 40 pixels of the frame are 51 of the 800 x 600
// source, which fills the frame's height; it stops where the source ends.
TEST(FramePictureTest, ADraggedPictureFollowsThePointer) {
    // One frame pixel is 509 / 401, about 1.27 source pixels, so 40 of them round to 51,
    // subtracted from the shift. The parentheses keep the macro from splitting its arguments at
    // the comma inside the braces.
    EXPECT_EQ(DraggedFillShift(800, 600, 401, 473, 0, 0, 40, 0), (FrameShift{-51, 0}));
    // Dragging back from the shift just reached returns to the centre; the 10 pixels down become a
    // shift of -13, held to 0.
    EXPECT_EQ(DraggedFillShift(800, 600, 401, 473, -51, 0, -40, 10), (FrameShift{0, 0}));
    // 1000 frame pixels are 1269 source pixels, so the shift would be 1218 before it is held at
    // the right end.
    EXPECT_EQ(DraggedFillShift(800, 600, 401, 473, -51, 0, -1000, 0), (FrameShift{146, 0}));
    // The empty target is caught before the scale is divided by its width.
    EXPECT_EQ(DraggedFillShift(0, 600, 401, 473, 0, 0, 40, 0), FrameShift{});
}

}  // namespace
}  // namespace pelldrake
