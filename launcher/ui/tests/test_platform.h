#pragma once

// What differs between the platforms in the launcher's tests: file names of programs and what
// the stand-in emulator sees of a DOSBox start. One file per backend defines these.

#include <string>
#include <vector>

#include "core/start_command.h"

namespace pelldrake::ui::testing {

// A program's file name on this platform: "game" or "game.exe".
std::string ProgramName(const std::string& stem);

// How the stand-in recorded one start.
struct StartRecord {
    std::string cwd;
    std::string commandLine;  // the raw command line where the platform has one
    std::vector<std::string> arguments;
};

// Checks with GoogleTest that the stand-in emulator in the compilation at root was started as
// this platform's launcher starts DOSBox for start.
void ExpectDosBoxStartedAs(const StartRecord& record, const DosBoxStart& start,
                           const std::string& root);

// While it lives, no emulator of the host is found outside the compilation folder.
class HostEmulatorsHidden {
public:
    HostEmulatorsHidden();
    ~HostEmulatorsHidden();
    HostEmulatorsHidden(const HostEmulatorsHidden&) = delete;
    HostEmulatorsHidden& operator=(const HostEmulatorsHidden&) = delete;

private:
    std::string saved;
};

}  // namespace pelldrake::ui::testing
