#include "core/compilation_check/check_folder_contents.h"

#include <gtest/gtest.h>

#include "core/files/in_memory_files.h"

namespace pelldrake {
namespace {

TEST(CheckFolderContents, SizesReadAsExplorerShowsThem) {
    const struct {
        std::uint64_t bytes;
        const char* text;
    } cases[] = {
        {0, "0 bytes"},
        {1, "1 byte"},
        {1023, "1023 bytes"},
        {1024, "1.0 KB"},
        {1536, "1.5 KB"},
        {10 * 1024, "10 KB"},
        {1048575, "1.0 MB"},
        {1048576, "1.0 MB"},
        {3758096384ull, "3.5 GB"},
        {5ull << 40, "5.0 TB"},
        {5000ull << 40, "5000 TB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SizeText(c.bytes), c.text) << c.bytes;
    }
}

// A folder deeper than a walk goes (as a link back up would make it) is reported as far as it
// was walked, and said to be at least that large.
TEST(CheckFolderContents, AFolderTooDeepToWalkIsSaidToBeAtLeastItsWalkedSize) {
    InMemoryFiles files("/c");
    files.AddFile("/c/Pelldrake.ini", "");
    std::string deep = "/c/LOOP";
    files.AddFile(deep + "/top.dat", std::string(2048, 'x'));
    for (int level = 0; level < 40; ++level) {
        deep += "/LOOP";
    }
    files.AddFile(deep + "/bottom.dat", std::string(4096, 'x'));
    const std::vector<Finding> findings = CheckUnusedFolders(LauncherValues{}, {}, files, "/c");
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].where, "LOOP");
    EXPECT_NE(Worded(findings[0].message).find("(at least 2.0 KB)"), std::string::npos)
        << Worded(findings[0].message);
}

}  // namespace
}  // namespace pelldrake
