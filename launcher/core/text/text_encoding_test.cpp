/*
 * Checks the conversions between Windows-1252, UTF-8 and UTF-16 against fixed tables, with the
 * bytes written as escapes so that the encoding of the source does not matter. Besides plain round
 * trips, the cases fix how damaged input is grouped into replacement characters, when a text is
 * taken for Windows-1252, and what is reported for a character the code page lacks.
 */
#include "core/text/text_encoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pelldrake {
namespace {

TEST(Windows1252Test, EveryByteSurvivesTheWayToUnicodeAndBack) {
    // The counter is wider than a byte: an unsigned char would wrap from 255 to 0 and the loop
    // would not end.
    for (unsigned int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        EXPECT_EQ(UnicodeToWindows1252(Windows1252ToUnicode(byte)), byte) << b;
    }
}

TEST(Windows1252Test, MapsTheCodePagesOwnCharacters) {
    struct Case {
        unsigned char byte;
        char16_t unit;
    };
    const Case cases[] = {
        {0x41, u'A'},   {0x80, u'\u20AC'}, {0x81, 0x0081},    {0x8A, u'\u0160'},
        {0x9D, 0x009D}, {0x9F, u'\u0178'}, {0xA0, u'\u00A0'}, {0xFC, u'\u00FC'},
        {0x00, u'\0'},  {0xFF, u'\u00FF'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Windows1252ToUnicode(c.byte), c.unit) << int{c.byte};
    }
}

TEST(Windows1252Test, HasNoByteForOtherCharacters) {
    // U+0080 has no byte, since byte 0x80 means U+20AC; the same holds for U+0085 and U+009F.
    // U+0081 is absent from this list because its byte is undefined in the code page and maps to
    // the control of the same number.
    const char16_t others[] = {0x0080, 0x0085, 0x009F, 0x0100, 0x2264, 0x4E2D, 0xD800, 0xFFFD};
    for (char16_t unit : others) {
        EXPECT_FALSE(UnicodeToWindows1252(unit).has_value()) << int{unit};
    }
}

TEST(Utf8ToUtf16Test, DecodesAndReplacesEachMalformedPieceOnce) {
    struct Case {
        const char* utf8;
        std::u16string utf16;
    };
    // The count of U+FFFD shows where each piece ends. In F0 80 80 80 the second byte is below the
    // 0x90 that F0 requires, so F0 80 is one piece and the two bytes left are one each: three in
    // all. C0 can never lead, so C0 AF makes two. In E2 82 A the cut sequence is one piece and the
    // A survives.
    const Case cases[] = {
        {"", u""},
        {"abc", u"abc"},
        {"f\xC3\xBCr \xE2\x82\xAC", u"f\u00FCr \u20AC"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"\xEF\xBF\xBD", u"\uFFFD"},
        // A byte that starts nothing, a lead byte without continuation, a cut sequence.
        {"a\x80"
         "b\xFF"
         "c",
         u"a\uFFFDb\uFFFDc"},
        {"\xC3"
         "A",
         u"\uFFFDA"},
        {"\xE2\x82"
         "A\xF0\x90\x80",
         u"\uFFFDA\uFFFD"},
        // Overlong, surrogate and out-of-range forms: lead and second byte are one piece.
        {"\xC0\xAF", u"\uFFFD\uFFFD"},
        {"\xE0\x80\x80", u"\uFFFD\uFFFD"},
        {"\xED\xA0\x80", u"\uFFFD\uFFFD"},
        {"\xF0\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"\xF5\x80", u"\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
    }
}

TEST(IsValidUtf8Test, AcceptsOnlyWellFormedText) {
    struct Case {
        const char* bytes;
        bool valid;
    };
    // EF BF BD is U+FFFD properly encoded, so it must pass: validity cannot be judged by whether
    // decoding yields that character. F4 8F BF BF is U+10FFFF, the last code point, and F4 90 is
    // the first pair beyond it.
    const Case cases[] = {
        {"", true},
        {"plain ASCII", true},
        {"Spiele f\xC3\xBCr Kinder", true},
        {"\xEF\xBF\xBD\xF4\x8F\xBF\xBF", true},
        {"Spiele f\xFCr Kinder", false},
        {"\xC3", false},
        {"\xC0\x80", false},
        {"\xED\xBF\xBF", false},
        {"\xF4\x90\x80\x80", false},
        {"\x80", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
    }
}

TEST(DisplayTextTest, ShowsUtf8AsItIsAndAnythingElseAsWindows1252) {
    struct Case {
        std::string ini;
        std::string shown;
    };
    // The string with a NUL inside is built with its length, as a plain literal would end at the
    // NUL.
    const Case cases[] = {
        {"", ""},
        {"Pelldrake Classics", "Pelldrake Classics"},
        {"Spiele f\xFCr Kinder", "Spiele f\xC3\xBCr Kinder"},
        {"Spiele f\xC3\xBCr Kinder", "Spiele f\xC3\xBCr Kinder"},
        {"\x80 5", "\xE2\x82\xAC 5"},
        {"\x93Zitat\x94", "\xE2\x80\x9CZitat\xE2\x80\x9D"},
        // One byte that is not UTF-8 makes the whole text Windows-1252.
        {"\xC3\xBC \xFC", "\xC3\x83\xC2\xBC \xC3\xBC"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisplayText(c.ini), c.shown) << c.ini;
    }
}

TEST(Windows1252ToUtf8Test, ReadsEveryByteAsWindows1252EvenInUtf8Text) {
    // No check for UTF-8 comes first, unlike in DisplayText: C3 B6 is read as the two characters
    // U+00C3 and U+00B6, and each is encoded on its own.
    EXPECT_EQ(Windows1252ToUtf8("Kr\xC3\xB6te"), "Kr\xC3\x83\xC2\xB6te");
    EXPECT_EQ(Windows1252ToUtf8("Kr\xF6te \x80"), "Kr\xC3\xB6te \xE2\x82\xAC");
}

TEST(Utf8ToWindows1252Test, WritesWhatTheCodePageHoldsAndNamesTheFirstCharacterItLacks) {
    struct Case {
        std::string utf8;
        std::string bytes;
        std::optional<std::string> outside;
    };
    // When a character has no byte, bytes is empty even if earlier ones converted, as with "ok "
    // here. Literals are split before an e or d because it would otherwise be read as a further
    // hex digit of the escape.
    const Case cases[] = {
        {"", "", std::nullopt},
        {"Gr\xC3\xB6\xC3\x9F"
         "e",
         "Gr\xF6\xDF"
         "e",
         std::nullopt},
        {"\xE2\x82\xAC \xC2\x81 \xC5\xB8", "\x80 \x81 \x9F", std::nullopt},
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         "", "\xC5\x81"},
        {"ok \xF0\x9F\x98\x80", "", "\xF0\x9F\x98\x80"},
        {"bad \xFF", "", "\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        const Windows1252Text text = Utf8ToWindows1252(c.utf8);
        EXPECT_EQ(text.bytes, c.bytes) << c.utf8;
        EXPECT_EQ(text.outside, c.outside) << c.utf8;
    }
}

TEST(Utf16ToUtf8Test, WritesEveryCharacterAndReplacesLoneSurrogates) {
    struct Case {
        std::u16string utf16;
        std::string utf8;
    };
    const Case cases[] = {
        {u"", ""},
        {u"Gr\u00F6\u00DFe \u20AC",
         "Gr\xC3\xB6\xC3\x9F"
         "e \xE2\x82\xAC"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
        {std::u16string(1, 0xD800) + u"x", "\xEF\xBF\xBDx"},
        {u"x" + std::u16string(1, 0xDC00), "x\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
    }
}

}  // namespace
}  // namespace pelldrake
