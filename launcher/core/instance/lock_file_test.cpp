/*
 * Checks the two functions behind the lock file's path. Names that are awkward for a file system
 * must give distinct file names of bounded length, and the folder must follow from the arguments
 * alone, so no environment variable is set here.
 */
#include "core/instance/lock_file.h"

#include <gtest/gtest.h>

#include <set>

namespace pelldrake {
namespace {

TEST(LockFileName, GivesEveryNameASafeFileOfItsOwn) {
    const std::string longName(254, 'x');
    // Several pairs differ just where a careless encoding would merge them: a blank and a literal
    // "%20", bytes after a NUL (hence the explicit lengths), or the last of 254 bytes. The long
    // ones share their 163-byte prefix, so the hash alone tells them apart.
    const std::string names[] = {
        "Thornquill Klassiker-Sammlung",
        "Thornquill%20Klassiker-Sammlung",
        "Spiele f\xFCr Kinder",
        "a/b",
        "a%2Fb",
        ".",
        "..",
        std::string("nul\0byte", 8),
        std::string("nul\0bytf", 8),
        longName,
        longName.substr(0, 253) + "y",
        std::string(254, '/'),
        std::string(254, '/').substr(0, 253) + "\\",
    };
    std::set<std::string> files;
    for (const std::string& name : names) {
        const std::string file = LockFileName(name);
        EXPECT_EQ(file.find('/'), std::string::npos) << file;
        EXPECT_EQ(file.find('\0'), std::string::npos) << file;
        // A shortened name comes to 10 + 180 + 5 = 195 bytes.
        EXPECT_LE(file.size(), 255u) << file;
        EXPECT_TRUE(files.insert(file).second) << "shared: " << file;
    }
}

TEST(LockFileName, KeepsPlainNamesReadable) {
    EXPECT_EQ(LockFileName("Thornquill-Classics_2.0"), "pelldrake-Thornquill-Classics_2.0.lock");
    EXPECT_EQ(LockFileName("Spiele f\xFCr Kinder"), "pelldrake-Spiele%20f%FCr%20Kinder.lock");
}

TEST(ChooseLockFolder, PrefersTheRuntimeFolderElseAFolderOfTheUserInTemp) {
    struct Case {
        const char* runtime;
        const char* tmp;
        LockFolder expected;
    };
    // Empty and relative values count as unset. A trailing slash is dropped, yet "/" must not lead
    // to a double slash.
    const Case cases[] = {
        {"/run/user/1000", "/var/tmp", {"/run/user/1000", false}},
        {nullptr, nullptr, {"/tmp/pelldrake-1000", true}},
        {"", "/var/tmp/", {"/var/tmp/pelldrake-1000", true}},
        {"run/user/1000", "relative", {"/tmp/pelldrake-1000", true}},
        {nullptr, "/", {"/pelldrake-1000", true}},
    };
    for (const Case& c : cases) {
        const LockFolder folder = ChooseLockFolder(c.runtime, c.tmp, 1000);
        EXPECT_EQ(folder.path, c.expected.path);
        EXPECT_EQ(folder.ownFolder, c.expected.ownFolder) << folder.path;
    }
}

}  // namespace
}  // namespace pelldrake
