// pelldrake-check: reads a compilation folder as the Pelldrake launcher reads it and lists what
// would go wrong for the player. Arguments and output only; the rules live in the core.
#include <string>
#include <vector>

#include "check/check_host.h"
#include "core/base_directory.h"
#include "core/check_compilation.h"
#include "core/check_json_output.h"
#include "core/check_text_output.h"
#include "core/ini_reader.h"
#include "core/launcher_keys.h"
#include "core/text_encoding.h"

namespace pelldrake::check {

namespace {

// Usage states these numbers in its text, so both must change together.
constexpr int kNoErrors = 0;
constexpr int kErrors = 1;
constexpr int kCannotCheck = 2;

// What the command line asked for. An empty usageError means the usage was right; the folder stays
// "." when none is named.
struct Options {
    bool json = false;
    bool help = false;
    bool version = false;
    std::string folder = ".";
    std::string usageError;
};

std::string Usage() {
    return std::string("Usage: ") + kProgramName +
           " [--json] [FOLDER]\n"
           "Checks the game compilation in FOLDER (the current folder if none is given) the way\n"
           "the Pelldrake launcher reads it, and lists everything that would go wrong for the\n"
           "player: one line per finding, \"error: WHERE: message\" or \"warning: WHERE: "
           "message\",\n"
           "where WHERE is the INI key or the file the finding is about. Then it shows, for every\n"
           "game slot the player sees, what its Start button would run.\n"
           "\n"
           "  --json     print the same as one JSON document\n"
           "  --help     show this help and exit\n"
           "  --version  show the version and exit\n"
           "\n"
           "Exit status: 0 when there is no error (warnings allowed), 1 when there is at least\n"
           "one error, 2 when the folder cannot be checked or the usage is wrong.\n";
}

// Sorts the arguments in one pass and does not stop at an error, so a --help after an unknown
// option is still seen. With several errors the last one is kept.
Options ParseArguments(const std::vector<std::string>& arguments) {
    Options options;
    bool folderGiven = false;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        // After the first "--" every argument is a folder name: "-- -games" checks the folder
        // "-games". A second "--" would itself be taken as a folder.
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument == "--json") {
            options.json = true;
        } else if (!optionsEnded &&
                   (argument == "--help" || argument == "-h" || IsHostHelpOption(argument))) {
            options.help = true;
        } else if (!optionsEnded && argument == "--version") {
            // A lone "-" is too short to be an option and falls through to the folder branches.
            // This test must come after the known options, or it would refuse them as unknown.
            options.version = true;
        } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
            options.usageError = "unknown option " + DisplayText(argument);
        } else if (folderGiven) {
            // The folder named first stays in options, but the error keeps Run from checking it.
            options.usageError = "only one folder can be checked at a time";
        } else {
            options.folder = argument;
            folderGiven = true;
        }
    }
    return options;
}

// Help wins over version, and both win over a usage error, so "--help --wrong" prints the help and
// gives 0. Only then is the folder entered, which changes the directory of the whole process.
int Run(const std::vector<std::string>& arguments) {
    const Options options = ParseArguments(arguments);
    if (options.help) {
        WriteText(Usage());
        return kNoErrors;
    }
    if (options.version) {
        // The version macro is joined to its neighbours as adjacent string literals, so it must
        // expand to a quoted string.
        WriteText(std::string(kProgramName) + " " PELLDRAKE_VERSION "\n");
        return kNoErrors;
    }
    if (!options.usageError.empty()) {
        WriteErrorText(std::string(kProgramName) + ": " + options.usageError + "\nTry '" +
                       kProgramName + " --help' for more information.\n");
        return kCannotCheck;
    }
    // A value here is the reason for refusal; no value means the folder is now the current
    // directory.
    if (const std::optional<std::string> problem = EnterFolder(options.folder)) {
        WriteErrorText(std::string(kProgramName) + ": cannot check " + DisplayText(*problem) +
                       "\n");
        return kCannotCheck;
    }
    // The launcher runs in the compilation's folder and takes it as its base directory.
    const std::string baseDir = CurrentDirectory();
    // Asked only after entering, so that a relative folder is resolved. An empty path ends the
    // check with status 2.
    if (baseDir.empty()) {
        WriteErrorText(std::string(kProgramName) + ": cannot check " + DisplayText(options.folder) +
                       ": its path cannot be determined\n");
        return kCannotCheck;
    }

    // input keeps a pointer to files, so files must live until CheckCompilation returns. The
    // reader is given its file before the launcher's section is taken from it.
    IniReader reader;
    reader.SetFile(keys::kIniFile);
    HostCompilationFiles files;
    CheckInput input;
    input.files = &files;
    input.read = LauncherSectionOf(reader);
    input.baseDir = baseDir;
    // Where the host has no Windows base this holds no value, as on POSIX.
    input.windowsBase = WindowsBaseOf(baseDir);
    input.planLinuxStart = LinuxStartPlanner(baseDir);
    const CheckReport report = CheckCompilation(input);

    if (options.json) {
        // JSON goes out as bytes, text through the writer meant for a reader, which may adapt it
        // to the console.
        WriteBytes(FormatReportJson(report));
    } else {
        WriteText(FormatReportText(report));
    }
    // Two warnings alone give 0; one error among them gives 1.
    return CountFindings(report, Severity::Error) > 0 ? kErrors : kNoErrors;
}

}  // namespace

}  // namespace pelldrake::check

int main(int argc, char** argv) {
    // The program's own name is skipped. The status is stored first so that the console can be
    // held open after the report and the status still returned.
    const int status = pelldrake::check::Run(std::vector<std::string>(argv + 1, argv + argc));
    pelldrake::check::HoldOwnConsole();
    return status;
}
