#pragma once

// Compares a rectangle side by side, so that a failure names the side that is off.

#include <gtest/gtest.h>

#include <string>

#include "ui/platform.h"

namespace pelldrake::ui::testing {

inline void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_EQ(actual.left, expected.left) << what;
    EXPECT_EQ(actual.top, expected.top) << what;
    EXPECT_EQ(actual.right, expected.right) << what;
    EXPECT_EQ(actual.bottom, expected.bottom) << what;
}

}  // namespace pelldrake::ui::testing
