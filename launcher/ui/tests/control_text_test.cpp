#include "ui/control_text.h"

#include <gtest/gtest.h>

namespace pelldrake::ui {
namespace {

TEST(StaticControlText, ShowsWhatAWindowsStaticControlShows) {
    struct Case {
        const char* text;
        bool noPrefix;
        const char* shown;
    };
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

}  // namespace
}  // namespace pelldrake::ui
