#include "core/compilation_check/title_width.h"

#include <gtest/gtest.h>

namespace pelldrake {
namespace {

TEST(EstimateTextWidthTest, CountsEachCharacterByItsKind) {
    struct Case {
        const char* text;
        int width;
    };
    const Case cases[] = {
        {"", 0},
        {"Kr\xF6te", 6 + 5 + 5 + 5 + 5},
        {"\xD6l (DOS)", 6 + 5 + 3 + 3 + 6 + 6 + 6 + 3},
        {"1998", 24},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EstimateTextWidth(c.text), c.width) << c.text;
    }
}

}  // namespace
}  // namespace pelldrake
