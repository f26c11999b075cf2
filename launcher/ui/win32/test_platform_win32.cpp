// What the launcher's tests expect of a start on Windows.
#include <gtest/gtest.h>

#include <string>

#include "host/base_directory.h"
#include "ui/tests/test_platform.h"

namespace pelldrake::ui::testing {

std::string ProgramName(const std::string& stem) {
    return stem + ".exe";
}

void ExpectKroeteStartedInDosBox(const StartRecord& record, const std::string& baseDir) {
    // The emulator reads its own command line: the shell puts the program's path in quotes and
    // the parameters after one blank, as they are. The drive is mounted whole, so the game's
    // folder is named by the short base directory inside the emulator too.
    const std::string shortBase = ShortPathName(baseDir);
    const std::string drive = baseDir.substr(0, 1);
    EXPECT_EQ(record.commandLine, "\"" + baseDir + "\\dosbox-0.74\\dosbox.exe\" -c \"mount " +
                                      drive + " " + drive + ":\\\" -c " + drive + ": -c \"cd " +
                                      shortBase + "\\KROETE\" -c \"KROETE.EXE /fast\" -c exit " +
                                      "-fullscreen -noconsole");
    EXPECT_EQ(record.cwd, shortBase + "\\dosbox-0.74");
}

// Windows looks for the emulator only where the launcher names it: there is nothing to hide.
SearchPathOverride::SearchPathOverride(const std::filesystem::path&) {}
SearchPathOverride::~SearchPathOverride() = default;

}  // namespace pelldrake::ui::testing
