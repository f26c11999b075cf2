// The picture on a POSIX host: read only from a regular file, found regardless of case.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "host/disk_files.h"
#include "ui/platform.h"
#include "ui/tests/compilation_fixture.h"

namespace pelldrake::ui::testing {
namespace {

namespace fs = std::filesystem;

TEST(LauncherFiles, FindsTheFileRegardlessOfCaseAndReadsAtMostTheLimit) {
    Compilation compilation;
    compilation.WriteFile("GAMEART.BMP", "BM0123456789");
    struct Case {
        const char* path;
        std::size_t maxBytes;
        const char* expected;
    };
    // The limit cuts the content short instead of refusing the file: 4 of the 12 bytes give
    // "BM01". The "." row names a folder.
    const Case cases[] = {
        {"gameart.bmp", 100, "BM0123456789"},
        {".\\GameArt.Bmp", 100, "BM0123456789"},
        {"gameart.bmp", 4, "BM01"},
        {"gameart.bmp", 0, ""},
        {"missing.bmp", 100, ""},
        {".", 100, ""},
    };
    for (const Case& c : cases) {
        // No result and an empty one both become "" here, so these rows do not tell a missing file
        // from a limit of 0.
        EXPECT_EQ(LauncherFiles().Read(c.path, c.maxBytes).value_or(""), c.expected) << c.path;
    }
}

TEST(PictureFile, DoesNotWaitOnAPipeUnderThePicturesName) {
    Compilation compilation;
    // Nothing opens this pipe for writing, so a plain blocking open for reading would never
    // return.
    ASSERT_EQ(mkfifo((compilation.Root() / "gameart.bmp").c_str(), 0600), 0);
    const auto start = std::chrono::steady_clock::now();
    // Compared without value_or: a pipe must count as no file, not as an empty one.
    EXPECT_EQ(LauncherFiles().Read("gameart.bmp", 1000), std::nullopt);
    Bitmap picture;
    picture.LoadFromFile("gameart.bmp");
    EXPECT_TRUE(picture.IsEmpty());
    // The span covers both the direct read and the picture's load.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace pelldrake::ui::testing
