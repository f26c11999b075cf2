#include "host/copy_tree.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/tests/disk_fault_posix.h"
#include "testing/scratch_folder.h"

namespace pelldrake {
namespace {

namespace fs = std::filesystem;
using test_support::DiskCall;
using test_support::DiskFault;

class CopyTreeTest : public ::testing::Test {
protected:
    // A game's folder: files in two levels, a read-only file and folder (as from a disc), a
    // relative link and a link back up to the folder itself.
    void SetUp() override {
        fs::create_directories(from / "DATA" / "SOUND");
        Write(from / "GAME.EXE", "MZ game");
        Write(from / "DATA" / "LEVEL.DAT", std::string(3 << 20, 'L'));
        Write(from / "DATA" / "SOUND" / "BOOM.VOC", "boom");
        fs::create_symlink("DATA/LEVEL.DAT", from / "LEVEL.LNK");
        fs::create_symlink("..", from / "DATA" / "UP");
        fs::permissions(from / "GAME.EXE", fs::perms::owner_read);
        fs::permissions(from / "DATA" / "SOUND", fs::perms::owner_read | fs::perms::owner_exec);
    }
    void TearDown() override {
        fs::permissions(from / "DATA" / "SOUND", fs::perms::owner_all);
    }

    static void Write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    TreeCopy Copy(UnreadEntries unread = UnreadEntries::kFail) {
        return CopyTree(from.string(), to.string(), unread, [&](std::uint64_t done, std::uint64_t total) {
            progress.push_back({done, total});
            return true;
        });
    }

