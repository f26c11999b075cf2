/*
 * Checks the file identity functions against real files made in a scratch folder. The first tests
 * compare the identity got through an open stream with the one got through a path, then cover a
 * missing file and the split between regular files and devices. The later ones use an identity
 * taken beforehand as the permit for a removal, and look at the disk afterwards to see what is
 * gone and what was kept. The link and pipe removals are built only outside Windows.
 */
#include "plyshift/file_identity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "plyshift/test_files.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace plyshift {
namespace {

namespace fs = std::filesystem;
using test::kNullDevice;

// Makes another name for the file "file" in dir and returns it; "" when the system cannot.
using NameMaker = std::function<std::string(const test::ScratchDir& dir)>;

TEST(FileIdentityTest, EveryNameOfAFileHasItsIdentity) {
    struct Case {
        const char* name;
        NameMaker makeName;
        bool sameFile;
    };
    const Case cases[] = {
        {"the same name", [](const test::ScratchDir& d) { return d.Path("file"); }, true},
        {"a hard link",
         [](const test::ScratchDir& d) {
             fs::create_hard_link(d.Path("file"), d.Path("hard"));
             return d.Path("hard");
         },
         true},
        {"a symbolic link",
         [](const test::ScratchDir& d) {
             // The error_code overload reports a refusal instead of throwing, so a system that
             // denies symbolic links skips this case and still runs the others.
             std::error_code error;
             fs::create_symlink(d.Path("file"), d.Path("soft"), error);
             return error ? std::string() : d.Path("soft");
         },
         true},
        {"a detour through a folder",
         [](const test::ScratchDir& d) {
             // The folder has to exist, because POSIX looks up "sub" before it follows the ".."
             // out of it.
             fs::create_directory(d.Path("sub"));
             return (d.Root() / "sub" / ".." / "." / "file").string();
         },
         true},
#ifdef _WIN32
        {"another case", [](const test::ScratchDir& d) { return d.Path("FILE"); }, true},
#endif
        {"a copy",
         [](const test::ScratchDir& d) {
             // The copy holds the same bytes under its own file number, so a comparison by content
             // would fail here.
             fs::copy_file(d.Path("file"), d.Path("copy"));
             return d.Path("copy");
         },
         false},
    };
    for (const Case& c : cases) {
        test::ScratchDir dir;
        test::WriteFile(dir.Path("file"), "content");
        const std::string name = c.makeName(dir);
        if (name.empty()) {
            std::printf("skipped: %s cannot be made here\n", c.name);
            continue;
        }
        std::FILE* stream = std::fopen(dir.Path("file").c_str(), "rb");
        ASSERT_NE(stream, nullptr);
        const std::optional<FileIdentity> open = IdentityOfStream(stream);
        const std::optional<FileIdentity> named = IdentityOfPath(name.c_str());
        std::fclose(stream);
        // Both must hold a value before they are dereferenced below; the assertion leaves the test
        // otherwise.
        ASSERT_TRUE(open && named) << c.name;
        EXPECT_EQ(*open == *named, c.sameFile) << c.name;
    }
}

TEST(FileIdentityTest, AMissingFileHasNoIdentity) {
    test::ScratchDir dir;
    EXPECT_FALSE(IdentityOfPath(dir.Path("missing").c_str()));
}

TEST(FileIdentityTest, OnlyAFileOnDiskIsRegular) {
    test::ScratchDir dir;
    struct Case {
        std::string path;
        bool regular;
    };
    const Case cases[] = {{dir.Path("file"), true}, {kNullDevice, false}};
    for (const Case& c : cases) {
        // Mode "wb" creates "file", which does not exist yet, while the null device is merely
        // opened.
        std::FILE* stream = std::fopen(c.path.c_str(), "wb");
        ASSERT_NE(stream, nullptr) << c.path;
        EXPECT_EQ(IsRegularFile(stream), c.regular) << c.path;
        std::fclose(stream);
    }
}

TEST(FileIdentityTest, RemovesOnlyTheFileItWasGiven) {
    test::ScratchDir dir;
    test::WriteFile(dir.Path("file"), "mine");
    test::WriteFile(dir.Path("other"), "not mine");
    const FileIdentity mine = *IdentityOfPath(dir.Path("file").c_str());

    // The refusals come first, while "file" still exists, so a mismatch of identity alone must
    // protect "other".
    EXPECT_FALSE(RemoveFileIfSame(dir.Path("other").c_str(), mine));
    EXPECT_EQ(test::ReadFile(dir.Path("other")), "not mine");
    EXPECT_FALSE(RemoveFileIfSame(dir.Path("missing").c_str(), mine));
    EXPECT_TRUE(RemoveFileIfSame(dir.Path("file").c_str(), mine));
    EXPECT_FALSE(test::Exists(dir.Path("file")));
}

#ifndef _WIN32
// The file written through a link is the one to remove; the link is the user's.
TEST(FileIdentityTest, RemovesTheFileBehindALinkAndKeepsTheLink) {
    test::ScratchDir dir;
    test::WriteFile(dir.Path("file"), "mine");
    fs::create_symlink(dir.Path("file"), dir.Path("link"));
    EXPECT_TRUE(
        RemoveFileIfSame(dir.Path("link").c_str(), *IdentityOfPath(dir.Path("file").c_str())));
    EXPECT_FALSE(test::Exists(dir.Path("file")));
    // The link dangles by now, so this check has to see the link itself and not its target.
    EXPECT_TRUE(test::Exists(dir.Path("link")));
}

TEST(FileIdentityTest, NeverRemovesAPipe) {
    test::ScratchDir dir;
    ASSERT_EQ(mkfifo(dir.Path("pipe").c_str(), 0600), 0);
    // The identity matches, so only the test for a regular file can refuse. Neither call opens the
    // pipe, which could block waiting for a writer.
    EXPECT_FALSE(
        RemoveFileIfSame(dir.Path("pipe").c_str(), *IdentityOfPath(dir.Path("pipe").c_str())));
    EXPECT_TRUE(test::Exists(dir.Path("pipe")));
}
#endif

}  // namespace
}  // namespace plyshift
