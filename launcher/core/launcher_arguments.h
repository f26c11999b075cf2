#pragma once

// The Linux launcher's command line: `pelldrake [FOLDER]`, `--help`, `--version`. The Windows
// launcher takes no arguments and ignores any it is given.

#include <optional>
#include <string>
#include <vector>

namespace pelldrake {

struct LauncherArguments {
    enum class Action { Run, Help, Version, BadUsage };
    Action action = Action::Run;
    // Run: the compilation's folder, when one is named.
    std::optional<std::string> folder;
    // BadUsage: what is wrong, in a sentence.
    std::string problem;
};

// The arguments after the program's name.
LauncherArguments ParseLauncherArguments(const std::vector<std::string>& arguments);

// The usage text of the command called program.
std::string LauncherUsage(const std::string& program);

}  // namespace pelldrake
