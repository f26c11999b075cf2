/*
 * Tests the key name functions one by one: the launcher's own list of names, the parsing of slot
 * keys, the suggestion for a mistyped key and the recognition of comment lines. The larger tests
 * run tables of keys in which an empty string stands for no result.
 */
#include "core/compilation_check/check_key_names.h"

#include <gtest/gtest.h>

namespace pelldrake {
namespace {

TEST(LauncherKeyNameTest, KnowsEveryKeyTheLauncherReadsInAnyCase) {
    // Three keys for the whole launcher and five for each of the seven slots: 3 + 7 * 5 = 38. A
    // new slot suffix adds seven.
    EXPECT_EQ(LauncherKeyNames().size(), 38u);
    EXPECT_EQ(LauncherKeyName("numbuttons"), "NumButtons");
    EXPECT_EQ(LauncherKeyName("GAME7CMD"), "Game7Cmd");
    EXPECT_EQ(LauncherKeyName("Game8Cmd"), std::nullopt);
    // As long as NumButtons, so it passes the check on length and is refused by the lookup itself.
    EXPECT_EQ(LauncherKeyName("Game01Name"), std::nullopt);
}

TEST(ParseSlotKeyTest, ReadsSlotNumbersWrittenWithoutLeadingZeros) {
    struct Case {
        const char* key;
        long long slot;  // 0 with an empty suffix: no slot key
        const char* suffix;
    };
    // A number too large is held at INT_MAX, 2147483647, and slot 0 is parsed like any other:
    // whether a slot exists is not decided here.
    const Case cases[] = {
        {"Game3Prog", 3, "Prog"},
        {"game12exe", 12, "Exe"},
        {"Game0Name", 0, "Name"},
        {"Game01Name", 0, ""},
        {"GameName", 0, ""},
        {"Game3Title", 0, ""},
        {"Game99999999999Cmd", 2147483647, "Cmd"},
        {"Gam3Name", 0, ""},
    };
    for (const Case& c : cases) {
        const std::optional<SlotKey> key = ParseSlotKey(c.key);
        if (*c.suffix == '\0') {
            EXPECT_FALSE(key) << c.key;
            continue;
        }
        ASSERT_TRUE(key) << c.key;
        EXPECT_EQ(key->slot, c.slot) << c.key;
        EXPECT_EQ(key->suffix, c.suffix) << c.key;
    }
}

TEST(SuggestKeyNameTest, NamesTheKeyASlipWasMeantToBe) {
    struct Case {
        const char* key;
        const char* suggestion;  // "" for none
    };
    // Edits count up to two, and only if three times their number is no more than the suggested
    // name's length. "Game 3 Cmd" loses two spaces to become Game3Cmd, and 2 * 3 is within its 8
    // letters; "Game1Command" is four letters away from Game1Cmd and gets nothing. The words in
    // the slip tables are matched before any distance is measured, which is how "Count" reaches
    // NumButtons.
    const Case cases[] = {
        {"Game1Exec", "Game1Exe"},
        // Another word for a key's, the slot's number kept.
        {"Game1Title", "Game1Name"},
        {"game12title", "Game12Name"},
        {"Game3Program", "Game3Exe"},
        {"Game3Executable", "Game3Exe"},
        {"Game3File", "Game3Exe"},
        {"Game4Folder", "Game4Path"},
        {"Game4Dir", "Game4Path"},
        {"Game4Directory", "Game4Path"},
        {"Game5Args", "Game5Cmd"},
        {"Game5Params", "Game5Cmd"},
        {"Game5Parameters", "Game5Cmd"},
        {"Manual", "GameManual"},
        {"Count", "NumButtons"},
        {"GAMES", "NumButtons"},
        {"GameTitle", ""},
        {"NumButton", "NumButtons"},
        {"Game01Name", "Game1Name"},
        {"Gmae2Path", "Game2Path"},
        {"GameManuals", "GameManual"},
        {"Game 3 Cmd", "Game3Cmd"},
        {"Nmae", "Name"},
        {"Titel", ""},
        {"Game1Command", ""},
        {"Background", ""},
        {"X", ""},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> suggestion = SuggestKeyName(c.key);
        EXPECT_EQ(suggestion.value_or(""), c.suggestion) << c.key;
    }
}

TEST(LooksLikeCommentTest, TakesTheUsualCommentMarks) {
    EXPECT_TRUE(LooksLikeComment(";Game1Exe"));
    EXPECT_TRUE(LooksLikeComment("# old values"));
    EXPECT_TRUE(LooksLikeComment("// note"));
    EXPECT_FALSE(LooksLikeComment("Game1Exe"));
    // One slash is not enough; the mark is two.
    EXPECT_FALSE(LooksLikeComment("/slash"));
}

}  // namespace
}  // namespace pelldrake
