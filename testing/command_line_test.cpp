/*
 * Compares the built command lines with exact expected strings; no program is started and no line
 * is split again.
 */
#include "testing/command_line.h"

#include <gtest/gtest.h>

namespace test_support {
namespace {

TEST(WindowsCommandLine, QuotesEachArgumentSoThatItIsReadBackUnchanged) {
    struct Case {
        const char* argument;
        const char* quoted;
    };
    // The cases cover backslashes in each position that matters: before an ordinary character they
    // stay as they are, at the end they double, and before a quote two become five.
    const Case cases[] = {
        {"", R"("")"},
        {"plain", R"("plain")"},
        {"two words", R"("two words")"},
        {R"(say "hi")", R"("say \"hi\"")"},
        {R"(C:\Games\Space)", R"("C:\Games\Space")"},
        {R"(C:\Games\)", R"("C:\Games\\")"},
        {R"(ends in two\\)", R"("ends in two\\\\")"},
        {R"(a\"b)", R"("a\\\"b")"},
        {R"(a\\"b)", R"("a\\\\\"b")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowsCommandLine("P", {c.argument}), std::string(R"("P" )") + c.quoted)
            << c.argument;
    }
    // The program is quoted like an argument, and 1 gets quotes although it has no space.
    EXPECT_EQ(WindowsCommandLine(R"(C:\a b\p.exe)", {"1", "x y"}), R"("C:\a b\p.exe" "1" "x y")");
}

}  // namespace
}  // namespace test_support
