// What the launcher's tests expect of a start on Linux.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ui/tests/test_platform.h"

namespace pelldrake::ui::testing {

namespace fs = std::filesystem;

std::string ProgramName(const std::string& stem) {
    return stem;
}

void ExpectKroeteStartedInDosBox(const StartRecord& record, const std::string& baseDir) {
    // The native emulator gets its commands as separate arguments and runs in the compilation's
    // emulator folder.
    const std::vector<std::string> expected{"-c",          "mount C \"" + baseDir + "\"",
                                            "-c",          "C:",
                                            "-c",          "cd \\KROETE",
                                            "-c",          "KROETE.EXE /fast",
                                            "-c",          "exit",
                                            "-fullscreen", "-noconsole"};
    EXPECT_EQ(record.arguments, expected);
    std::error_code error;
    EXPECT_TRUE(fs::equivalent(fs::path(record.cwd), fs::path(baseDir) / "dosbox-0.74", error))
        << record.cwd;
}

SearchPathOverride::SearchPathOverride(const fs::path& folder) {
    const char* path = std::getenv("PATH");
    saved = path != nullptr ? path : "";
    fs::create_directories(folder);
    setenv("PATH", folder.c_str(), 1);
}

SearchPathOverride::~SearchPathOverride() {
    setenv("PATH", saved.c_str(), 1);
}

}  // namespace pelldrake::ui::testing
