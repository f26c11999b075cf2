/*
 * Lays a new picture over an in-memory disk and checks that queries for it give the new bytes
 * while other paths still reach the disk.
 */
#include "studio/model/files_as_saved.h"

#include <gtest/gtest.h>

#include "core/files/in_memory_files.h"

namespace pelldrake::studio {
namespace {

TEST(FilesAsSavedTest, ShowsTheNewPictureInPlaceOfTheOldAndEverythingElseAsItIs) {
    InMemoryFiles disk("/compilation");
    disk.AddFile("/compilation/GAMEART.BMP", "old picture");
    disk.AddFile("/compilation/Pelldrake.ini", "[Launcher]");
    const FilesAsSaved files(disk, "gameart.bmp", "new picture");

    for (const char* asked : {"gameart.bmp", "GameArt.BMP", ".\\gameart.bmp"}) {
        EXPECT_EQ(files.Kind(asked), EntryKind::File) << asked;
        EXPECT_EQ(files.Read(asked, 100), "new picture") << asked;
        EXPECT_FALSE(files.IsExecutable(asked)) << asked;
    }
    // The new picture has 11 bytes, so a limit of 3 refuses it whole.
    EXPECT_EQ(files.Read("gameart.bmp", 3), std::nullopt);
    EXPECT_EQ(files.Read("Pelldrake.ini", 100), "[Launcher]");
    EXPECT_EQ(files.Kind("Manuals"), EntryKind::Missing);
}

TEST(FilesAsSavedTest, ListsAPictureNotYetOnTheDiskOnce) {
    InMemoryFiles disk("/compilation");
    disk.AddFile("/compilation/Pelldrake.ini", "[Launcher]");
    const FilesAsSaved files(disk, "gameart.bmp", "new");
    EXPECT_EQ(files.List("."), (std::vector<std::string>{"Pelldrake.ini", "gameart.bmp"}));

    // The overlay reads the disk at each call, so it sees this late file; its name differs only in
    // case, which leaves two entries, not three.
    disk.AddFile("/compilation/GAMEART.BMP", "old");
    EXPECT_EQ(files.List(".").size(), 2u);
}

}  // namespace
}  // namespace pelldrake::studio
