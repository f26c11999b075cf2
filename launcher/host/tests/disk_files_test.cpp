/*
 * Checks the reading of files and the telling of kinds against real entries in a scratch folder,
 * made anew for each test. Anything that is no regular file gives no value, which differs from the
 * empty value of a read with limit 0. The last test needs a named pipe and permission bits, so it
 * is built only off Windows.
 */
#include "host/disk_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "testing/scratch_folder.h"

namespace pelldrake {
namespace {

namespace fs = std::filesystem;

TEST(ReadRegularFile, ReadsAtMostTheLimitAndOnlyARegularFile) {
    const test_support::ScratchFolder folder("pelldrake-disk-files-");
    const std::string file = (folder.Root() / "bytes.bin").string();
    const std::string content(200000, '\xAB');
    std::ofstream(file, std::ios::binary) << content;
    fs::create_directory(folder.Root() / "folder");
    struct Case {
        std::size_t limit;
        std::size_t expected;
    };
    // The limits are nothing, a part, the exact size and more than the file holds. A file longer
    // than the limit is cut to it, not refused.
    for (const Case& c : {Case{0, 0}, Case{10, 10}, Case{200000, 200000}, Case{1u << 20, 200000}}) {
        EXPECT_EQ(ReadRegularFile(file, c.limit), content.substr(0, c.expected)) << c.limit;
    }
    EXPECT_EQ(ReadRegularFile(file), content);
    EXPECT_EQ(ReadRegularFile((folder.Root() / "missing.bmp").string()), std::nullopt);
    EXPECT_EQ(ReadRegularFile((folder.Root() / "folder").string()), std::nullopt);
}

TEST(DiskFiles, TellsKindsAndListsFolders) {
    const test_support::ScratchFolder folder("pelldrake-disk-files-");
    std::ofstream(folder.Root() / "Pelldrake.ini") << "[Launcher]";
    fs::create_directory(folder.Root() / "GAME");
    const DiskFiles files;
    EXPECT_EQ(files.Kind((folder.Root() / "Pelldrake.ini").string()), EntryKind::File);
    EXPECT_EQ(files.Kind((folder.Root() / "GAME").string()), EntryKind::Folder);
    EXPECT_EQ(files.Kind((folder.Root() / "missing").string()), EntryKind::Missing);
    std::vector<std::string> names = files.List(folder.Root().string());
    // The listing comes in no promised order, so it is sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"GAME", "Pelldrake.ini"}));
    // A missing folder lists like an empty one; only Kind tells them apart.
    EXPECT_EQ(files.List((folder.Root() / "missing").string()), std::vector<std::string>{});
}

#ifndef _WIN32
TEST(DiskFiles, NeitherWaitsOnAPipeNorTakesItForAProgram) {
    const test_support::ScratchFolder folder("pelldrake-disk-files-");
    const std::string pipe = (folder.Root() / "pipe").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0700), 0);
    const std::string script = (folder.Root() / "run.sh").string();
    std::ofstream(script) << "#!/bin/sh\n";
    ASSERT_EQ(chmod(script.c_str(), 0700), 0);
    const DiskFiles files;
    // Nobody has the pipe open for writing, so an ordinary blocking open for reading would hang
    // here.
    EXPECT_EQ(files.Read(pipe, 100), std::nullopt);
    // The pipe has the same 0700 mode as the script, and a folder normally has execute bits too,
    // so those bits alone must not decide.
    EXPECT_FALSE(files.IsExecutable(pipe));
    EXPECT_TRUE(files.IsExecutable(script));
    EXPECT_FALSE(files.IsExecutable(folder.Root().string()));
}
#endif

}  // namespace
}  // namespace pelldrake
