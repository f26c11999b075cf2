/*
 * Checks the profile writer by reading its output back with the parser and by comparing whole
 * files byte for byte. The corpus tests state general properties: an accepted value reads back
 * exactly, other lookups keep their answers, and setting the present values changes nothing. Two
 * tables then pin the exact layout after single edits and the refusals. All rewrites go to the
 * section Launcher, and each starts from a file's original bytes, so no case depends on another.
 */
#include "core/ini/profile_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ini/profile_parser.h"
#include "ini_corpus.h"

namespace pelldrake {
namespace {

using namespace std::string_literals;

std::vector<const testdata::IniCorpusFile*> AnsiCorpusFiles() {
    std::vector<const testdata::IniCorpusFile*> files;
    for (const testdata::IniCorpusFile& file : testdata::IniCorpus()) {
        // Files with a byte-order mark are left out because RewriteProfile refuses them whole,
        // while the tests that use this list require that nothing is refused.
        if (file.kind == testdata::IniFileKind::kFile && !testdata::HasByteOrderMark(file.bytes)) {
            files.push_back(&file);
        }
    }
    return files;
}

// The property every save rests on: a value the writer takes is the value the reader gives back,
// whatever file it is written into, and no other lookup of the file changes.
TEST(RewriteProfileTest, EveryValueItTakesReadsBackAndLeavesOtherLookupsAlone) {
    for (const testdata::IniCorpusFile* file : AnsiCorpusFiles()) {
        // The values are tried one at a time on the same original bytes, so a fault shows with the
        // file and value that caused it.
        for (const std::string& value : testdata::TrickyProfileValues()) {
            const ProfileRewrite rewrite =
                RewriteProfile(file->bytes, "Launcher", {{"Name", value}});
            // A refused rewrite returns the old bytes, and the checks after it would then only
            // compare the old file.
            ASSERT_TRUE(rewrite.refusals.empty()) << file->name << ": " << value;
            EXPECT_EQ(ParseProfileString(rewrite.bytes, "Launcher", "Name"), value)
                << file->name << ": " << value;
            for (const testdata::IniQuery& query : file->queries) {
                // Queries that reach the written line, in whatever spelling, are left out: their
                // expected value is the one from before the rewrite. The names are matched as a
                // lookup matches them, or a query in other letter case would be wrongly held to
                // its old answer.
                const bool written =
                    SameProfileName(ProfileLookupName(query.section), "Launcher") &&
                    SameProfileName(ProfileLookupName(query.key), "Name");
                if (!written) {
                    // The expected value was recorded for the untouched file, so equality shows
                    // that the edit did not spill into other keys or sections.
                    EXPECT_EQ(ParseProfileString(rewrite.bytes, query.section, query.key),
                              query.expected)
                        << file->name << ": [" << query.section << "] " << query.key;
                }
            }
        }
    }
}

// A save without changes, or with every value as the reader already gives it, leaves every file
// of the corpus byte for byte as it was.
TEST(RewriteProfileTest, UnchangedValuesLeaveTheCorpusAsItWas) {
    for (const testdata::IniCorpusFile* file : AnsiCorpusFiles()) {
        std::vector<ProfileChange> same;
        for (const ProfileSection& section : ListProfileSections(file->bytes)) {
            if (SameProfileName(section.name, "Launcher")) {
                for (const ProfileEntry& entry : section.entries) {
                    // The value comes from a lookup and not from the entry, since a key may be
                    // repeated. With Name=A and then Name=B both changes must carry A; setting B
                    // would rewrite the first line.
                    const ProfileChange change{
                        entry.key, ParseProfileString(file->bytes, "Launcher", entry.key)};
                    // Names the reader cannot find again as they stand are no change to make.
                    if (RewriteProfile(file->bytes, "Launcher", {change}).refusals.empty()) {
                        // The trial rewrite of this one change serves only to filter: a single
                        // refused key would make the whole rewrite below be refused and prove
                        // nothing.
                        same.push_back(change);
                    }
                }
                // Lookups read the first section of the name, so the keys of a repeated one are
                // not gathered.
                break;
            }
        }
        // With no changes at all the bytes must pass through untouched, even in files without a
        // [Launcher] section.
        EXPECT_EQ(RewriteProfile(file->bytes, "Launcher", {}).bytes, file->bytes) << file->name;
        const ProfileRewrite rewrite = RewriteProfile(file->bytes, "Launcher", same);
        EXPECT_TRUE(rewrite.refusals.empty()) << file->name;
        EXPECT_EQ(rewrite.bytes, file->bytes) << file->name;
    }
}

TEST(RewriteProfileTest, EditsLinesInPlace) {
    struct Case {
        // Says what the case shows and is printed when it fails.
        const char* what;
        std::string before;
        std::vector<ProfileChange> changes;
        std::string after;
    };
    // The expected files are exact to the byte. In the case with mixed line ends the first one is
    // a lone CR, so CR goes between Y=2 and the new key, while the CR LF that ended Y=2 now ends
    // Name=A. In the case where the last change decides, two of the four changes take effect:
    // NumButtons gets 2 on its old line and in its old spelling, and Name is removed.
    const Case cases[] = {
        {"set a value, the key's spelling, indent and blanks after '=' kept",
         "[Launcher]\r\n  name =  Old\r\nNumButtons=1\r\n",
         {{"Name", "New"}},
         "[Launcher]\r\n  name =  New\r\nNumButtons=1\r\n"},
        {"set the first line of a repeated key only",
         "[Launcher]\nName=A\nName=B\n",
         {{"Name", "C"}},
         "[Launcher]\nName=C\nName=B\n"},
        {"set a key written without '='",
         "[Launcher]\nName\n",
         {{"Name", "X"}},
         "[Launcher]\nName=X\n"},
        {"add after the last key line, before blank lines and the next section",
         "[Launcher]\r\nName=A\r\n\r\n[Other]\r\nX=1\r\n",
         {{"NumButtons", "1"}},
         "[Launcher]\r\nName=A\r\nNumButtons=1\r\n\r\n[Other]\r\nX=1\r\n"},
        {"a comment line is a key line to the reader: a new key goes after it",
         "[Launcher]\nName=A\n; the games\n\n",
         {{"Game1Name", "B"}},
         "[Launcher]\nName=A\n; the games\nGame1Name=B\n\n"},
        {"add to a section without keys",
         "[Launcher]\n[Other]\n",
         {{"Name", "A"}},
         "[Launcher]\nName=A\n[Other]\n"},
        {"add a section to a file that lacks it",
         "[Other]\nX=1\n",
         {{"Name", "A"}},
         "[Other]\nX=1\n[Launcher]\nName=A\n"},
        {"a new file takes CR LF", "", {{"Name", "A"}}, "[Launcher]\r\nName=A\r\n"},
        {"new lines take the file's first line end",
         "[Launcher]\rX=1\nY=2\r\n",
         {{"Name", "A"}},
         "[Launcher]\rX=1\nY=2\rName=A\r\n"},
        {"a missing final line end stays missing when a key is added",
         "[Launcher]\r\nName=A",
         {{"NumButtons", "1"}},
         "[Launcher]\r\nName=A\r\nNumButtons=1"},
        {"a missing final line end stays missing when a section is added",
         "[Other]\nX=1",
         {{"Name", "A"}},
         "[Other]\nX=1\n[Launcher]\nName=A"},
        {"only the first [Launcher] is read, and so written",
         "[launcher]\nName=A\n[Launcher]\nName=B\n",
         {{"Name", "C"}, {"NumButtons", "2"}},
         "[launcher]\nName=C\nNumButtons=2\n[Launcher]\nName=B\n"},
        {"values the reader would change are written in quotes",
         "[Launcher]\nName=A\n",
         {{"Name", " A "}, {"Game1Name", "\"B\""}},
         "[Launcher]\nName=\" A \"\nGame1Name=\"\"B\"\"\n"},
        {"remove every line of a key, comments and other keys staying",
         "[Launcher]\nGame2Name=A\n;c\nGame2Name=B\nName=N\n",
         {{"Game2Name", std::nullopt}},
         "[Launcher]\n;c\nName=N\n"},
        {"remove the last line of a file without a final line end",
         "[Launcher]\r\nName=N\r\nGame1Name=A",
         {{"Game1Name", std::nullopt}},
         "[Launcher]\r\nName=N"},
        {"remove keys that are not there: nothing changes",
         "[Launcher]\nName=N",
         {{"Game7Name", std::nullopt}},
         "[Launcher]\nName=N"},
        {"reorder: each line keeps its place and takes its new slot's value",
         "[Launcher]\nGame1Name=A\n;x\nGame2Name=B\nGame1Exe=a.exe\nGame2Exe=b.exe\n",
         {{"Game1Name", "B"}, {"Game2Name", "A"}, {"Game1Exe", "b.exe"}, {"Game2Exe", "a.exe"}},
         "[Launcher]\nGame1Name=B\n;x\nGame2Name=A\nGame1Exe=b.exe\nGame2Exe=a.exe\n"},
        {"the last change of a key decides, and a removal before it does not move its line",
         "[Launcher]\nNumButtons=1\nName=A\n",
         {{"NumButtons", std::nullopt}, {"numbuttons", "2"}, {"Name", "B"}, {"Name", std::nullopt}},
         "[Launcher]\nNumButtons=2\n"},
        {"lines before the first header are no part of the section",
         "Name=X\n[Launcher]\n",
         {{"Name", "Y"}},
         "Name=X\n[Launcher]\nName=Y\n"},
    };
    for (const Case& c : cases) {
        const ProfileRewrite rewrite = RewriteProfile(c.before, "Launcher", c.changes);
        EXPECT_TRUE(rewrite.refusals.empty()) << c.what;
        // The whole file is compared, so a lost comment, a moved line or an altered line end fails
        // as surely as a wrong value.
        EXPECT_EQ(rewrite.bytes, c.after) << c.what;
    }
}

TEST(RewriteProfileTest, RefusesWhatTheReaderCouldNotGiveBackAndWritesNothing) {
    struct Case {
        std::string file;
        ProfileChange change;
        // A piece of the wording that tells this refusal from the others, so that a case cannot
        // pass for the wrong reason.
        const char* reasonPart;
    };
    const std::string ansi = "[Launcher]\r\nName=A\r\n";
    // The lengths sit one above each limit: 255 letters against 254 for a bare value, and 254
    // characters against 253 for those that need quotes, once for a leading blank and once for a
    // pair of quotes. The s suffix keeps the NUL bytes in the strings.
    const Case cases[] = {
        {ansi, {"Name", "line\r\nbreak"}, "line break"},
        {ansi, {"Name", "lone\rreturn"}, "line break"},
        {ansi, {"Name", "nul\0inside"s}, "NUL"},
        {ansi, {"Name", std::string(255, 'x')}, "reads at most 254"},
        {ansi, {"Name", " " + std::string(253, 'x')}, "at most 253"},
        {ansi, {"Name", "\"" + std::string(252, 'x') + "\""}, "at most 253"},
        {ansi, {"Na=me", "x"}, "not a key name"},
        {ansi, {"[Name]", "x"}, "not a key name"},
        {ansi, {" Name", "x"}, "not a key name"},
        {ansi, {"Na\r\nme", "x"}, "not a key name"},
        {"\xEF\xBB\xBF" + ansi, {"Name", "x"}, "byte-order mark"},
        {"\xFF\xFE[\0"s, {"Name", "x"}, "byte-order mark"},
    };
    for (const Case& c : cases) {
        // A valid change goes first in each case, to show that one refusal also holds back the
        // changes that could have been written.
        const ProfileRewrite rewrite =
            RewriteProfile(c.file, "Launcher", {{"Game1Name", "ok"}, c.change});
        // Exactly one refusal is expected: the valid change adds none, and a byte-order mark is
        // reported once for the file, not once for each change. The check must stop the test, as
        // the next one reads the first element.
        ASSERT_EQ(rewrite.refusals.size(), 1u) << c.change.key << ": " << c.reasonPart;
        EXPECT_NE(Worded(rewrite.refusals[0].reason).find(c.reasonPart), std::string::npos)
            << Worded(rewrite.refusals[0].reason);
        // If the valid change had been applied, the bytes would now hold a Game1Name line.
        EXPECT_EQ(rewrite.bytes, c.file) << c.reasonPart;
    }
}

}  // namespace
}  // namespace pelldrake
