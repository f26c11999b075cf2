/*
 * Compares three ways of reading a profile with each other and with recorded answers: one value by
 * ParseProfileString, the whole file by ListProfileSections and one section by FindProfileSection.
 * The corpus tests run over files whose queries carry the expected value, while the other tests
 * build small files by hand to pin line ends, line numbers and length limits. To match a listing
 * with a lookup, a test passes the asked name through ProfileLookupName, compares with
 * SameProfileName and takes the first hit, so the order of sections and entries in the listing
 * matters.
 */
#include "core/ini/profile_parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ini_corpus.h"

namespace pelldrake {
namespace {

using namespace std::string_literals;

// The corpus holds what the Windows profile reader gives; the parser must give the same.
TEST(ParseProfileStringTest, ReadsTheCorpusAsTheWindowsReaderDoes) {
    for (const testdata::IniCorpusFile& file : testdata::IniCorpus()) {
        // Entries of another kind are left out here, as in the other corpus tests, since the
        // queries are run against the bytes of a file.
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
    // The s suffix keeps the NUL and what follows it in the string; a plain literal would already
    // end there and test nothing. In the last case the section name is empty once cut at its NUL,
    // so [Launcher] is not matched and the result is "".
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
    // The value is 253 letters and one pair, 255 UTF-16 units in all. A lookup gives 254, so the
    // cut falls after the first half of the pair, and that lone half comes out as '?'.
    const std::u16string value = std::u16string(253, u'a') + u"\U0001F600";
    std::string file = "\xFF\xFE"s;
    for (char16_t unit : u"[Launcher]\r\nName=" + value) {
        // The low byte goes first, to agree with the FF FE mark at the start of the file.
        file += static_cast<char>(unit & 0xFF);
        file += static_cast<char>(unit >> 8);
    }
    EXPECT_EQ(ParseProfileString(file, "Launcher", "Name"), std::string(253, 'a') + "?");
}

// A lookup reads the first section of a name and its first line of the key: the listing must
// hold the same value there for every lookup of the corpus.
TEST(ListProfileSectionsTest, HoldsWhatEveryLookupOfTheCorpusGives) {
    for (const testdata::IniCorpusFile& file : testdata::IniCorpus()) {
        if (file.kind != testdata::IniFileKind::kFile) {
            continue;
        }
        const std::vector<ProfileSection> sections = ListProfileSections(file.bytes);
        // This must stop the test, as front() on an empty vector is undefined. The first section
        // is the unnamed one, which holds the lines before the first header and is listed even
        // when there are none.
        ASSERT_FALSE(sections.empty()) << file.name;
        EXPECT_EQ(sections.front().name, "") << file.name;
        for (const testdata::IniQuery& query : file.queries) {
            // This stays empty when the section or the key is not listed, which must then be what
            // the query expects of a failed lookup.
            std::string listed;
            const auto section =
                std::find_if(sections.begin(), sections.end(), [&](const ProfileSection& s) {
                    // Only the asked name goes through ProfileLookupName; the listed name is
                    // compared as the parser gave it.
                    return SameProfileName(s.name, ProfileLookupName(query.section));
                });
            if (section != sections.end()) {
                const auto entry = std::find_if(
                    section->entries.begin(), section->entries.end(), [&](const ProfileEntry& e) {
                        return SameProfileName(e.key, ProfileLookupName(query.key));
                    });
                if (entry != section->entries.end()) {
                    listed = entry->value;
                }
            }
            EXPECT_EQ(listed, query.expected)
                << file.name << " [" << query.section << "] " << query.key;
        }
    }
}

// The section a lookup reads, found by itself, is the listing's first of its name, whole, for every
// lookup of the corpus.
TEST(FindProfileSectionTest, FindsTheListingsFirstSectionOfTheName) {
    for (const testdata::IniCorpusFile& file : testdata::IniCorpus()) {
        if (file.kind != testdata::IniFileKind::kFile) {
            continue;
        }
        const std::vector<ProfileSection> sections = ListProfileSections(file.bytes);
        for (const testdata::IniQuery& query : file.queries) {
            const auto listed =
                std::find_if(sections.begin(), sections.end(), [&](const ProfileSection& s) {
                    return SameProfileName(s.name, ProfileLookupName(query.section));
                });
            const std::optional<ProfileSection> found =
                FindProfileSection(file.bytes, query.section);
            // Once both agree on whether the section exists, a found section means that listed is
            // not end() and may be dereferenced below.
            ASSERT_EQ(found.has_value(), listed != sections.end())
                << file.name << " [" << query.section << "]";
            if (!found) {
                continue;
            }
            EXPECT_EQ(found->name, listed->name) << file.name;
            EXPECT_EQ(found->line, listed->line) << file.name;
            // Equal sizes are required before the loop, which uses one index for both vectors.
            ASSERT_EQ(found->entries.size(), listed->entries.size()) << file.name;
            for (std::size_t i = 0; i < found->entries.size(); ++i) {
                EXPECT_EQ(found->entries[i].key, listed->entries[i].key) << file.name;
                EXPECT_EQ(found->entries[i].value, listed->entries[i].value) << file.name;
                EXPECT_EQ(found->entries[i].line, listed->entries[i].line) << file.name;
            }
        }
    }
}

TEST(ListProfileSectionsTest, KeepsRepeatedSectionsAndKeysWithTheirLines) {
    const std::string file =
        "Stray=1\r\n"
        "\r\n"
        "[Launcher]\r\n"
        "Name=First\r\n"
        "name = \"Second\"\r"
        "[launcher]\n"
        "NumButtons=3\n"
        "NoEquals\n";
    const std::vector<ProfileSection> sections = ListProfileSections(file);
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].name, "");
    ASSERT_EQ(sections[0].entries.size(), 1u);
    EXPECT_EQ(sections[0].entries[0].key, "Stray");
    EXPECT_EQ(sections[0].entries[0].line, 1);

