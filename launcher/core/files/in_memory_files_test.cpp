/*
 * Checks that InMemoryFiles answers as a POSIX file system would, and that InspectFile,
 * IsNativeExecutable and FirstNativeExecutable draw the right conclusions from such a set. Each
 * test fills a set of its own first and then compares the answers, so no test depends on another
 * or on the real disk.
 */
#include "core/files/in_memory_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelldrake {
namespace {

TEST(InMemoryFiles, AnswersAsAFileSystemWould) {
    InMemoryFiles files;
    files.AddFile("/cd/GAME/RUN.SH", "#!/bin/sh\n", true);
    files.AddFile("Pelldrake.ini", "[Launcher]");
    files.AddFolder("Manuals");
    files.AddUnreadableFile("gameart.bmp");

    struct Case {
        const char* path;
        EntryKind kind;
    };
    const Case cases[] = {
        {"/", EntryKind::Folder},
        {".", EntryKind::Folder},
        {"", EntryKind::Folder},
        {"/cd", EntryKind::Folder},
        {"/cd/GAME/", EntryKind::Folder},
        {"/cd/./GAME/../GAME/RUN.SH", EntryKind::File},
        {"/../cd/GAME/RUN.SH", EntryKind::File},
        {"/cd/game/run.sh", EntryKind::Missing},  // byte for byte, as a POSIX host names files
        {"./Pelldrake.ini", EntryKind::File},
        {"Manuals//", EntryKind::Folder},
        {"Pelldrake.ini/x", EntryKind::Missing},
        {"gameart.bmp", EntryKind::File},
        {"cd", EntryKind::Missing},  // relative: below the current folder, not "/"
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files.Kind(c.path), c.kind) << c.path;
    }

    EXPECT_EQ(files.List("/cd"), std::vector<std::string>{"GAME"});
    // Byte order puts capitals before small letters, whatever the order of adding: "Pelldrake.ini"
    // comes before "gameart.bmp".
    EXPECT_EQ(files.List("."), (std::vector<std::string>{"Manuals", "Pelldrake.ini", "gameart.bmp"}));
    EXPECT_EQ(files.List("Pelldrake.ini"), std::vector<std::string>{});
    EXPECT_EQ(files.List("nothing"), std::vector<std::string>{});

    EXPECT_EQ(files.Read("/cd/GAME/RUN.SH", 2), "#!");
    EXPECT_EQ(files.Read("Pelldrake.ini", 100), "[Launcher]");
    EXPECT_EQ(files.Read("Manuals", 100), std::nullopt);
    // Kind calls this a file, yet reading gives none and not an empty string, so a caller can tell
    // unreadable from empty.
    EXPECT_EQ(files.Read("gameart.bmp", 100), std::nullopt);
    EXPECT_EQ(files.Read("missing", 100), std::nullopt);

    EXPECT_TRUE(files.IsExecutable("/cd/GAME/RUN.SH"));
    EXPECT_FALSE(files.IsExecutable("Pelldrake.ini"));
    EXPECT_FALSE(files.IsExecutable("/cd/GAME"));
}

TEST(InMemoryFiles, AFileBelowAFileMakesTheUpperOneAFolder) {
    InMemoryFiles files;
    files.AddFile("GAME", "bytes");
    // The order matters: adding the lower file turns the existing entry "GAME" into a folder and
    // drops its bytes.
    files.AddFile("GAME/RUN.EXE", "MZ");
    EXPECT_EQ(files.Kind("GAME"), EntryKind::Folder);
    EXPECT_EQ(files.Read("GAME", 10), std::nullopt);
    EXPECT_EQ(files.Read("GAME/RUN.EXE", 10), "MZ");
}

TEST(InspectFile, TellsWhatAStartNeedsToKnow) {
    InMemoryFiles files;
    // The literal is split because E is a hex digit and would otherwise be taken into the escape.
    files.AddFile("game/run", "\x7F" "ELF....", true);
    files.AddFile("game/GAME.EXE", "MZ\x90", true);
    files.AddFile("game/readme.txt", "text");
    files.AddUnreadableFile("game/fifo");
    files.AddFolder("game/data");

    struct Case {
        const char* path;
        bool exists;
        bool isDirectory;
        bool executable;
        const char* head;
        bool nativeExecutable;
    };
    // The head is at most four bytes, so "game/run" shows only the start of its eight. GAME.EXE
    // may be executed but is not native, as its header marks a Windows program. The unreadable
    // file exists with an empty head, the same head a folder or a missing path has.
    const Case cases[] = {
        {"game/run", true, false, true, "\x7F" "ELF", true},
        {"game/GAME.EXE", true, false, true, "MZ\x90", false},
        {"game/readme.txt", true, false, false, "text", false},
        {"game/fifo", true, false, false, "", false},
        {"game/data", true, true, false, "", false},
        {"game/missing", false, false, false, "", false},
    };
    for (const Case& c : cases) {
        const FileFacts facts = InspectFile(files, c.path);
        EXPECT_EQ(facts.exists, c.exists) << c.path;
        EXPECT_EQ(facts.isDirectory, c.isDirectory) << c.path;
        EXPECT_EQ(facts.executable, c.executable) << c.path;
        EXPECT_EQ(facts.head, c.head) << c.path;
        EXPECT_EQ(IsNativeExecutable(files, c.path), c.nativeExecutable) << c.path;
    }
    // GAME.EXE is passed over for its header and the missing path for not existing, so the third
    // candidate is the answer.
    EXPECT_EQ(FirstNativeExecutable(files, {"game/GAME.EXE", "game/missing", "game/run"}),
              "game/run");
    EXPECT_EQ(FirstNativeExecutable(files, {"game/GAME.EXE", "game/readme.txt"}), std::nullopt);
}

}  // namespace
}  // namespace pelldrake
