#include "core/command_line/launcher_arguments.h"

#include <algorithm>

namespace pelldrake {

namespace {

LauncherArguments BadUsage(const std::string& problem) {
    LauncherArguments parsed;
    parsed.action = LauncherArguments::Action::BadUsage;
    parsed.problem = problem;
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
            return BadUsage("unknown option '" + argument + "'");
        } else if (parsed.folder) {
            return BadUsage("only one folder can be given");
        } else {
            parsed.folder = argument;
        }
    }
    return parsed;
}

std::string LauncherUsage(const std::string& program) {
    return "Usage: " + program +
           " [FOLDER]\n"
           "Shows the games of the compilation in FOLDER (default: the current folder) and starts\n"
           "them directly or in DOSBox. Without FOLDER, where the current folder holds no\n"
           "Pelldrake.ini, asks for the compilation's folder.\n"
           "\n"
           "  -h, --help     show this help and end\n"
           "      --version  show the version and end\n";
}

}  // namespace pelldrake
