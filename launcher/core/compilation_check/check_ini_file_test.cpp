/*
 * Tests the detection of the file's encoding and the findings about the file as a whole, on small
 * INI texts written out in the code. The encoding cases compare one returned form each. The rule
 * cases parse a text with ListProfileSections, hand the same text and its sections to
 * CheckIniFile, and compare severity and place in order. Message wording is left to a test of its
 * own, so that rewording a finding does not disturb the table of rules.
 */
#include "core/compilation_check/check_ini_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelldrake {
namespace {

using namespace std::string_literals;

// The s suffix on the literals with NUL bytes matters: built from a plain literal, the string
// would end at the first NUL, and a UTF-16 case would shrink to a single byte or to nothing.
TEST(DetectIniEncodingTest, TellsTheFormsWindowsReadsDifferently) {
    struct Case {
        std::string bytes;
        IniEncoding encoding;
    };
    const Case cases[] = {
        {"[Launcher]\r\nName=Kr\xF6te\r\n", IniEncoding::Ansi},
        {"", IniEncoding::Ansi},
        {"\xEF\xBB\xBF[Launcher]", IniEncoding::Utf8WithMark},
        {"\xFF\xFE[\0L\0"s, IniEncoding::Utf16WithMark},
        {"\xFE\xFF\0[\0L"s, IniEncoding::Utf16WithMark},
        {"[\0L\0a\0u\0n\0"s, IniEncoding::Utf16WithoutMark},
        {"\0[\0L\0a\0u\0n"s, IniEncoding::Utf16WithoutMark},
        {"[Launcher]\r\nName=A\0B\r\n"s, IniEncoding::Ansi},
        // As many NUL bytes as UTF-16 would have, but the reader finds the section.
        {std::string(40, '\0') + "\n[Launcher]\nNumButtons=1\n", IniEncoding::Ansi},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DetectIniEncoding(c.bytes), c.encoding) << c.bytes;
    }
}

// The part of a Finding that the rule table compares; the message is dropped on purpose.
struct Where {
    Severity severity;
    std::string where;
};

// The sections must come from the same text as the bytes, so both arguments are made from file
// here.
std::vector<Where> FindingsOf(const std::string& file) {
    std::vector<Where> findings;
    for (const Finding& finding : CheckIniFile(file, ListProfileSections(file))) {
        findings.push_back({finding.severity, finding.where});
    }
    return findings;
}

// The rules of the file as a whole that a compilation's own test leaves out: what the reader
// handles well gives nothing.
TEST(CheckIniFileTest, ReportsOnlyWhatTheReaderLoses) {
    struct Case {
        const char* what;
        std::string file;
        std::vector<Where> expected;
    };
    // A file that gives no finding on its own, so whatever a case reports comes from the lines it
    // adds before or after this text.
    const std::string section = "[Launcher]\nName=A\nNumButtons=1\n";
    const Case cases[] = {
        {"comments", section + ";Game1Exe=OLD.EXE\n# note\n// note\n", {}},
        {"same value twice", section + "name=A\n", {}},
        {"other case twice", section + "NAME=B\n", {{Severity::Warning, "Name"}}},
        {"section in other case", "[launcher]\nName=A\n", {}},
        {"other sections", section + "[Settings]\nVolume=3\n", {}},
        {"empty second section", section + "[Launcher]\n", {}},
        {"no header at all", "Name=A\n", {{Severity::Error, "Pelldrake.ini"}}},
        {"key before the header",
         "GameManual=M.html\n" + section,
         {{Severity::Warning, "GameManual"}}},
        {"key in another section",
         section + "[Other]\nGameManual=M.html\n",
         {{Severity::Warning, "GameManual"}}},
        {"slot zero", section + "Game0Name=X\nGame0Exe=Y\n", {{Severity::Warning, "Game0Name"}}},
        {"unknown key", section + "Colour=red\n", {{Severity::Warning, "Colour"}}},
        {"mark before a key line",
         "\xEF\xBB\xBF"
         "Comment=x\n" +
             section,
         {{Severity::Warning, "Pelldrake.ini"}}},
    };
    for (const Case& c : cases) {
        const std::vector<Where> findings = FindingsOf(c.file);
        // Order and number both count: the two Game0 lines, for example, must give one finding,
        // placed at the first of them. The assertion also guards the indexing below, and a
        // mismatch ends the whole test, later cases included.
        ASSERT_EQ(findings.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < findings.size(); ++i) {
            EXPECT_EQ(findings[i].severity, c.expected[i].severity) << c.what;
            EXPECT_EQ(findings[i].where, c.expected[i].where) << c.what;
        }
    }
}

// Checks the facts a message must carry: the sections that were found instead, and the lines and
// values of a repeated key.
TEST(CheckIniFileTest, NamesTheSectionsAndLinesItFound) {
    const std::vector<Finding> none = CheckIniFile(
        "[Launcer]\nName=A\n[Other]\n", ListProfileSections("[Launcer]\nName=A\n[Other]\n"));
    ASSERT_EQ(none.size(), 1u);
    EXPECT_NE(Worded(none[0].message).find("[Launcer] and [Other]"), std::string::npos) << Worded(none[0].message);

    const std::string twice = "[Launcher]\nGame2Exe=a.exe\nName=A\nGame2Exe=b.exe\n";
    const std::vector<Finding> repeated = CheckIniFile(twice, ListProfileSections(twice));
    ASSERT_EQ(repeated.size(), 1u);
    EXPECT_NE(Worded(repeated[0].message).find("lines 2 and 4"), std::string::npos) << Worded(repeated[0].message);
    EXPECT_NE(Worded(repeated[0].message).find("\"a.exe\", and never \"b.exe\""), std::string::npos)
        << Worded(repeated[0].message);
}

}  // namespace
}  // namespace pelldrake
