/*
 * Checks ReadRegularFile and HoldsLauncherIni against real entries on disk. The fixture makes a
 * fresh temporary folder before each test and removes it with its contents afterwards, so no test
 * sees another's files. Make puts files into that folder and returns their full paths.
 */
#include "core/host_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace pelldrake {
namespace {

namespace fs = std::filesystem;

class HostFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pelldrake-host-file-XXXXXX").string();
        // mkdtemp writes the unique name over the X's in pattern's own buffer, so root can be
        // taken from pattern only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }

    std::string Make(const std::string& relative, const std::string& bytes) {
        const fs::path path = fs::path(root) / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    std::string root;
};

TEST_F(HostFileTest, ReadsOnlyRegularFilesAndAtMostTheLimit) {
    const std::string file = Make("picture.bmp", "BM0123");
    // Nothing opens this pipe for writing, so a reader that simply blocked on it would hang the
    // test instead of failing it.
    ASSERT_EQ(mkfifo((root + "/pipe").c_str(), 0600), 0);
    fs::create_directories(root + "/folder");
    EXPECT_EQ(ReadRegularFile(file), "BM0123");
    EXPECT_EQ(ReadRegularFile(file, 2), "BM");
    EXPECT_EQ(ReadRegularFile(root + "/missing"), std::nullopt);
    EXPECT_EQ(ReadRegularFile(root + "/pipe"), std::nullopt);
    EXPECT_EQ(ReadRegularFile(root + "/folder"), std::nullopt);
}

TEST_F(HostFileTest, FindsTheLaunchersIniRegardlessOfCase) {
    struct Case {
        const char* layout;  // the one entry made in the folder
        bool file;
        bool holds;
    };
    const Case cases[] = {
        {"Pelldrake.ini", true, true},
        {"PELLDRAKE.INI", true, true},
        {"Pelldrake.ini", false, false},  // a folder of that name
        {"Pelldrake.ini.txt", true, false},
    };
    for (const Case& c : cases) {
        // The index of c in the array gives each case its own folder, "case 0" to "case 3", so one
        // case's entry cannot decide another's result.
        const std::string folder = root + "/case " + std::to_string(&c - cases);
        if (c.file) {
            // Make takes a path relative to root, so root and the slash after it come off again.
            Make(folder.substr(root.size() + 1) + "/" + c.layout, "[Launcher]\n");
        } else {
            fs::create_directories(folder + "/" + c.layout);
        }
        EXPECT_EQ(HoldsLauncherIni(folder), c.holds) << c.layout;
    }
    EXPECT_FALSE(HoldsLauncherIni(root + "/no such folder"));
}

}  // namespace
}  // namespace pelldrake
