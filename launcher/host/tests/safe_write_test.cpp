#include "host/safe_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <cerrno>

#include "host/tests/disk_fault_posix.h"
#include "testing/scratch_folder.h"

namespace pelldrake {
namespace {

namespace fs = std::filesystem;

class SafeWriteTest : public testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return (scratch.Root() / name).string(); }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(scratch.Root() / name, std::ios::binary) << bytes;
    }

    std::string Read(const std::string& name) const {
        std::ifstream file(scratch.Root() / name, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    mode_t ModeOf(const std::string& name) const {
        struct stat facts {};
        EXPECT_EQ(stat(PathOf(name).c_str(), &facts), 0) << name;
        return facts.st_mode & 07777;
    }

    // The names in the folder, so that a test sees that no temporary file stayed behind.
    std::size_t Entries() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(scratch.Root()), fs::directory_iterator()));
    }

    test_support::ScratchFolder scratch{"pelldrake-replace-"};
};

TEST_F(SafeWriteTest, ReplacesTheBytesAndKeepsTheMode) {
    Write("Pelldrake.ini", "old");
    ASSERT_EQ(chmod(PathOf("Pelldrake.ini").c_str(), 0640), 0);
    EXPECT_EQ(ReplaceFile(PathOf("Pelldrake.ini"), "new\r\n").outcome, FileWrite::Outcome::kWritten);
    EXPECT_EQ(Read("Pelldrake.ini"), "new\r\n");
    EXPECT_EQ(ModeOf("Pelldrake.ini"), 0640u);
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(SafeWriteTest, WritesANewFileWithTheUmasksMode) {
    const mode_t mask = umask(022);
    EXPECT_EQ(ReplaceFile(PathOf("new.ini"), "x").outcome, FileWrite::Outcome::kWritten);
    umask(mask);
    EXPECT_EQ(Read("new.ini"), "x");
    EXPECT_EQ(ModeOf("new.ini"), 0644u);
}

TEST_F(SafeWriteTest, WritesTheTargetOfALinkAndKeepsTheLink) {
    fs::create_directory(scratch.Root() / "disc");
    Write("disc/PELLDRAKE.INI", "old");
    fs::create_symlink("disc/PELLDRAKE.INI", scratch.Root() / "Pelldrake.ini");
    EXPECT_EQ(ReplaceFile(PathOf("Pelldrake.ini"), "new").outcome, FileWrite::Outcome::kWritten);
    EXPECT_TRUE(fs::is_symlink(scratch.Root() / "Pelldrake.ini"));
    EXPECT_EQ(Read("disc/PELLDRAKE.INI"), "new");
}

// A folder where the file should be: the rename fails (for root too), and the folder, its
// contents and the folder around it stay as they were.
TEST_F(SafeWriteTest, AFailureSaysWhyAndLeavesWhatWasThere) {
    fs::create_directory(scratch.Root() / "Pelldrake.ini");
    Write("Pelldrake.ini/inside", "kept");
    const FileWrite written = ReplaceFile(PathOf("Pelldrake.ini"), "new");
    ASSERT_EQ(written.outcome, FileWrite::Outcome::kFailed);
    EXPECT_NE(written.why.find("Is a directory"), std::string::npos) << written.why;
    EXPECT_EQ(Read("Pelldrake.ini/inside"), "kept");
    EXPECT_EQ(Entries(), 1u);
}

// A dangling link is written through: the file it names is made, and the link stays.
TEST_F(SafeWriteTest, WritesThroughADanglingLink) {
    fs::create_directory(scratch.Root() / "disc");
    fs::create_symlink("disc/PELLDRAKE.INI", scratch.Root() / "Pelldrake.ini");
    EXPECT_EQ(ReplaceFile(PathOf("Pelldrake.ini"), "new").outcome, FileWrite::Outcome::kWritten);
    EXPECT_TRUE(fs::is_symlink(scratch.Root() / "Pelldrake.ini"));
    EXPECT_EQ(Read("disc/PELLDRAKE.INI"), "new");
}

// The disk failing at each step of a replacement: the old file stays whole, no temporary file
// stays behind, and the reason names the file and the cause.
TEST_F(SafeWriteTest, AFailureAtAnyStepLeavesTheOldFileWhole) {
    using test_support::DiskCall;
    const struct {
        const char* step;
        DiskCall call;
        int error;
        const char* said;
    } cases[] = {
        {"the temporary file cannot be created", DiskCall::kMkstemp, EACCES,
         "cannot create a file in"},
        {"a write fails", DiskCall::kWrite, EIO, "Input/output error"},
        {"a write fails without saying why", DiskCall::kWrite, 0, "Input/output error"},
        {"the disk is full", DiskCall::kWrite, ENOSPC, "the disk is full"},
        {"the quota is used up", DiskCall::kWrite, EDQUOT, "the disk is full"},
        {"fsync fails", DiskCall::kFsync, EIO, "Input/output error"},
        {"the rename fails", DiskCall::kRename, EXDEV, "Invalid cross-device link"},
    };
    for (const auto& c : cases) {
        Write("Pelldrake.ini", "old and whole");
        FileWrite written;
        {
            test_support::DiskFault fault(c.call, c.error);
            written = ReplaceFile(PathOf("Pelldrake.ini"), "new");
        }
        EXPECT_EQ(written.outcome, FileWrite::Outcome::kFailed) << c.step;
        EXPECT_NE(written.why.find(c.said), std::string::npos) << c.step << ": " << written.why;
        if (c.call != DiskCall::kMkstemp) {
            EXPECT_NE(written.why.find(PathOf("Pelldrake.ini")), std::string::npos) << c.step;
        }
        EXPECT_EQ(Read("Pelldrake.ini"), "old and whole") << c.step;
        EXPECT_EQ(Entries(), 1u) << c.step;
    }
}

// Once the rename has put the new file in place, a failing fsync of its folder is said: the file
// is saved, but the disk did not confirm it.
TEST_F(SafeWriteTest, AnUnconfirmedFolderEntryIsSaidNotIgnored) {
    Write("Pelldrake.ini", "old");
    test_support::DiskFault fault(test_support::DiskCall::kFsync, EIO, 1);
    const FileWrite written = ReplaceFile(PathOf("Pelldrake.ini"), "new");
    EXPECT_EQ(written.outcome, FileWrite::Outcome::kUnconfirmed);
    EXPECT_TRUE(written.InPlace());
    EXPECT_NE(written.why.find("did not confirm"), std::string::npos) << written.why;
    EXPECT_EQ(fault.Failures(), 1);
    EXPECT_EQ(Read("Pelldrake.ini"), "new");
}

TEST_F(SafeWriteTest, ANewFileNeverReplacesAnything) {
    EXPECT_EQ(WriteNewFile(PathOf("new.ini"), "made").outcome, FileWrite::Outcome::kWritten);
    EXPECT_EQ(Read("new.ini"), "made");

    // A file, a folder, a dangling link: each stays as it was.
    Write("kept.ini", "the publisher's own");
    fs::create_directory(scratch.Root() / "folder.ini");
    fs::create_symlink("nowhere.ini", scratch.Root() / "link.ini");
    for (const char* name : {"kept.ini", "folder.ini", "link.ini"}) {
        EXPECT_EQ(WriteNewFile(PathOf(name), "new").outcome, FileWrite::Outcome::kExists) << name;
    }
    EXPECT_EQ(Read("kept.ini"), "the publisher's own");
    EXPECT_FALSE(fs::exists(scratch.Root() / "nowhere.ini"));

    // A new file the disk could not take is not left half written.
    {
        test_support::DiskFault full(test_support::DiskCall::kWrite, ENOSPC);
        const FileWrite written = WriteNewFile(PathOf("half.ini"), "new");
        EXPECT_EQ(written.outcome, FileWrite::Outcome::kFailed);
        EXPECT_NE(written.why.find("the disk is full"), std::string::npos) << written.why;
    }
    EXPECT_FALSE(fs::exists(scratch.Root() / "half.ini"));
}

}  // namespace
}  // namespace pelldrake
