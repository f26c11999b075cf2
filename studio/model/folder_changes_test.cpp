/*
 * Runs CompareListings over a table of listings taken before and after a program ran. The helpers
 * build the entries, most rows vary the small listing kGame, and one parameterized test checks
 * both result lists and None() for every row.
 */
#include "studio/model/folder_changes.h"

#include <gtest/gtest.h>

namespace pelldrake::studio {
namespace {

// The time is a bare number because it is compared only for equality: 100 against 101 is already a
// change.
ListedEntry File(const std::string& path, std::uint64_t size, std::int64_t modified) {
    return ListedEntry{path, false, size, modified};
}

// Size and time can stay 0, since the comparison does not look at them when both entries are
// folders.
ListedEntry Folder(const std::string& path) {
    return ListedEntry{path, true, 0, 0};
}

struct ChangesCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and _.
    const char* name;
    std::vector<ListedEntry> before;
    std::vector<ListedEntry> after;
    // Both expected lists must be written sorted, because the test compares them in order with the
    // sorted results.
    std::vector<std::string> added;
    std::vector<std::string> changed;
};

class CompareListingsTest : public ::testing::TestWithParam<ChangesCase> {};

TEST_P(CompareListingsTest, TellsWhatWasAddedAndWhatChanged) {
    const FolderChanges changes = CompareListings(GetParam().before, GetParam().after);
    EXPECT_EQ(changes.added, GetParam().added);
    EXPECT_EQ(changes.changed, GetParam().changed);
    EXPECT_EQ(changes.None(), GetParam().added.empty() && GetParam().changed.empty());
}

// The rows pick these by index (0 the folder, 1 the program in it, 2 the INI file), so a new entry
// belongs at the end; reordering would change what the rows test.
const std::vector<ListedEntry> kGame = {Folder("KROETE"), File("KROETE/KROETE.COM", 3, 100),
                                        File("Pelldrake.ini", 40, 100)};

// Size and time are each varied alone, 3 bytes to 4 at time 100 and time 100 to 101 at 3 bytes, so
// that dropping either comparison fails a row.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompareListingsTest,
    ::testing::Values(
        ChangesCase{"nothing", kGame, kGame, {}, {}},
        ChangesCase{"listed_in_another_order", kGame, {kGame[2], kGame[1], kGame[0]}, {}, {}},
        ChangesCase{"a_file_written",
                    kGame,
                    {kGame[0], kGame[1], File("KROETE/PLAYED.TXT", 20, 200), kGame[2]},
                    {"KROETE/PLAYED.TXT"},
                    {}},
        // A folder comes before what it holds, so that what is inside goes first when they are
        // taken away in reverse.
        ChangesCase{"a_folder_with_files",
                    kGame,
                    {kGame[0], kGame[1], kGame[2], File("KROETE/SAVES/2.SAV", 9, 300),
                     Folder("KROETE/SAVES"), File("KROETE/SAVES/1.SAV", 9, 300)},
                    {"KROETE/SAVES", "KROETE/SAVES/1.SAV", "KROETE/SAVES/2.SAV"},
                    {}},
        ChangesCase{"same_size_written_again",
                    kGame,
                    {kGame[0], File("KROETE/KROETE.COM", 3, 101), kGame[2]},
                    {},
                    {"KROETE/KROETE.COM"}},
        ChangesCase{"grown_in_the_same_instant",
                    kGame,
                    {kGame[0], File("KROETE/KROETE.COM", 4, 100), kGame[2]},
                    {},
                    {"KROETE/KROETE.COM"}},
        ChangesCase{"a_file_made_a_folder",
                    kGame,
                    {kGame[0], Folder("KROETE/KROETE.COM"), kGame[2]},
                    {},
                    {"KROETE/KROETE.COM"}},
        // A game that deletes a file has nothing for the studio to take away.
        ChangesCase{"a_file_removed", kGame, {kGame[0], kGame[2]}, {}, {}},
        // A folder's own time changes with every file made in it: that is no change of it.
        ChangesCase{"a_file_written_and_one_changed",
                    {Folder("A"), File("A/B", 1, 1)},
                    {Folder("A"), File("A/B", 2, 2), File("A/C", 1, 2)},
                    {"A/C"},
                    {"A/B"}},
        ChangesCase{"from_an_empty_folder", {}, {File("x", 0, 0)}, {"x"}, {}}),
    [](const ::testing::TestParamInfo<ChangesCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelldrake::studio
