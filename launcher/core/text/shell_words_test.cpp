/*
 * Pins down how a command line is split into words and how words are quoted back into a line, each
 * through a table of cases. Splitting follows the shell's quoting rules but keeps variables,
 * globs, operators and # as plain text. Joining is checked for its exact line and then by
 * splitting that line again.
 */
#include "core/text/shell_words.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pelldrake {
namespace {

using Words = std::vector<std::string>;

TEST(SplitShellWordsTest, SplitsAsTheShellWithoutExpanding) {
    struct Case {
        std::string cmd;
        std::optional<Words> words;
    };
    // Inside double quotes a backslash goes only before $, `, ", another backslash or a newline,
    // so \a keeps it, while unquoted C:\GAME comes out as C:GAME. An empty pair of quotes still
    // makes a word. No words at all (nullopt) means an open quote, a trailing backslash or a NUL
    // byte.
    const Case cases[] = {
        {"", Words{}},
        {"   \t ", Words{}},
        {"-fullscreen", Words{"-fullscreen"}},
        {"  a \t b\nc  ", Words{"a", "b", "c"}},
        {"'a b' c", Words{"a b", "c"}},
        {"\"a b\" c", Words{"a b", "c"}},
        {"a\\ b", Words{"a b"}},
        {"a'b c'd", Words{"ab cd"}},
        {"\"a\"'b'c", Words{"abc"}},
        {"\"\"", Words{""}},
        {"''", Words{""}},
        {"a \"\" b", Words{"a", "", "b"}},
        {"a''", Words{"a"}},
        {"'\\$x \"q\"'", Words{"\\$x \"q\""}},
        {"\"\\$ \\` \\\" \\\\\"", Words{"$ ` \" \\"}},
        {"\"\\a \\n C:\\GAME\"", Words{"\\a \\n C:\\GAME"}},
        {"C:\\\\GAME\\\\X.EXE", Words{"C:\\GAME\\X.EXE"}},
        {"C:\\GAME", Words{"C:GAME"}},
        {"\\'\\\"", Words{"'\""}},
        {"a\\\nb", Words{"ab"}},
        {"\"a\\\nb\"", Words{"ab"}},
        {"'a\\\nb'", Words{"a\\\nb"}},
        {"'a\nb'", Words{"a\nb"}},
        {"$HOME ~ *.txt `id` $(id) ${X}", Words{"$HOME", "~", "*.txt", "`id`", "$(id)", "${X}"}},
        {"a;b && c | d > e < f (g) # h",
         Words{"a;b", "&&", "c", "|", "d", ">", "e", "<", "f", "(g)", "#", "h"}},
        {"\xE4\xF6\xFC \xC3\xA4", Words{"\xE4\xF6\xFC", "\xC3\xA4"}},
        {"'open", std::nullopt},
        {"\"open", std::nullopt},
        {"\"a\\\"", std::nullopt},
        {"a 'b\" c", std::nullopt},
        {"a\\", std::nullopt},
        {"\\", std::nullopt},
        {std::string("a\0b", 3), std::nullopt},
        {std::string("'a\0b'", 5), std::nullopt},
    };
    for (const Case& c : cases) {
        // The brackets keep an empty or blank command visible in a failure message.
        EXPECT_EQ(SplitShellWords(c.cmd), c.words) << '[' << c.cmd << ']';
    }
}

TEST(JoinShellWordsTest, QuotesOnlyWhereNeededAndSplitsBackToTheSameWords) {
    struct Case {
        std::vector<std::string> words;
        std::string line;
    };
    // A quote inside a word closes the quoting, adds \' and opens it again. An empty word needs ''
    // or it would vanish from the line.
    const Case cases[] = {
        {{"/usr/bin/dosbox", "-c", "C:"}, "/usr/bin/dosbox -c C:"},
        {{"-c", "mount C \"/home/a b\""}, "-c 'mount C \"/home/a b\"'"},
        {{"it's", ""}, "'it'\\''s' ''"},
        {{"$HOME", "a\\b", "x;y", "*"}, "'$HOME' 'a\\b' 'x;y' '*'"},
        {{"line\nbreak", "Kr\xC3\xB6te"}, "'line\nbreak' 'Kr\xC3\xB6te'"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JoinShellWords(c.words), c.line);
        EXPECT_EQ(SplitShellWords(JoinShellWords(c.words)), c.words) << c.line;
    }
}

}  // namespace
}  // namespace pelldrake
