/*
 * Table-driven tests that feed literal texts to the two functions of slot_count.h: one table pins
 * the slot count after it is held to its range, the other the parsed parts before that. A failing
 * row prints its text in quotes, so blank and empty inputs stay visible.
 */
#include "core/ini/slot_count.h"

#include <gtest/gtest.h>

namespace pelldrake {
namespace {

struct SlotCountCase {
    const char* numButtons;
    int expected;
};

TEST(VisibleSlotCount, ReadsTheLeadingNumberAndKeepsItToTheSevenSlots) {
    // "- 3" gives 0 because the blank after the sign ends the number before any digit. The longest
    // digit rows exceed even long long and still come out at 7, or at 0 when negative.
    const SlotCountCase cases[] = {
        {"0", 0},           {"3", 3},
        {"7", 7},           {"", 0},
        {"  4", 4},         {"\t5", 5},
        {"+6", 6},          {"3 Spiele", 3},
        {"3x", 3},          {"Drei", 0},
        {"x3", 0},          {"8", 7},
        {"-1", 0},          {"-0", 0},
        {"- 3", 0},         {"2147483647", 7},
        {"2147483648", 7},  {"99999999999999999999999", 7},
        {"-2147483648", 0}, {"-99999999999999999999", 0},
        {"0007", 7},        {"06", 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VisibleSlotCount(c.numButtons), c.expected) << '"' << c.numButtons << '"';
    }
}

TEST(ReadLeadingNumber, TellsWhatFollowsTheNumber) {
    struct Case {
        const char* text;
        bool hasDigits;
        bool negative;
        long long magnitude;
        bool followedByMore;
    };
    // A blank after the digits counts as more text, one before them does not. A lone sign is used
    // up and leaves nothing over.
    const Case cases[] = {
        {"3", true, false, 3, false},       {" 3 ", true, false, 3, true},
        {"3 Spiele", true, false, 3, true}, {"Drei", false, false, 0, true},
        {"", false, false, 0, false},       {"-2", true, true, 2, false},
        {"+", false, false, 0, false},      {"99999999999", true, false, 2147483647, false},
    };
    for (const Case& c : cases) {
        const LeadingNumber number = ReadLeadingNumber(c.text);
        EXPECT_EQ(number.hasDigits, c.hasDigits) << '"' << c.text << '"';
        EXPECT_EQ(number.negative, c.negative) << '"' << c.text << '"';
        EXPECT_EQ(number.magnitude, c.magnitude) << '"' << c.text << '"';
        EXPECT_EQ(number.followedByMore, c.followedByMore) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace pelldrake
