/*
 * Pins the pixel sizes that the launcher's template yields, so that a resized picture or title
 * frame fails here.
 */
#include "core/layout/launcher_geometry.h"

#include <gtest/gtest.h>

namespace pelldrake {
namespace {

TEST(LauncherGeometryTest, MeasuresTheFramesAtTheStandardDialogFont) {
    EXPECT_EQ(PictureFrameSize().width, 401);
    EXPECT_EQ(PictureFrameSize().height, 473);
    EXPECT_EQ(TitleRoomWidth(), 157);
}

}  // namespace
}  // namespace pelldrake
