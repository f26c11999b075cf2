#include "core/start/start_command.h"

namespace pelldrake {

namespace {

constexpr const char* kDosBoxProgram = "dosbox.exe";

}  // namespace

bool IsDosBoxStart(const std::string& prog) {
    return prog == kDosBoxProg;
}

StartCommand ComposeDirectStart(const std::string& path, const std::string& exe,
                                const std::string& baseDir, const std::string& parameters) {
    // Plain concatenation on purpose: an empty path yields "\\" and a drive root "C:\\\\", exactly
    // as the shell has always been handed them; the shell copes with both.
    StartCommand command;
    command.directory = baseDir + '\\' + path;
    command.file = command.directory + '\\' + exe;
    command.parameters = parameters;
    return command;
}

StartCommand ComposeManualStart(const std::string& manual, const std::string& baseDir) {
    return ComposeDirectStart(kManualsFolder, manual, baseDir, std::string());
}

StartCommand ComposeDosBoxStart(const DosBoxStart& start) {
    // The emulator mounts the whole host drive under its own letter, so the short base
    // directory, drive included, names the game's folder inside the emulator as well.
    // An empty baseDir has no drive letter: it is left out rather than written as a NUL byte,
    // which would cut the parameters short where the shell reads them as a C string.
    const std::string drive = start.baseDir.empty() ? std::string() : start.baseDir.substr(0, 1);

    StartCommand command;
    command.file = start.baseDir + '\\' + kDosBoxFolder + '\\' + kDosBoxProgram;
    command.directory = start.shortBaseDir + '\\' + kDosBoxFolder;
    command.parameters = "-c \"mount " + drive + ' ' + drive + ":\\\" -c " + drive + ": -c \"cd " +
                         start.shortBaseDir + '\\' + start.path + "\" -c \"" + start.exe + ' ' +
                         start.cmd + "\" -c exit -fullscreen -noconsole";
    return command;
}

}  // namespace pelldrake
