#pragma once

// The command line of the Linux launcher, `pelldrake [FOLDER]`, and of the compilation check,
// `pelldrake-check [--json] [FOLDER]`: `--help`, `--version` and the program's own options. The
// Windows launcher takes no arguments and ignores any it is given.

#include <optional>
#include <string>
#include <vector>

namespace pelldrake {

struct LauncherArguments {
    enum class Action { Run, Help, Version, BadUsage };
    Action action = Action::Run;
    // Run: the compilation's folder, when one is named.
    std::optional<std::string> folder;
    // Run, Help and Version: the program's own options that were given, in order (for Help and
    // Version those before it).
    std::vector<std::string> options;
    // BadUsage: what is wrong, in a sentence.
    std::string problem;
    // BadUsage: the same as its kind and the argument it is about, for a program that words it
    // in its user's language.
    enum class Problem { None, UnknownOption, SecondFolder };
    Problem problemKind = Problem::None;
    std::string problemArgument;
};

// The arguments after the program's name, for a program whose own options are programOptions.
LauncherArguments ParseLauncherArguments(const std::vector<std::string>& arguments,
                                         const std::vector<std::string>& programOptions = {});

}  // namespace pelldrake
