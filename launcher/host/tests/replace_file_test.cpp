/*
 * Runs ReplaceFile against real files and checks both its answer, nullopt for success or a text
 * giving the reason, and what is left on disk. gtest builds a new fixture for each test, so each
 * starts with its own scratch folder. A test lays out files, modes or links there, makes one call,
 * then reads back bytes, permissions and the number of entries.
 */
#include "host/replace_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "testing/scratch_folder.h"

namespace pelldrake {
namespace {

namespace fs = std::filesystem;

class ReplaceFileTest : public testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return (scratch.Root() / name).string(); }

    void Write(const std::string& name, const std::string& bytes) const {
        // Opening without app truncates, so an existing file is overwritten; the folders in the
        // name must already exist.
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
        // Drops the file type bits of st_mode, so a regular file with mode 0100640 compares equal
        // to 0640.
        return facts.st_mode & 07777;
    }

    // The names in the folder, so that a test sees that no temporary file stayed behind.
    std::size_t Entries() const {
        // Counts the top level only, without "." and "..": a folder counts as one entry whatever
        // it holds.
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(scratch.Root()), fs::directory_iterator()));
    }

    test_support::ScratchFolder scratch{"pelldrake-replace-"};
};

TEST_F(ReplaceFileTest, ReplacesTheBytesAndKeepsTheMode) {
    Write("Pelldrake.ini", "old");
    ASSERT_EQ(chmod(PathOf("Pelldrake.ini").c_str(), 0640), 0);
    EXPECT_EQ(ReplaceFile(PathOf("Pelldrake.ini"), "new\r\n"), std::nullopt);
    EXPECT_EQ(Read("Pelldrake.ini"), "new\r\n");
    EXPECT_EQ(ModeOf("Pelldrake.ini"), 0640u);
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(ReplaceFileTest, WritesANewFileWithTheUmasksMode) {
    // A fixed mask makes the expected mode certain: 0666 without the bits of 022 is 0644. The mask
    // belongs to the whole process, so it is put back before the checks.
    const mode_t mask = umask(022);
    EXPECT_EQ(ReplaceFile(PathOf("new.ini"), "x"), std::nullopt);
    umask(mask);
    EXPECT_EQ(Read("new.ini"), "x");
    EXPECT_EQ(ModeOf("new.ini"), 0644u);
}

TEST_F(ReplaceFileTest, WritesTheTargetOfALinkAndKeepsTheLink) {
    fs::create_directory(scratch.Root() / "disc");
    Write("disc/PELLDRAKE.INI", "old");
    // A relative link target is resolved from the folder holding the link, not from the working
    // directory.
    fs::create_symlink("disc/PELLDRAKE.INI", scratch.Root() / "Pelldrake.ini");
    EXPECT_EQ(ReplaceFile(PathOf("Pelldrake.ini"), "new"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(scratch.Root() / "Pelldrake.ini"));
    EXPECT_EQ(Read("disc/PELLDRAKE.INI"), "new");
}

// A folder where the file should be: the rename fails (for root too), and the folder, its
// contents and the folder around it stay as they were.
TEST_F(ReplaceFileTest, AFailureSaysWhyAndLeavesWhatWasThere) {
    fs::create_directory(scratch.Root() / "Pelldrake.ini");
    Write("Pelldrake.ini/inside", "kept");
    const std::optional<std::string> why = ReplaceFile(PathOf("Pelldrake.ini"), "new");
    ASSERT_TRUE(why.has_value());
    EXPECT_NE(why->find("Is a directory"), std::string::npos) << *why;
    EXPECT_EQ(Read("Pelldrake.ini/inside"), "kept");
    EXPECT_EQ(Entries(), 1u);
}

}  // namespace
}  // namespace pelldrake
