// The Win32 platform layer's own promises, beyond what the launcher's behaviour tests see.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/base_directory.h"
#include "core/start/start_command.h"
#include "res/dialog_templates.h"
#include "res/resource.h"
#include "testing/scratch_folder.h"
#include "ui/platform.h"
#include "ui/tests/compilation_fixture.h"

namespace pelldrake::ui {
namespace {

namespace fs = std::filesystem;

// A folder whose name has blanks, as a compilation's often has.
class TemporaryFolder : public test_support::ScratchFolder {
public:
    // The blanks in the name matter: a start must carry such a path through the shell as one file,
    // and the short name test needs a name that has something to shorten.
    TemporaryFolder() : ScratchFolder("Pelldrake Platform Test ") {}
};

// The handles this process holds, as the kernel lists them (GetProcessHandleCount is not
// implemented everywhere, the system's handle list is).
std::size_t HandleCount() {
    // The field order and widths must match the kernel's records, since the count below steps
    // through them by this struct's size.
    struct HandleEntry {
        ULONG ownerProcess;
        UCHAR objectType;
        UCHAR flags;
        USHORT value;
        PVOID object;
        ULONG access;
    };
    // The array is declared with one entry but stands for count of them, laid out one after
    // another in the buffer.
    struct HandleList {
        ULONG count;
        HandleEntry entries[1];
    };
    using QuerySystemInformation = LONG(WINAPI*)(int, PVOID, ULONG, PULONG);
    const auto query = reinterpret_cast<QuerySystemInformation>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
    constexpr int kSystemHandleInformation = 16;
    std::vector<char> buffer(1 << 16);
    ULONG needed = 0;
    LONG status;
    // The list covers the whole system and can grow between calls, so the buffer doubles (65536,
    // then 131072 bytes) until one call fits.
    while ((status = query(kSystemHandleInformation, buffer.data(),
                           static_cast<ULONG>(buffer.size()), &needed)) ==
           static_cast<LONG>(0xC0000004)) {  // STATUS_INFO_LENGTH_MISMATCH
        buffer.resize(buffer.size() * 2);
    }
    if (status != 0) {
        ADD_FAILURE() << "no handle list: " << std::hex << status;
        return 0;
    }
    const auto* list = reinterpret_cast<const HandleList*>(buffer.data());
    std::size_t count = 0;
    for (ULONG i = 0; i < list->count; ++i) {
        // Entries of other processes are in the list too; the comparison adds 1 only for our own.
        count += list->entries[i].ownerProcess == GetCurrentProcessId();
    }
    return count;
}

TEST(ShellOpen, ReleasesTheHandleOfEveryStartedProcess) {
    TemporaryFolder folder;
    const fs::path game = folder.Root() / "game.exe";
    fs::copy_file(PELLDRAKE_STAND_IN, game);
    const StartCommand start{game.string(), folder.Root().string(), "-x"};

    // A first start lets the shell load what it keeps loaded.
    platform::ShellOpen(start).Wait();
    const std::size_t before = HandleCount();
    constexpr int kStarts = 8;
    for (int i = 0; i < kStarts; ++i) {
        // The process dies at the end of each round, and its Release closes the handle there; that
        // is what the count afterwards checks.
        Process process = platform::ShellOpen(start);
        ASSERT_TRUE(process.IsValid());
        process.Wait();
    }
    // The warm-up start left a record too: 8 + 1 = 9.
    EXPECT_EQ(testing::ReadStartRecords(game).size(), kStarts + 1u);
    // One handle kept per start would add 8, while the limit is 4, so up to 3 unrelated new
    // handles are tolerated.
    EXPECT_LT(HandleCount(), before + kStarts / 2) << "a handle kept per start";
}

TEST(Process, MovedProcessIsWaitedForByItsNewOwner) {
    TemporaryFolder folder;
    const fs::path game = folder.Root() / "game.exe";
    fs::copy_file(PELLDRAKE_STAND_IN, game);
    Process first = platform::ShellOpen({game.string(), folder.Root().string(), ""});
    Process second = std::move(first);
    // The source must give up its handle, or both objects would close it.
    EXPECT_FALSE(first.IsValid());
    ASSERT_TRUE(second.IsValid());
    second.Wait();
    EXPECT_EQ(testing::ReadStartRecords(game).size(), 1u);
    Process third;
    third = std::move(second);
    EXPECT_TRUE(third.IsValid());
    // An empty Process is also what ShellOpen returns when there is nothing to wait for.
    EXPECT_FALSE(Process().IsValid());
}

TEST(Platform, CurrentDirectoryIsTheProcesssOwn) {
    EXPECT_EQ(fs::path(pelldrake::CurrentDirectory()), fs::current_path());
}

TEST(Platform, ShortPathNameShortensExistingFoldersAndKeepsOthers) {
    TemporaryFolder folder;
    const std::string longName = folder.Root().string();
    const std::string shortName = pelldrake::ShortPathName(longName);
    // This needs a volume that keeps short names.
    EXPECT_NE(shortName, longName);
    EXPECT_EQ(shortName.find(' '), std::string::npos) << shortName;
    // Compares the folders themselves, not their spelling.
    EXPECT_TRUE(fs::equivalent(shortName, longName));

    const std::string missing = longName + "\\Does Not Exist";
    EXPECT_EQ(pelldrake::ShortPathName(missing), missing);
}

TEST(Platform, StringResourcesAreReadWhole) {
    EXPECT_EQ(platform::LoadStringResource(IDS_ABOUT_MENU), "&About Thornquill...");
    EXPECT_EQ(platform::LoadStringResource(IDS_DOSBOX_NOTICE),
              res::FindStringResource(IDS_DOSBOX_NOTICE));
    // No string has this id, so LoadStringA gives length 0 and the first round already returns an
    // empty text.
    EXPECT_EQ(platform::LoadStringResource(4711), "");
}

TEST(NamedMutex, ExistsUntilClosed) {
    // The process id keeps test runs going on side by side from meeting each other's mutex.
    const std::string name = "Pelldrake platform test " + std::to_string(GetCurrentProcessId());
    NamedMutex first = platform::CreateNamedMutex(name);
    ASSERT_TRUE(first.IsValid());
    EXPECT_FALSE(first.AlreadyExisted());
    // The temporary closes only its own handle; the mutex lives on through the first one.
    EXPECT_TRUE(platform::CreateNamedMutex(name).AlreadyExisted());
    NamedMutex moved = std::move(first);
    EXPECT_TRUE(platform::CreateNamedMutex(name).AlreadyExisted());
    moved.Close();
    EXPECT_FALSE(moved.IsValid());
    // With the last handle closed the kernel drops the mutex, so the same name makes a new one.
    EXPECT_FALSE(platform::CreateNamedMutex(name).AlreadyExisted());
}

}  // namespace
}  // namespace pelldrake::ui
