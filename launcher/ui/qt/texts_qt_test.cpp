/*
 * Checks the escaping of window titles with no placeholder, one, two in a row, a cut-off one and
 * an empty caption.
 */
#include "ui/qt/texts_qt.h"

#include <gtest/gtest.h>

namespace pelldrake::ui::qt {
namespace {

TEST(EscapedWindowTitle, KeepsEveryPlaceholderLiteral) {
    struct Case {
        const char* caption;
        const char* escaped;
    };
    const Case cases[] = {
        {"Thornquill Klassiker", "Thornquill Klassiker"},
        {"Edit [*]", "Edit [*][*]"},
        {"[*][*]", "[*][*][*][*]"},
        {"[*", "[*"},
        {"", ""},
    };
    for (const Case& c : cases) {
        // Prints the caption on failure, as all cases share this line.
        EXPECT_EQ(EscapedWindowTitle(c.caption), c.escaped) << c.caption;
    }
}

}  // namespace
}  // namespace pelldrake::ui::qt
