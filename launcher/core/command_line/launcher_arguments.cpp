#include "core/command_line/launcher_arguments.h"

#include <algorithm>

namespace pelldrake {

namespace {

LauncherArguments BadUsage(LauncherArguments::Problem kind, const std::string& argument) {
    LauncherArguments parsed;
    parsed.action = LauncherArguments::Action::BadUsage;
    parsed.problemKind = kind;
    parsed.problemArgument = argument;
    parsed.problem = kind == LauncherArguments::Problem::UnknownOption
                         ? "unknown option '" + argument + "'"
                         : "only one folder can be given";
    return parsed;
}

// Help or the version: a folder named before is not run, but the options given before stay, as a
// program may take one of its own for help as well.
LauncherArguments Asked(LauncherArguments::Action action, const std::vector<std::string>& options) {
    LauncherArguments asked;
    asked.action = action;
    asked.options = options;
    return asked;
}

}  // namespace

LauncherArguments ParseLauncherArguments(const std::vector<std::string>& arguments,
                                         const std::vector<std::string>& programOptions) {
    LauncherArguments parsed;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            return Asked(LauncherArguments::Action::Help, parsed.options);
        } else if (!optionsEnded && argument == "--version") {
            return Asked(LauncherArguments::Action::Version, parsed.options);
        } else if (!optionsEnded && std::find(programOptions.begin(), programOptions.end(),
                                              argument) != programOptions.end()) {
            parsed.options.push_back(argument);
        } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
            // A folder whose name starts with '-' is named after "--" or as ./-name.
            return BadUsage(LauncherArguments::Problem::UnknownOption, argument);
        } else if (parsed.folder) {
            return BadUsage(LauncherArguments::Problem::SecondFolder, argument);
        } else {
            parsed.folder = argument;
        }
    }
    return parsed;
}

}  // namespace pelldrake
