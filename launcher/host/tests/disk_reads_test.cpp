/*
 * Checks the reads that explain themselves: a whole file, a folder's names and a whole tree, each
 * returning a result together with the reason for a failure. Real files, folders, pipes and links
 * give most of the cases, and DiskFault supplies the errors a healthy disk would not. The reasons
 * are compared word for word, so the system's English error messages are expected.
 */
#include "host/disk_reads_posix.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/tests/disk_fault_posix.h"
#include "testing/scratch_folder.h"

namespace pelldrake {
namespace {

namespace fs = std::filesystem;

TEST(ReadWholeFile, ReadsAFileWholeOrSaysWhyNot) {
    test_support::ScratchFolder folder("pelldrake-whole-");
    const std::string content(200000, 'x');
    std::ofstream(folder.Root() / "big.ini", std::ios::binary) << content;
    fs::create_directory(folder.Root() / "folder.ini");
    ASSERT_EQ(mkfifo((folder.Root() / "pipe.ini").c_str(), 0600), 0);
    using Outcome = WholeFile::Outcome;
    // The limit is inclusive: 200000 bytes pass a limit of 200000, while 199999 refuses the file
    // and returns no part of it. A missing parent folder counts as a missing file, with no reason
    // given. A folder and a pipe are there, so they are failures with a reason.
    const struct {
        const char* name;
        std::size_t limit;
        Outcome outcome;
        std::size_t bytes;
        const char* why;
    } cases[] = {
        {"big.ini", 200000, Outcome::kRead, 200000, ""},
        {"big.ini", 199999, Outcome::kTooLarge, 0, "it is larger than 199999 bytes"},
        {"big.ini", 65536, Outcome::kTooLarge, 0, "it is larger than 65536 bytes"},
        {"missing.ini", 100, Outcome::kMissing, 0, ""},
        {"missing/deeper.ini", 100, Outcome::kMissing, 0, ""},
        {"folder.ini", 100, Outcome::kFailed, 0, "it is a folder, not a file"},
        {"pipe.ini", 100, Outcome::kFailed, 0, "it is no file"},
    };
    for (const auto& c : cases) {
        const WholeFile file = ReadWholeFile((folder.Root() / c.name).string(), c.limit);
        EXPECT_EQ(file.outcome, c.outcome) << c.name << " " << c.limit;
        EXPECT_EQ(file.bytes.size(), c.bytes) << c.name << " " << c.limit;
        EXPECT_EQ(file.why, c.why) << c.name << " " << c.limit;
    }
    EXPECT_EQ(ReadWholeFile((folder.Root() / "big.ini").string(), 64u << 20).why, "");
    // One byte over the limit, 1048577 in all. The message gives this limit as 1 MiB, whereas
    // 65536 above is given in bytes.
    std::ofstream(folder.Root() / "limit.ini", std::ios::binary)
        << std::string((1u << 20) + 1, 'y');
    EXPECT_EQ(ReadWholeFile((folder.Root() / "limit.ini").string(), 1u << 20).why,
              "it is larger than 1 MiB");
}

// A file that is there but cannot be read is never taken for a missing one.
TEST(ReadWholeFile, AnUnreadableFileIsNoMissingOne) {
    test_support::ScratchFolder folder("pelldrake-whole-");
    const std::string path = (folder.Root() / "Pelldrake.ini").string();
    std::ofstream(path, std::ios::binary) << "[Launcher]\r\n";
    for (const test_support::DiskCall call :
         {test_support::DiskCall::kOpen, test_support::DiskCall::kRead}) {
        // Made anew in each turn, so only one kind of call fails at a time. With no calls skipped,
        // the very first open or read fails.
        test_support::DiskFault fault(call, EIO);
        const WholeFile file = ReadWholeFile(path, 1u << 20);
        EXPECT_EQ(file.outcome, WholeFile::Outcome::kFailed);
        EXPECT_EQ(file.why, "Input/output error");
        EXPECT_EQ(file.bytes, "");
    }
}

TEST(ListFolder, ListsOrSaysWhyNot) {
    test_support::ScratchFolder folder("pelldrake-list-");
    std::ofstream(folder.Root() / "a");
    fs::create_directory(folder.Root() / "b");
    FolderListing listing = ListFolder(folder.Root().string());
    std::sort(listing.names.begin(), listing.names.end());
    EXPECT_EQ(listing.names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(listing.failure, "");
    // An empty list alone could also mean an empty folder; the failure text makes the difference.
    EXPECT_EQ(ListFolder((folder.Root() / "none").string()).failure, "No such file or directory");
}

TEST(ListTree, ListsEverythingBelowWithSizesAndTimesWithoutFollowingLinks) {
    test_support::ScratchFolder folder("pelldrake-tree-");
    const fs::path root = folder.Root();
    fs::create_directories(root / "KROETE/SAVES");
    std::ofstream(root / "KROETE/KROETE.COM", std::ios::binary) << "\xC3";
    std::ofstream(root / "KROETE/SAVES/1.SAV", std::ios::binary) << "12345";
    std::ofstream(root / "Pelldrake.ini", std::ios::binary) << "[Launcher]";
    // A link to the folder above would list the folder again and again if it were followed.
    fs::create_directory_symlink("..", root / "KROETE/up");
    // The first entry is the access time, which UTIME_OMIT leaves alone. The second is the
    // modification time, with nanoseconds that would be lost if only whole seconds were kept.
    const timespec times[2] = {{0, UTIME_OMIT}, {1700000000, 123456789}};
    // This has to follow the writing of the file, which would set the time again.
    ASSERT_EQ(utimensat(AT_FDCWD, (root / "Pelldrake.ini").c_str(), times, 0), 0);

    TreeListing listing = ListTree(root.string());
    EXPECT_EQ(listing.failure, "");
    // Sorting by path makes the order fixed and puts Pelldrake.ini last, where the check of its
    // time looks for it.
    std::sort(listing.entries.begin(), listing.entries.end(),
              [](const ListedEntry& a, const ListedEntry& b) { return a.path < b.path; });
    std::vector<std::string> shown;
    for (const ListedEntry& entry : listing.entries) {
        // A folder is shown with a slash and no size. The link is shown as "KROETE/up 2": it is
        // not taken for a folder, and its size is the length of its target "..".
        shown.push_back(entry.path + (entry.folder ? "/" : " " + std::to_string(entry.size)));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"KROETE/", "KROETE/KROETE.COM 1", "KROETE/SAVES/",
                                               "KROETE/SAVES/1.SAV 5", "KROETE/up 2",
                                               "Pelldrake.ini 10"}));
    // The time is one count of nanoseconds: 1700000000 * 1000000000 + 123456789. That fits a
    // signed 64-bit integer, but a double would round it.
    EXPECT_EQ(listing.entries.back().modified, 1700000000123456789);

    EXPECT_EQ(ListTree((root / "none").string()).failure, "No such file or directory");
}

}  // namespace
}  // namespace pelldrake