    EXPECT_EQ(sections[1].name, "Launcher");
    EXPECT_EQ(sections[1].line, 3);
    ASSERT_EQ(sections[1].entries.size(), 2u);
    EXPECT_EQ(sections[1].entries[0].key, "Name");
    EXPECT_EQ(sections[1].entries[0].line, 4);
    EXPECT_EQ(sections[1].entries[1].key, "name");
    // The blanks around '=' and the pair of quotes are gone from the value, while the key above
    // keeps its own spelling.
    EXPECT_EQ(sections[1].entries[1].value, "Second");
    EXPECT_EQ(sections[1].entries[1].line, 5);

    EXPECT_EQ(sections[2].name, "launcher");
    EXPECT_EQ(sections[2].line, 6);
    ASSERT_EQ(sections[2].entries.size(), 2u);
    EXPECT_EQ(sections[2].entries[1].key, "NoEquals");
    EXPECT_EQ(sections[2].entries[1].value, "");
    EXPECT_EQ(sections[2].entries[1].line, 8);
}

TEST(ListProfileSectionsTest, TellsWhatALookupLoses) {
    struct Case {
        std::string file;
        // The length before any cut, counted in characters: 300 for the value of 300 letters, and
        // 1 for the last case, whose single character takes three bytes in UTF-8.
        std::size_t length;
        bool cut;
        bool fitsCodePage;
    };
    // A little-endian UTF-16 file with the value U+03A9, which Windows-1252 does not have. The s
    // suffix is needed for the NUL bytes.
    const std::string utf16Omega = "\xFF\xFE[\0L\0]\0\n\0K\0=\0\xA9\x03"s;
    // The limit depends on the quotes: 254 characters fit when bare, but in quotes 254 are cut and
    // 253 are not. The byte F6 is a letter of Windows-1252, so that value fits the code page.
    const Case cases[] = {
        {"[L]\nK=" + std::string(254, 'a'), 254, false, true},
        {"[L]\nK=" + std::string(300, 'a'), 300, true, true},
        {"[L]\nK=\"" + std::string(254, 'a') + "\"", 254, true, true},
        {"[L]\nK=\"" + std::string(253, 'a') + "\"", 253, false, true},
        {"[L]\nK=Kr\xF6te", 5, false, true},
        {utf16Omega, 1, false, false},
        {"\xEF\xBB\xBF[L]\nK=\xE2\x84\xA6", 1, false, false},
    };
    for (const Case& c : cases) {
        const std::vector<ProfileSection> sections = ListProfileSections(c.file);
        // The unnamed section comes first, so [L] is at index 1.
        ASSERT_EQ(sections.size(), 2u) << c.file;
        ASSERT_EQ(sections[1].entries.size(), 1u) << c.file;
        const ProfileEntry& entry = sections[1].entries[0];
        EXPECT_EQ(entry.length, c.length) << c.file;
        EXPECT_EQ(entry.cut, c.cut) << c.file;
        EXPECT_EQ(entry.fitsCodePage, c.fitsCodePage) << c.file;
        // The listed value is the one a lookup gives, already shortened where cut is set; length
        // alone tells how long it was.
        EXPECT_EQ(entry.value, ParseProfileString(c.file, "L", "K")) << c.file;
    }
}

}  // namespace
}  // namespace pelldrake
