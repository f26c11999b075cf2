// What the launcher's tests expect of a start on Linux.
#include "ui/tests/test_platform.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "core/dosbox_invocation.h"
#include "core/host_path.h"

namespace pelldrake::ui::testing {

namespace fs = std::filesystem;

std::string ProgramName(const std::string& stem) {
    return stem;
}

void ExpectDosBoxStartedAs(const StartRecord& record, const DosBoxStart& start,
                           const std::string& root) {
    // The native emulator gets its commands as separate arguments, composed from the host's
    // own spelling of the game's folder; it runs in the compilation's emulator folder.
    const auto expected = ComposeDosBoxArguments(
        start.baseDir, ResolveFolderBelow(start.baseDir, start.path), start.exe, start.cmd);
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(record.arguments, *expected);
    std::error_code error;
    EXPECT_TRUE(fs::equivalent(fs::path(record.cwd), fs::path(root) / "dosbox-0.74", error))
        << record.cwd;
}

HostEmulatorsHidden::HostEmulatorsHidden() {
    const char* path = std::getenv("PATH");
    saved = path != nullptr ? path : "";
    // An empty folder of its own: no emulator, no Wine, no opener.
    const fs::path empty =
        fs::temp_directory_path() / ("pelldrake-empty-path-" + std::to_string(getpid()) + "-" +
                                     std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    fs::create_directories(empty);
    setenv("PATH", empty.c_str(), 1);
}

HostEmulatorsHidden::~HostEmulatorsHidden() {
    std::error_code ignored;
    fs::remove_all(std::getenv("PATH"), ignored);
    setenv("PATH", saved.c_str(), 1);
}

}  // namespace pelldrake::ui::testing
