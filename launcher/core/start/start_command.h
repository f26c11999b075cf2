#pragma once

#include <string>

namespace pelldrake {

// The four start values of one slot, read from the INI file at the moment of the click.
struct GameEntry {
    std::string prog;  // "dosbox" selects a start inside DOSBox, anything else a direct start
    std::string path;  // folder of the game below the base directory
    std::string exe;   // program file, or the DOS command that runs the game
    std::string cmd;   // parameters, may be empty
};

// The strings of one start as the Windows shell receives them (verb "open", shown by default).
struct StartCommand {
    std::string file;
    std::string directory;
    std::string parameters;
};

// Everything a DOSBox start is made of; shortBaseDir is baseDir's 8.3 form where the platform
// has one, else baseDir itself.
struct DosBoxStart {
    std::string baseDir;
    std::string shortBaseDir;
    std::string path;
    std::string exe;
    std::string cmd;
};

inline constexpr const char* kManualsFolder = "Manuals";
// The compilation's folder of the DOS emulator.
inline constexpr const char* kDosBoxFolder = "dosbox-0.74";

// The GameNProg value that starts a slot inside DOSBox; any other value starts it directly.
inline constexpr const char* kDosBoxProg = "dosbox";

// True exactly when prog is kDosBoxProg, byte for byte.
bool IsDosBoxStart(const std::string& prog);

// A program or document started directly: baseDir\path\exe in baseDir\path.
StartCommand ComposeDirectStart(const std::string& path, const std::string& exe,
                                const std::string& baseDir, const std::string& parameters);

// The compilation's manual: baseDir\Manuals\manual in baseDir\Manuals, no parameters.
StartCommand ComposeManualStart(const std::string& manual, const std::string& baseDir);

// The emulator in baseDir\dosbox-0.74, told to mount the drive, change into the game's
// folder, run the game and exit. An empty baseDir gives an empty drive letter, never a NUL.
StartCommand ComposeDosBoxStart(const DosBoxStart& start);

}  // namespace pelldrake
