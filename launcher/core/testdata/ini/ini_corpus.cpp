/*
 * Supplies test data for reading INI files. MakeCorpus pairs the content of each file with queries
 * and the values expected for them, and IniCorpus builds that table on its first call and hands
 * out the same one from then on. Content behind a byte order mark is expected back in code page
 * 1252, content without one as plain bytes. The encoding helpers turn one Unicode text into
 * several files, so that these can share a list of queries. TrickyProfileValues is a separate list
 * of bare values without expected results.
 */
#include "ini_corpus.h"

namespace pelldrake::testdata {

namespace {

using namespace std::string_literals;

constexpr IniFileKind kFile = IniFileKind::kFile;

// kUnicodeQueries copies this string during start-up, and the objects of one source file are
// constructed from top to bottom, so this has to stay above it.
const std::string kLauncher = "Launcher";
// Shared by the corpus and HasByteOrderMark. Only one complete mark is expected to be skipped:
// with a second one, or with just its first two bytes, the "[Launcher]" behind it no longer starts
// its line and is not taken as a header.
const std::string kUtf8Bom = "\xEF\xBB\xBF";

// Takes a string because the piece may be a character of several bytes. utf8-bom-long.ini repeats
// the two bytes of é 300 times and expects 254 single bytes back, so the limit counts converted
// characters and not the 600 bytes in the file.
std::string Repeat(const std::string& piece, std::size_t count) {
    std::string repeated;
    for (std::size_t i = 0; i < count; ++i) {
        repeated += piece;
    }
    return repeated;
}

// A value of length characters whose last one differs, so that a cut shows where it fell.
std::string Long(std::size_t length) {
    // The length must be at least 1, since length - 1 wraps around for 0. In long.ini a plain
    // value keeps 254 characters: V254 still ends in E, V255 loses it. Quoted values follow
    // another pattern, and the odd step is intended: 253 characters come back whole, 254 come back
    // as 253, and 255 or more as 254.
    return std::string(length - 1, 'x') + "E";
}

// Adds no byte order mark; the callers put it in front where they want one. Units are split
// without being checked, so lone surrogates and zero units reach the file as they are, which the
// files for those cases rely on. The euro sign 0x20AC becomes AC 20 in little-endian order and 20
// AC in big-endian order.
std::string Utf16(const std::u16string& text, bool littleEndian) {
    std::string bytes;
    for (char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}

std::string Utf8(const std::u16string& text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) {
            // The unit after a high surrogate is consumed as its partner without a check, so the
            // text has to hold proper pairs. For the emoji D83D DE00 this gives 0x10000 + (0x3D <<
            // 10) + 0x200 = 0x1F600, which the last branch below writes as F0 9F 98 80.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            // Shifts bind tighter than & and |, so the lead byte takes the top bits and each
            // following byte six more. For ü, 0xFC >> 6 is 3, giving C3, and the low six bits give
            // BC: the pair that utf8-no-bom.ini expects back unconverted.
            bytes += static_cast<char>(0xC0 | c >> 6);
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += static_cast<char>(0xE0 | c >> 12);
            bytes += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | c >> 18);
            bytes += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            bytes += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

// Text with characters of code page 1252 (ü, €, é, the non-breaking space, the undefined 0x81)
// and without (CJK, an emoji as a surrogate pair, U+0085). Only characters for which Windows has
// no similar-looking letter either: those become '?' on both sides.
const std::u16string kUnicodeText =
    u"[Launcher]\r\n"
    u"Name=Spiele f\u00FCr Kinder \u20AC\r\n"
    u"Game1Name=\u00A0caf\u00E9\u00A0\r\n"
    u"Game2Name=\u4E2D\u6587\r\n"
    u"Game3Name=\U0001F600\r\n"
    u"Game4Name=\u0081\u0085\r\n"
    u"[Sch\u00F6n]\r\n"
    u"K=\u00F6\r\n";

// A character outside the code page costs one '?' per UTF-16 unit, so the single emoji gives two,
// just like the two CJK characters. The last three queries show that case is ignored for ASCII
// letters only: SCH with a small ö finds the section, with a capital Ö it does not. The value with
// "caf" is split into two literals because a hex escape would otherwise swallow the c as another
// digit.
const std::vector<IniQuery> kUnicodeQueries = {
    {kLauncher, "Name", "Spiele f\xFCr Kinder \x80"},
    {kLauncher, "Game1Name",
     "\xA0"
     "caf\xE9\xA0"},
    {kLauncher, "Game2Name", "??"},
    {kLauncher, "Game3Name", "??"},
    {kLauncher, "Game4Name", "\x81?"},
    {"Sch\xF6n", "K", "\xF6"},
    {"SCH\xF6N", "K", "\xF6"},
    {"SCH\xD6N", "K", ""},
};

// Keeps the sections and keys and clears only the expected values, on a copy, because the files
// with a mark still need the shared list. It serves the UTF-16 file without a mark, where every
// query is expected to find nothing.
std::vector<IniQuery> AllEmpty(const std::vector<IniQuery>& queries) {
    std::vector<IniQuery> empty = queries;
    for (IniQuery& query : empty) {
        query.expected.clear();
    }
    return empty;
}

std::string Bytes(unsigned char from, unsigned char to, const std::string& except) {
    std::string bytes;
    // Both ends are included. The counter is wider than a byte on purpose: with to at 0xFF, an
    // unsigned char would wrap to 0 after the last step and the loop would not end.
    for (unsigned int b = from; b <= to; ++b) {
        if (except.find(static_cast<char>(b)) == std::string::npos) {
            bytes += static_cast<char>(b);
        }
    }
    return bytes;
}

// An entry holds a file name, the kind of thing to put there, its bytes and the queries. An empty
// expected value does not tell a blank key from an absent one: in plain.ini, Game1Cmd is there
// without a value and Game2Name is not there at all, yet both expect "". The missing file and the
// directory also expect "", just like the empty file. LF, CR, CRLF and LFCR all end a line, even
// mixed in one file, and the last line needs no end.
std::vector<IniCorpusFile> MakeCorpus() {
    // LF and CR are left out because they would end the line, and 0x00 because zero-bytes.ini
    // expects a value to stop there. The entry sets the rest between < and >, so that none of them
    // stands at an end of the value, where a tab or 0x1A would be stripped.
    const std::string lowBytes = Bytes(0x01, 0x1F, "\n\r") + "\x7F";
    // All 128 bytes of the upper half, including those that code page 1252 leaves undefined. They
    // are expected back unchanged, and they stay well below the 254 characters at which long.ini
    // expects a cut.
    const std::string highBytes = Bytes(0x80, 0xFF, "");
    // A lookup stops at the first section of that name and the first such key in it, even a blank
    // one, so duplicates.ini expects nothing for Extra. Blanks, tabs, 0x0B, 0x0C and 0x1A come off
    // both ends; 0x01 and 0xA0 stay. Then one pair of equal quotes goes, so three double quotes
    // leave one. A header ends at its last bracket: "[In]ner]" is named In]ner. Without any, the
    // line is no header, and the keys below belong to the section before. The s suffix keeps
    // literals whole beyond their zero bytes.
    return {
        {"plain.ini",
         kFile,
         "[Launcher]\r\nName=Pelldrake Classics\r\nNumButtons=3 Spiele\r\n"
         "Game1Name=Spiele f\xFCr Kinder\r\nGame1Prog=dosbox\r\nGame1Cmd=\r\n",
         {{kLauncher, "Name", "Pelldrake Classics"},
          {kLauncher, "NumButtons", "3 Spiele"},
          {kLauncher, "Game1Name", "Spiele f\xFCr Kinder"},
          {kLauncher, "Game1Prog", "dosbox"},
          {kLauncher, "Game1Cmd", ""},
          {kLauncher, "Game2Name", ""},
          {"Other", "Name", ""}}},
        {"case.ini",
         kFile,
         "[LAUNCHER]\nname=upper section, lower key\n[Sch\xF6n]\nK\xDC"
         "hl=umlauts\n",
         {{kLauncher, "NAME", "upper section, lower key"},
          {"lAUNCHEr", "nAmE", "upper section, lower key"},
          {"sCH\xF6N",
           "k\xDC"
           "HL",
           "umlauts"},
          {"Sch\xD6n",
           "K\xDC"
           "hl",
           ""},
          {"Sch\xF6n",
           "K\xFC"
           "hl",
           ""}}},
        {"whitespace.ini",
         kFile,
         " \t[Launcher]\x1A\n"
         "\t Name \t= \t Hello World \t\n"
         "\x0BVt\x0C=\x0C"
         "a\x0B\n"
         "Eof\x1A=\x1A"
         "b\x1A\n"
         "Nbsp=\xA0x\xA0\n"
         "\xA0Key=nbsp in name\n"
         "Ctrl=\x01x\x1B\n"
         "Two  Words = two\n"
         "Inner=a \t b\n"
         "   \n\t\n\x1A\n"
         "=empty key\n",
         {{kLauncher, "Name", "Hello World"},
          {" Launcher\t", "\tName ", "Hello World"},
          {"\x1ALauncher\x0B", "\x0CName\x1A", "Hello World"},
          {"\r\nLauncher\n", "Name\r", "Hello World"},
          {kLauncher, "Vt", "a"},
          {kLauncher, "Eof", "b"},
          {kLauncher, "Nbsp", "\xA0x\xA0"},
          {kLauncher, "Key", ""},
          {kLauncher, "\xA0Key", "nbsp in name"},
          {kLauncher, "Ctrl", "\x01x\x1B"},
          {kLauncher, "Two  Words", "two"},
          {kLauncher, "Two Words", ""},
          {kLauncher, "Inner", "a \t b"},
          {kLauncher, "", "empty key"}}},
        {"quotes.ini",
         kFile,
         "[Launcher]\n"
         "Double=\"abc\"\n"
         "Single='abc'\n"
         "Mixed='abc\"\n"
         "Open=\"abc\n"
         "Close=abc\"\n"
         "Lone=\"\n"
         "LoneSingle='\n"
         "Empty=\"\"\n"
         "Triple=\"\"\"\n"
         "Inner=\"a\"b\"\n"
         "Padded=  \" a \"  \n"
         "Tail=\"a b\" x\n"
         "Nested=\"\"x\"\"\n"
         "QuoteBlank=\" \n"
         "\"Quoted\"=key in quotes\n",
         {{kLauncher, "Double", "abc"},
          {kLauncher, "Single", "abc"},
          {kLauncher, "Mixed", "'abc\""},
          {kLauncher, "Open", "\"abc"},
          {kLauncher, "Close", "abc\""},
          {kLauncher, "Lone", "\""},
          {kLauncher, "LoneSingle", "'"},
          {kLauncher, "Empty", ""},
          {kLauncher, "Triple", "\""},
          {kLauncher, "Inner", "a\"b"},
          {kLauncher, "Padded", " a "},
          {kLauncher, "Tail", "\"a b\" x"},
          {kLauncher, "Nested", "\"x\""},
          {kLauncher, "QuoteBlank", "\""},
          {kLauncher, "\"Quoted\"", "key in quotes"},
          {kLauncher, "Quoted", ""}}},
        {"comments.ini",
         kFile,
         "; Pelldrake compilation\n"
         "[Launcher]\n"
         ";Name=commented out\n"
         "#Name=hash\n"
         "Name=real ; not a comment\n"
         "  ; GameManual=indented\n"
         "GameManual=manual.pdf # not a comment either\n",
         {{kLauncher, "Name", "real ; not a comment"},
          {kLauncher, ";Name", "commented out"},
          {kLauncher, "#Name", "hash"},
          {kLauncher, "; GameManual", "indented"},
          {kLauncher, "GameManual", "manual.pdf # not a comment either"}}},
        {"duplicates.ini",
         kFile,
         "[Launcher]\n"
         "Name=first\n"
         "NAME=second\n"
         "NoEquals\n"
         "NoEquals=shadowed\n"
         "Blank=\n"
         "Blank=shadowed\n"
         "[Other]\n"
         "Name=other\n"
         "[launcher]\n"
         "Name=second section\n"
         "Extra=only in the second section\n"
         "[Other]\n"
         "Extra=again\n",
         {{kLauncher, "Name", "first"},
          {kLauncher, "NoEquals", ""},
          {kLauncher, "Blank", ""},
          {kLauncher, "Extra", ""},
          {"Other", "Name", "other"},
          {"Other", "Extra", ""}}},
        {"long.ini",
         kFile,
         "[Launcher]\n"
         "V253=" +
             Long(253) +
             "\n"
             "V254=" +
             Long(254) +
             "\n"
             "V255=" +
             Long(255) +
             "\n"
             "V300=" +
             Long(300) +
             "\n"
             "V5000=" +
             Long(5000) +
             "\n"
             "Q252=\"" +
             Long(252) +
             "\"\n"
             "Q253=\"" +
             Long(253) +
             "\"\n"
             "Q254=\"" +
             Long(254) +
             "\"\n"
             "Q255=\"" +
             Long(255) +
             "\"\n"
             "Q300=\"" +
             Long(300) +
             "\"\n"
             "Open300=\"" +
             Long(300) +
             "\n"
             "Padded253=" +
             Long(253) + "      \n" + std::string(300, 'k') + "=long key\n",
         {{kLauncher, "V253", Long(253)},
          {kLauncher, "V254", Long(254)},
          {kLauncher, "V255", Long(255).substr(0, 254)},
          {kLauncher, "V300", Long(300).substr(0, 254)},
          {kLauncher, "V5000", Long(5000).substr(0, 254)},
          {kLauncher, "Q252", Long(252)},
          {kLauncher, "Q253", Long(253)},
          {kLauncher, "Q254", Long(254).substr(0, 253)},
          {kLauncher, "Q255", Long(255).substr(0, 254)},
          {kLauncher, "Q300", Long(300).substr(0, 254)},
          {kLauncher, "Open300", ("\"" + Long(300)).substr(0, 254)},
          {kLauncher, "Padded253", Long(253)},
          {kLauncher, std::string(300, 'k'), "long key"}}},
        {"lf.ini",
         kFile,
         "[Launcher]\nName=lf\nNumButtons=1\n",
         {{kLauncher, "Name", "lf"}, {kLauncher, "NumButtons", "1"}}},
        {"crlf.ini",
         kFile,
         "[Launcher]\r\nName=crlf\r\nNumButtons=2\r\n",
         {{kLauncher, "Name", "crlf"}, {kLauncher, "NumButtons", "2"}}},
        {"cr.ini",
         kFile,
         "[Launcher]\rName=cr\rNumButtons=3\r",
         {{kLauncher, "Name", "cr"}, {kLauncher, "NumButtons", "3"}}},
        {"lfcr.ini",
         kFile,
         "[Launcher]\n\rName=lfcr\n\rNumButtons=4\n\r",
         {{kLauncher, "Name", "lfcr"}, {kLauncher, "NumButtons", "4"}}},
        {"mixed-endings.ini",
         kFile,
         "\r\n\n[Launcher]\r\rName=mixed\n\r\nNumButtons=5\r\nGameManual=no line end",
         {{kLauncher, "Name", "mixed"},
          {kLauncher, "NumButtons", "5"},
          {kLauncher, "GameManual", "no line end"}}},
        {"utf8-bom.ini", kFile, kUtf8Bom + Utf8(kUnicodeText), kUnicodeQueries},
        {"utf16le-bom.ini", kFile, "\xFF\xFE" + Utf16(kUnicodeText, true), kUnicodeQueries},
        {"utf16be-bom.ini", kFile, "\xFE\xFF" + Utf16(kUnicodeText, false), kUnicodeQueries},
        {"utf16le-no-bom.ini", kFile, Utf16(kUnicodeText, true), AllEmpty(kUnicodeQueries)},
        {"utf8-no-bom.ini",
         kFile,
         Utf8(kUnicodeText),
         {{kLauncher, "Name", "Spiele f\xC3\xBCr Kinder \xE2\x82\xAC"},
          {kLauncher, "Game2Name", "\xE4\xB8\xAD\xE6\x96\x87"},
          {"Sch\xC3\xB6n", "K", "\xC3\xB6"},
          {"Sch\xF6n", "K", ""}}},
        {"utf8-bom-long.ini",
         kFile,
         kUtf8Bom + "[Launcher]\nName=" + Repeat("\xC3\xA9", 300) + "\n",
         {{kLauncher, "Name", std::string(254, '\xE9')}}},
        {"utf8-bom-damaged.ini",
         kFile,
         kUtf8Bom + "[Launcher]\n"
                    "Name=a\xFF"
                    "b\xC3"
                    "c\xE2\x82"
                    "d\xED\xA0\x80"
                    "e\xC0\xAF"
                    "g\xF4\x90\x80\x80"
                    "h\xE0\x80\x80\x80"
                    "i\xF0\x90\x80"
                    "j\xC2\x81\xEF\xBF\xBD\n",
         {{kLauncher, "Name", "a?b?c?d??e??g???h???i?j\x81?"}}},
        // The reader under Wine takes a last odd byte together with whatever follows it in
        // memory: only what stands before it is certain.
        {"utf16le-odd-length.ini",
         kFile,
         "\xFF\xFE" + Utf16(u"[Launcher]\r\nName=ab\r\n", true) + "\xE9",
         {{kLauncher, "Name", "ab"}}},
        {"utf16be-odd-length.ini",
         kFile,
         "\xFE\xFF" + Utf16(u"[Launcher]\r\nName=ab\r\n", false) + "x",
         {{kLauncher, "Name", "ab"}}},
        {"utf16le-lone-surrogates.ini",
         kFile,
         "\xFF\xFE" + Utf16(u"[Launcher]\r\nName=a\xD800"
                            u"b\xDC00"
                            u"c\r\n",
                            true),
         {{kLauncher, "Name", "a?b?c"}}},
        {"utf16le-zero-unit.ini",
         kFile,
         "\xFF\xFE" + Utf16(u"[Launcher]\r\nName=a"s + u'\0' + u"b\r\nNumButtons=2\r\n", true),
         {{kLauncher, "Name", "a"}, {kLauncher, "NumButtons", "2"}}},
        {"utf8-two-boms.ini",
         kFile,
         kUtf8Bom + kUtf8Bom + "[Launcher]\nName=x\n",
         {{kLauncher, "Name", ""}}},
        {"utf8-bom-only.ini", kFile, kUtf8Bom, {{kLauncher, "Name", ""}, {"", "", ""}}},
        {"utf8-bom-partial.ini",
         kFile,
         "\xEF\xBB[Launcher]\nName=x\n",
         {{kLauncher, "Name", ""}, {"", "Name", "x"}}},
        {"high-bytes.ini",
         kFile,
         "[Spi\xE9le]\n"
         "High=" +
             highBytes +
             "\n"
             "Low=<" +
             lowBytes +
             ">\n"
             "\xC4\xD6\xDC=umlaut key\n"
             "[\x81\x8D\x8F\x90\x9D]\n"
             "K=undefined in 1252\n",
         {{"Spi\xE9le", "High", highBytes},
          {"SPI\xE9LE", "Low", "<" + lowBytes + ">"},
          {"Spi\xE9le", "\xC4\xD6\xDC", "umlaut key"},
          {"Spi\xE9le", "\xE4\xF6\xFC", ""},
          {"\x81\x8D\x8F\x90\x9D", "K", "undefined in 1252"}}},
        {"zero-bytes.ini",
         kFile,
         "[Launcher]\n"
         "Cut=a\0b\n"
         "Tail\0X=key cut at NUL\n"
         "Quoted=\"\0\"\n"
         "Open=\"a\0\"\n"
         "Lead= \0 a\n"
         "Trail=a \0 \n"
         "Gap \0 =unreachable\n"
         "Pad\0 =reachable\n"
         "[Sec\0tion]\n"
         "K=in Sec\n"s,
         {{kLauncher, "Cut", "a"},
          {kLauncher, "Tail", "key cut at NUL"},
          {kLauncher, "Quoted", "\""},
          {kLauncher, "Open", "\"a"},
          {kLauncher, "Lead", ""},
          {kLauncher, "Trail", "a "},
          {kLauncher, "Gap", ""},
          {kLauncher, "Pad", "reachable"},
          {"Sec", "K", "in Sec"}}},
        {"zero-byte-lines.ini",
         kFile,
         "Pre=1\n\0[Launcher]\nName=x\n[Other]\n\0\n=shadowed\n"s,
         {{kLauncher, "Name", ""}, {"", "Name", "x"}, {"Other", "", ""}}},
        {"headers.ini",
         kFile,
         "[ Launcher ]\nName=spaced header\n"
         "[Unclosed\nUnclosedKey=x\n"
         "[Trailing] more text\nT=trailing\n"
         "[Two]]\nT=two\n"
         "[In]ner]\nT=inner\n"
         "[[Double]\nT=double\n"
         "[Eq=1]\nT=eq\n"
         "[After]=x\nT=after\n"
         "[\"Quoted\"]\nT=quoted\n"
         "[Tab\tInside]\nT=tab\n"
         "[]\nT=empty name\n",
         {{kLauncher, "Name", "spaced header"},
          {kLauncher, "UnclosedKey", "x"},
          {kLauncher, "[Unclosed", ""},
          {"Unclosed", "UnclosedKey", ""},
          {"Trailing", "T", "trailing"},
          {"Two]", "T", "two"},
          {"Two", "T", ""},
          {"In]ner", "T", "inner"},
          {"[Double", "T", "double"},
          {"Eq=1", "T", "eq"},
          {"After", "T", "after"},
          {"\"Quoted\"", "T", "quoted"},
          {"Quoted", "T", ""},
          {"Tab\tInside", "T", "tab"},
          {"", "T", ""}}},
        {"before-sections.ini",
         kFile,
         "Name=before any section\n[Launcher]\nName=inside\n[]\nName=empty header\n"
         "[ ]\nName=blank header\n",
         {{"", "Name", "before any section"},
          {" ", "Name", "before any section"},
          {kLauncher, "Name", "inside"}}},
        {"keys.ini",
         kFile,
         "[Launcher]\nName\nGame1Prog =\n=no name\nGame1Exe=a=b\nGame1Path==\n",
         {{kLauncher, "Name", ""},
          {kLauncher, "Game1Prog", ""},
          {kLauncher, "", "no name"},
          {kLauncher, "Game1Exe", "a=b"},
          {kLauncher, "Game1Path", "="}}},
        {"other-section.ini",
         kFile,
         "[Other]\nName=x\n",
         {{kLauncher, "Name", ""}, {"Other", "Name", "x"}}},
        {"empty.ini", kFile, "", {{kLauncher, "Name", ""}, {"", "", ""}}},
        {"missing.ini", IniFileKind::kMissing, "", {{kLauncher, "Name", ""}}},
        {"directory.ini", IniFileKind::kDirectory, "", {{kLauncher, "Name", ""}}},
    };
}

}  // namespace

const std::vector<IniCorpusFile>& IniCorpus() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. MakeCorpus reads the strings and queries at the top of this file, so a call from
    // the start-up code of another source file could come before they are constructed.
    static const std::vector<IniCorpusFile> corpus = MakeCorpus();
    return corpus;
}

const std::vector<std::string>& TrickyProfileValues() {
    // None of these holds a line end or a zero byte, since either would cut the value short in a
    // file. The lengths sit at the limits of long.ini: 254 plain characters still fit, while the
    // two long values with an outer blank or outer quotes have 253, the most that comes back whole
    // from inside an added pair of quotes.
    static const std::vector<std::string> values = {
        "",
        "plain",
        " leading blank",
        "trailing blank ",
        "\ttab\t",
        "\"quoted\"",
        "'single'",
        "\"",
        "'",
        "\"\"",
        "\"half",
        "half'",
        "\"mixed'",
        "a=b=c",
        "[Launcher]",
        ";not a comment",
        "\x1A"
        "end mark",
        "\x0B\x0C",
        "Gr\xF6\xDF"
        "e \x80 \x81 \x9D \xFF",
        std::string(254, 'x'),
        " " + std::string(252, 'x'),
        "\"" + std::string(251, 'x') + "\"",
    };
    return values;
}

bool HasByteOrderMark(const std::string& bytes) {
    // Searching backwards from position 0 can match only at the very start, so a mark further on
    // does not count and the rest of the content is not scanned. Empty content and a mark that
    // breaks off early, such as EF BB alone, give false.
    return bytes.rfind(kUtf8Bom, 0) == 0 || bytes.rfind("\xFF\xFE", 0) == 0 ||
           bytes.rfind("\xFE\xFF", 0) == 0;
}

}  // namespace pelldrake::testdata
