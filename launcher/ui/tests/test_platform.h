#pragma once

// What differs between the platforms in the launcher's tests: file names of programs and what
// the stand-in emulator sees of a DOSBox start. One file per backend defines these.

#include <filesystem>
#include <string>
#include <vector>

namespace pelldrake::ui::testing {

// A program's file name on this platform: "game" or "game.exe".
std::string ProgramName(const std::string& stem);

// How the stand-in recorded one start.
struct StartRecord {
    std::string cwd;
    std::string commandLine;  // the raw command line where the platform has one
    std::vector<std::string> arguments;
};

// Checks with GoogleTest that the stand-in emulator was started as this platform's launcher
// starts DOSBox, in the compilation at baseDir, for the game "KROETE.EXE /fast" in the folder
// KROETE: the expected command line is written out in full.
void ExpectKroeteStartedInDosBox(const StartRecord& record, const std::string& baseDir);

// While it lives, programs are looked for only in folder (which it creates), so that none of
// the host's is found.
class SearchPathOverride {
public:
    explicit SearchPathOverride(const std::filesystem::path& folder);
    ~SearchPathOverride();
    SearchPathOverride(const SearchPathOverride&) = delete;
    SearchPathOverride& operator=(const SearchPathOverride&) = delete;

private:
    std::string saved;
};

}  // namespace pelldrake::ui::testing