    test_support::ScratchFolder scratch{"pelldrake-copy-"};
    fs::path from = scratch.Root() / "Game";
    fs::path to = scratch.Root() / "Compilation" / "GAME";
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
};

TEST_F(CopyTreeTest, CopiesEverythingWithLinksAsLinksAndModesTheOwnerMayWrite) {
    fs::create_directory(to.parent_path());
    const TreeCopy copy = Copy();
    ASSERT_EQ(copy.outcome, TreeCopy::Outcome::kCopied) << copy.why;
    EXPECT_TRUE(copy.unread.empty());
    EXPECT_EQ(Read(to / "GAME.EXE"), "MZ game");
    EXPECT_EQ(Read(to / "DATA" / "LEVEL.DAT"), std::string(3 << 20, 'L'));
    EXPECT_EQ(Read(to / "DATA" / "SOUND" / "BOOM.VOC"), "boom");
    EXPECT_EQ(fs::read_symlink(to / "LEVEL.LNK"), "DATA/LEVEL.DAT");
    EXPECT_EQ(fs::read_symlink(to / "DATA" / "UP"), "..");
    EXPECT_NE(fs::status(to / "GAME.EXE").permissions() & fs::perms::owner_write, fs::perms::none);
    EXPECT_NE(fs::status(to / "DATA" / "SOUND").permissions() & fs::perms::owner_write,
              fs::perms::none);
    // Progress by bytes, up to all of them.
    const std::uint64_t total = 7 + (3 << 20) + 4;
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), std::make_pair(total, total));
    EXPECT_GT(progress.size(), 3u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

TEST_F(CopyTreeTest, IntoAnEmptyFolderThatIsThere) {
    fs::create_directories(to);
    EXPECT_EQ(Copy().outcome, TreeCopy::Outcome::kCopied);
    EXPECT_EQ(Read(to / "GAME.EXE"), "MZ game");
}

// Refused before anything is made: a folder inside the copied one (it would copy itself), named
// directly or through a link, and a folder that holds something.
TEST_F(CopyTreeTest, RefusesAFolderInsideTheCopiedOneOrNotEmpty) {
    fs::create_directory(scratch.Root() / "Compilation");
    fs::create_symlink(from / "DATA", scratch.Root() / "Compilation" / "data");
    Write(scratch.Root() / "Compilation" / "kept.txt", "kept");
    const struct {
        fs::path target;
        const char* said;
    } cases[] = {
        {from / "COPY", "inside"},
        {from, "inside"},
        {scratch.Root() / "Compilation" / "data" / "COPY", "inside"},
        {scratch.Root() / "Compilation", "is not empty"},
    };
    for (const auto& c : cases) {
        const TreeCopy copy =
            CopyTree(from.string(), c.target.string(), UnreadEntries::kFail, [](auto, auto) { return true; });
        EXPECT_EQ(copy.outcome, TreeCopy::Outcome::kFailed) << c.target;
        EXPECT_NE(copy.why.find(c.said), std::string::npos) << copy.why;
    }
    EXPECT_FALSE(fs::exists(from / "COPY"));
    EXPECT_FALSE(fs::exists(from / "DATA" / "COPY"));
    EXPECT_EQ(Read(scratch.Root() / "Compilation" / "kept.txt"), "kept");
}

// What cannot be read fails the copy, or is left out and named, as the caller asks; a pipe is
// never read.
TEST_F(CopyTreeTest, WhatCannotBeReadFailsTheCopyOrIsLeftOutAndNamed) {
    fs::create_directory(to.parent_path());
    ASSERT_EQ(mkfifo((from / "PIPE").c_str(), 0600), 0);
    {
        DiskFault unreadable(DiskCall::kOpen, EIO, 0, "BOOM.VOC");
        const TreeCopy failed = Copy(UnreadEntries::kFail);
        EXPECT_EQ(failed.outcome, TreeCopy::Outcome::kFailed);
        EXPECT_NE(failed.why.find("cannot read"), std::string::npos) << failed.why;
        EXPECT_FALSE(fs::exists(to));

        const TreeCopy partial = Copy(UnreadEntries::kLeaveOut);
        ASSERT_EQ(partial.outcome, TreeCopy::Outcome::kCopied) << partial.why;
        ASSERT_EQ(partial.unread.size(), 2u);
        std::vector<std::string> unread = partial.unread;
        std::sort(unread.begin(), unread.end());
        EXPECT_NE(unread[0].find("BOOM.VOC: Input/output error"), std::string::npos) << unread[0];
        EXPECT_NE(unread[1].find("PIPE: it is no file"), std::string::npos) << unread[1];
    }
    EXPECT_FALSE(fs::exists(to / "DATA" / "SOUND" / "BOOM.VOC"));
    EXPECT_FALSE(fs::exists(to / "PIPE"));
    EXPECT_EQ(Read(to / "GAME.EXE"), "MZ game");
}

// The disk failing while the copy writes, or the user cancelling it: nothing of the copy stays,
// and a folder that was there before stays as it was.
TEST_F(CopyTreeTest, AFailedOrCancelledCopyLeavesNothing) {
    fs::create_directory(to.parent_path());
    const struct {
        const char* step;
        DiskCall call;
        int error;
        int skip;
        const char* said;
    } cases[] = {
        {"the disk is full", DiskCall::kWrite, ENOSPC, 2, "the disk is full"},
        {"a folder cannot be made", DiskCall::kMkdir, EACCES, 1, "Permission denied"},
        {"a link cannot be made", DiskCall::kSymlink, EIO, 0, "Input/output error"},
        {"a file cannot be made", DiskCall::kOpen, EROFS, 0, "Read-only file system"},
    };
    for (const bool folderThere : {false, true}) {
        for (const auto& c : cases) {
            if (folderThere) {
                fs::create_directory(to);
            }
            DiskFault fault(c.call, c.error, c.skip, c.call == DiskCall::kOpen ? "Compilation" : "");
            const TreeCopy copy = Copy();
            EXPECT_EQ(copy.outcome, TreeCopy::Outcome::kFailed) << c.step;
            EXPECT_NE(copy.why.find(c.said), std::string::npos) << c.step << ": " << copy.why;
            EXPECT_EQ(fs::exists(to), folderThere) << c.step;
            if (folderThere) {
                EXPECT_TRUE(fs::is_empty(to)) << c.step;
                fs::remove(to);
            }
        }
    }

    int calls = 0;
    const TreeCopy cancelled = CopyTree(from.string(), to.string(), UnreadEntries::kFail,
                                        [&](std::uint64_t done, std::uint64_t) {
                                            return ++calls < 3 || done == 0;
                                        });
    EXPECT_EQ(cancelled.outcome, TreeCopy::Outcome::kCancelled);
    EXPECT_FALSE(fs::exists(to));

    // Cancelled while the folder is still listed, in its second folder: nothing is made.
    for (const bool folderThere : {false, true}) {
        if (folderThere) {
            fs::create_directory(to);
        }
        calls = 0;
        const TreeCopy listing = CopyTree(from.string(), to.string(), UnreadEntries::kFail,
                                          [&](std::uint64_t, std::uint64_t total) {
                                              EXPECT_EQ(total, 0u);
                                              return ++calls < 2;
                                          });
        EXPECT_EQ(listing.outcome, TreeCopy::Outcome::kCancelled);
        EXPECT_EQ(calls, 2);
        EXPECT_EQ(fs::exists(to), folderThere);
        if (folderThere) {
            EXPECT_TRUE(fs::is_empty(to));
        }
    }
}

// One large file is copied a chunk at a time: each chunk is told, and the copy can be cancelled
// between any two, half-way through the file, leaving nothing of it.
TEST_F(CopyTreeTest, OneLargeFileTellsEachChunkAndIsCancelledHalfWay) {
    const fs::path large = scratch.Root() / "Large" / "DATA.BIN";
    fs::create_directory(large.parent_path());
    Write(large, "");
    fs::resize_file(large, 8 << 20);  // sparse: nothing to write, yet eight chunks to copy
    fs::create_directory(to.parent_path());
    const std::uint64_t total = 8 << 20;
    for (const bool wholeFolder : {true, false}) {
        std::vector<std::uint64_t> told;
        const CopyProgress progress = [&](std::uint64_t done, std::uint64_t all) {
            // 0 of 0 while the folder is listed.
            EXPECT_TRUE(all == total || (all == 0 && done == 0)) << done << " of " << all;
            told.push_back(done);
            return done < (3u << 20);
        };
        const fs::path target = wholeFolder ? to : to.parent_path() / "DATA.BIN";
        const TreeCopy copy =
            wholeFolder ? CopyTree(large.parent_path().string(), target.string(),
                                   UnreadEntries::kFail, progress)
                        : CopyNewFile(large.string(), target.string(), progress);
        EXPECT_EQ(copy.outcome, TreeCopy::Outcome::kCancelled) << copy.why;
        EXPECT_FALSE(fs::exists(target));
        // Told after each chunk of the one file, and asked no more once cancelled.
        const std::vector<std::uint64_t> chunks = {1 << 20, 2 << 20, 3 << 20};
        ASSERT_GE(told.size(), chunks.size());
        EXPECT_EQ(std::vector<std::uint64_t>(told.end() - 3, told.end()), chunks);
    }
}

}  // namespace
}  // namespace pelldrake
