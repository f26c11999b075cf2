/*
 * Tests the profile parser against recorded answers of the Windows reader, then on two edges
 * spelled out here: names holding a NUL, and a value too long for the buffer whose cut falls
 * inside a character.
 */
#include "core/profile_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "ini_corpus.h"

namespace pelldrake {
namespace {

using namespace std::string_literals;

// The corpus holds what the Windows profile reader gives; the parser must give the same.
TEST(ParseProfileStringTest, ReadsTheCorpusAsTheWindowsReaderDoes) {
    for (const testdata::IniCorpusFile& file : testdata::IniCorpus()) {
        if (file.kind != testdata::IniFileKind::kFile) {
            continue;
        }
        for (const testdata::IniQuery& query : file.queries) {
            EXPECT_EQ(ParseProfileString(file.bytes, query.section, query.key), query.expected)
                << file.name << " [" << query.section << "] " << query.key;
        }
    }
}

// Names the platform call receives as C strings, so a NUL ends them.
TEST(ParseProfileStringTest, NamesEndAtANul) {
    struct Case {
        std::string section;
        std::string key;
        std::string expected;
    };
    const std::string file = "[Launcher]\nName=value\n";
    // The s suffix keeps what follows the NUL in the string. A name that begins with one counts as
    // empty and matches no section here.
    const Case cases[] = {
        {"Launcher\0Other"s, "Name", "value"},
        {"Launcher", "Name\0Other"s, "value"},
        {"\0Launcher"s, "Name", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseProfileString(file, c.section, c.key), c.expected) << c.section;
    }
}

TEST(ParseProfileStringTest, CutsBetweenTheHalvesOfASurrogatePair) {
    // The value has 253 + 2 = 255 units, but at most 254 fit, so only the first half of the pair
    // is left, delivered as a question mark.
    const std::u16string value = std::u16string(253, u'a') + u"\U0001F600";
    // The byte order mark of little-endian UTF-16; the loop below therefore writes each unit's low
    // byte first.
    std::string file = "\xFF\xFE"s;
    for (char16_t unit : u"[Launcher]\r\nName=" + value) {
        file += static_cast<char>(unit & 0xFF);
        file += static_cast<char>(unit >> 8);
    }
    EXPECT_EQ(ParseProfileString(file, "Launcher", "Name"), std::string(253, 'a') + "?");
}

}  // namespace
}  // namespace pelldrake
