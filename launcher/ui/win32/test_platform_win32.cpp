#include <gtest/gtest.h>

#include <string>

#include "core/start_command.h"
#include "ui/tests/test_platform.h"

namespace pelldrake::ui::testing {

std::string ProgramName(const std::string& stem) {
    return stem + ".exe";
}

void ExpectDosBoxStartedAs(const StartRecord& record, const DosBoxStart& start,
                           const std::string& /*root*/) {
    const StartCommand expected = ComposeDosBoxStart(start);
    // The shell puts the program's path in quotes and the parameters after one blank, as they
    // are: the emulator reads its own command line.
    EXPECT_EQ(record.commandLine, "\"" + expected.file + "\" " + expected.parameters);
    EXPECT_EQ(record.cwd, expected.directory);
}

// Windows looks for the emulator only where the launcher names it.
HostEmulatorsHidden::HostEmulatorsHidden() = default;
HostEmulatorsHidden::~HostEmulatorsHidden() = default;

}  // namespace pelldrake::ui::testing
