#include "core/text/name_match.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pelldrake {
namespace {

// "für" and its relatives: INI bytes in Windows-1252 or UTF-8, host names in UTF-8, precomposed
// (NFC) or as u + combining diaeresis (NFD), or left in Latin-1 by some old tool.
constexpr const char* kFuerCp1252 = "f\xFCr";
constexpr const char* kFuerUpperCp1252 = "F\xDCR";
constexpr const char* kFuer = "f\xC3\xBCr";
constexpr const char* kFuerUpper = "F\xC3\x9CR";
constexpr const char* kFuerNfd = "fu\xCC\x88r";
constexpr const char* kFuerUpperNfd = "FU\xCC\x88R";

struct MatchCase {
    const char* iniName;
    const char* hostName;
    NameMatch match;
};

TEST(MatchHostName, ComparesIniTextWithHostNamesAsWindowsWould) {
    const MatchCase cases[] = {
        {"Spiele", "Spiele", NameMatch::SameBytes},
        {"SPIELE", "spiele", NameMatch::DifferentCase},
        {"Spiele", "Spiel", NameMatch::None},
        {kFuerCp1252, kFuerCp1252, NameMatch::SameBytes},
        {kFuer, kFuer, NameMatch::SameBytes},
        // Windows-1252 in the INI file, UTF-8 on the host.
        {kFuerCp1252, kFuer, NameMatch::SameText},
        {kFuerUpperCp1252, kFuer, NameMatch::DifferentCase},
        {kFuerCp1252, kFuerUpper, NameMatch::DifferentCase},
        {"Gr\xF6\xDF"
         "e",
         "Gr\xC3\xB6\xC3\x9F"
         "e",
         NameMatch::SameText},
        {"GR\xD6\xDF"
         "E",
         "gr\xC3\xB6\xC3\x9F"
         "e",
         NameMatch::DifferentCase},
        // ß has no upper case on Windows: it is neither SS nor ẞ.
        {"GROSSE",
         "gro\xC3\x9F"
         "e",
         NameMatch::None},
        {"GRO\xDF"
         "E",
         "GRO\xE1\xBA\x9E"
         "E",
         NameMatch::None},
        // The other letters of the code page that have a partner in it.
        {"\xC9T\xC9 \xC0 \xC7\xC0 \x8A\x8C\x8E\x9F \xD8\xC6\xDE",
         "\xC3\xA9t\xC3\xA9 \xC3\xA0 \xC3\xA7\xC3\xA0 \xC5\xA1\xC5\x93\xC5\xBE\xC3\xBF "
         "\xC3\xB8\xC3\xA6\xC3\xBE",
         NameMatch::DifferentCase},
        // Neither × and ÷ nor µ and Greek Mu are a pair; a letter outside the code page keeps
        // its case.
        {"\xD7", "\xC3\xB7", NameMatch::None},
        {"\xB5", "\xCE\x9C", NameMatch::None},
        {"\xC4\x80", "\xC4\x81", NameMatch::None},
        // A UTF-8 INI file; NFD on the host or in the INI file.
        {"\xC3\x84", "\xC3\xA4", NameMatch::DifferentCase},
        {kFuerCp1252, kFuerNfd, NameMatch::SameText},
        {kFuer, kFuerNfd, NameMatch::SameText},
        {kFuerNfd, kFuerUpperCp1252, NameMatch::None},
        {kFuerNfd, kFuerUpper, NameMatch::DifferentCase},
        {kFuerUpperCp1252, kFuerNfd, NameMatch::DifferentCase},
        {kFuerCp1252, kFuerUpperNfd, NameMatch::DifferentCase},
        {"\xC5\xE7\xF1\xFD\x9A\xFF",
         "A\xCC\x8A"
         "c\xCC\xA7n\xCC\x83y\xCC\x81s\xCC\x8Cy\xCC\x88",
         NameMatch::SameText},
        // A mark with no precomposed letter in the code page stays a letter and a mark.
        {"\xE4", "a\xCC\x84", NameMatch::None},
        {"u\xCC\x88\xCC\x88", "\xC3\xBC\xCC\x88", NameMatch::SameText},
        // A host name that is not UTF-8 compares as bytes, ignoring ASCII case only.
        {kFuerCp1252, kFuerCp1252, NameMatch::SameBytes},
        {"F\xFCR", kFuerCp1252, NameMatch::DifferentCase},
        {kFuerUpperCp1252, kFuerCp1252, NameMatch::None},
        {kFuer, kFuerCp1252, NameMatch::None},
        {"caf\xE9", "CAF\xC3\xA9", NameMatch::DifferentCase},
        {"", "", NameMatch::SameBytes},
    };
    for (const MatchCase& c : cases) {
        EXPECT_EQ(MatchHostName(c.iniName, c.hostName), c.match)
            << '"' << c.iniName << "\" vs \"" << c.hostName << '"';
    }
}

TEST(ChooseHostName, TakesTheBestMatchAndTheFirstInByteOrderAmongEquals) {
    struct Case {
        const char* iniName;
        std::vector<std::string> hostNames;
        std::optional<std::string> chosen;
    };
    const Case cases[] = {
        {kFuerCp1252, {}, std::nullopt},
        {kFuerCp1252, {"fur", "fuer", "f\xC3\xBB"}, std::nullopt},
        {kFuerCp1252, {kFuerUpper, "x"}, kFuerUpper},
        // Identical bytes first, then identical text, then text that differs in case.
        {kFuerCp1252, {kFuerUpper, kFuer, kFuerCp1252}, kFuerCp1252},
        {kFuerCp1252, {kFuerUpper, kFuerNfd, "F\xC3\xBCr"}, kFuerNfd},
        {kFuerUpperCp1252, {kFuerNfd, kFuer, "F\xC3\xBCr"}, "F\xC3\xBCr"},
        // Among equals, whatever order the host lists them in.
        {kFuerCp1252, {kFuerNfd, kFuer}, kFuerNfd},
        {kFuerCp1252, {kFuer, kFuerNfd}, kFuerNfd},
        {"readme", {"README", "ReadMe", "Readme"}, "README"},
        {"readme", {"Readme", "README", "ReadMe"}, "README"},
        // Byte order is that of unsigned bytes: a UTF-8 sequence sorts after every ASCII letter.
        {"\xE4", {"\xC3\x84", "A\xCC\x88"}, "A\xCC\x88"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseHostName(c.iniName, c.hostNames), c.chosen) << c.iniName;
    }
}

TEST(ComposeWindows1252LettersTest, ComposesWhatTheCodePageHoldsAsOneLetter) {
    struct Case {
        std::string utf8;
        std::string composed;
    };
    const Case cases[] = {
        {"Sterne\xCC\x88", "Stern\xC3\xAB"},  // e + diaeresis
        {"Sterna\xCC\x88nfa\xCC\x88nger", "Stern\xC3\xA4nf\xC3\xA4nger"},
        {"S\xCC\x8C", "\xC5\xA0"},   // S + caron: Š
        {"q\xCC\x88", "q\xCC\x88"},  // no q with diaeresis in the code page
        {"already \xC3\xA4", "already \xC3\xA4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComposeWindows1252Letters(c.utf8), c.composed) << c.utf8;
    }
}

}  // namespace
}  // namespace pelldrake
