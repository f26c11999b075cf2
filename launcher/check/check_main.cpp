// pelldrake-check: reads a compilation folder as the Pelldrake launcher reads it and lists what
// would go wrong for the player. Arguments and output only; the rules live in the core.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "check/check_system.h"
#include "host/base_directory.h"
#include "core/compilation_check/check_compilation.h"
#include "core/compilation_check/check_json_output.h"
#include "core/compilation_check/check_text_output.h"
#include "host/disk_files.h"
#include "core/command_line/launcher_arguments.h"
#include "core/ini/launcher_keys.h"
#include "core/text/text_encoding.h"

namespace pelldrake::check {

namespace {

// These values are spelled out in the text of Usage as well, so a change here needs the same
// change there.
constexpr int kNoErrors = 0;
constexpr int kErrors = 1;
constexpr int kCannotCheck = 2;

constexpr const char* kJsonOption = "--json";

// SystemUsage is appended after the exit statuses, outside the translated pattern, so a system can
// add a paragraph without a second copy of the whole help. It may be empty.
std::string Usage() {
    return Worded(
        TRANSLATABLE("Message",
                     "Usage: %1 [--json] [FOLDER]\n"
                     "Checks the game compilation in FOLDER (default: the current folder) as the "
                     "Pelldrake\n"
                     "launcher reads it, and lists everything that would go wrong for the player, "
                     "a line\n"
                     "per finding: \"error: WHERE: message\" or \"warning: WHERE: message\", "
                     "where WHERE\n"
                     "is the INI key or the file the finding is about. Then it shows, for every "
                     "game slot\n"
                     "the player sees, what its Start button would run.\n"
                     "\n"
                     "      --json     print the same as one JSON document, in English\n"
                     "  -h, --help     show this help and end\n"
                     "      --version  show the version and end\n"
                     "\n"
                     "Exit status: 0 when there is no error (warnings allowed), 1 when there is "
                     "at least\n"
                     "one error, 2 when the folder cannot be checked or the usage is wrong.\n"),
        {kProgramName}, UserWording()) + SystemUsage();
}

// A message of the check about itself, on standard error.
void Complain(const char* pattern, const std::vector<MessageValue>& values) {
    // The pattern is looked up in the user's wording before %1, %2 are filled in, which is why
    // callers pass the bare pattern marked TRANSLATABLE and not a finished sentence.
    WriteErrorText(Worded(pattern, values, UserWording()));
}

// Compares whole strings, case included: "--JSON" does not count as "--json".
bool Given(const LauncherArguments& arguments, const std::string& option) {
    return std::find(arguments.options.begin(), arguments.options.end(), option) !=
           arguments.options.end();
}

// Prints the report, as JSON or as text for a reader; the exit status it gives.
int Print(const CheckReport& report, bool json) {
    // JSON takes no wording and goes out as raw bytes, so its content does not depend on the
    // user's language or the console's code page.
    if (json) {
        WriteBytes(FormatReportJson(report));
    } else {
        WriteText(FormatReportText(report, UserWording()));
    }
    // Only errors count: three warnings and no error give 0, a single error gives 1. Status 2
    // cannot come from here, since a report exists by now.
    return CountFindings(report, Severity::Error) > 0 ? kErrors : kNoErrors;
}

// Settles the command line first, then checks either an image or a folder. Each early return fixes
// the exit status, and both kinds of check end in Print, so they share output format and statuses.
int Run(const std::vector<std::string>& commandLine) {
    const std::vector<std::string> helpOptions = SystemHelpOptions();
    // The parser is told of --json and the system's extra help options together; with "/?" from
    // the system the list is {"--json", "/?"}.
    std::vector<std::string> ownOptions{kJsonOption};
    ownOptions.insert(ownOptions.end(), helpOptions.begin(), helpOptions.end());
    const LauncherArguments arguments = ParseLauncherArguments(commandLine, ownOptions);
    const bool help =
        std::any_of(helpOptions.begin(), helpOptions.end(),
                    [&](const std::string& option) { return Given(arguments, option); });
    // Help is tested before bad usage, so a system help option found among the parsed options
    // shows the help and gives status 0 whatever action the parser chose.
    if (arguments.action == LauncherArguments::Action::Help || help) {
        WriteText(Usage());
        return kNoErrors;
    }
    if (arguments.action == LauncherArguments::Action::Version) {
        WriteText(std::string(kProgramName) + " " PELLDRAKE_VERSION "\n");
        return kNoErrors;
    }
    if (arguments.action == LauncherArguments::Action::BadUsage) {
        Complain(TRANSLATABLE("Message", "%1: %2\nTry '%1 --help' for more information.\n"),
                 {kProgramName, BadUsageText(arguments)});
        return kCannotCheck;
    }
    const std::string folder = arguments.folder.value_or(".");
    // Asked before entering anything, because EnterFolderToCheck refuses a file as not a folder.
    if (IsImageToCheck(folder)) {
        std::string why;
        const std::optional<CheckReport> report = CheckImageToCheck(folder, &why);
        if (!report) {
            Complain(TRANSLATABLE("Message", "%1: cannot check %2\n"),
                     {kProgramName, DisplayText(why)});
            return kCannotCheck;
        }
        return Print(*report, Given(arguments, kJsonOption));
    }
    if (const std::optional<std::string> problem = EnterFolderToCheck(folder)) {
        Complain(TRANSLATABLE("Message", "%1: cannot check %2\n"),
                 {kProgramName, DisplayText(*problem)});
        return kCannotCheck;
    }
    // The launcher runs in the compilation's folder and takes it as its base directory.
    const std::string baseDir = CurrentDirectory();
    // The path is asked for after the folder was entered, so a relative argument such as "." has
    // become the compilation's own directory. An empty result stops the check, as there would be
    // no base to resolve paths against.
    if (baseDir.empty()) {
        Complain(TRANSLATABLE("Message", "%1: cannot check %2: its path cannot be determined\n"),
                 {kProgramName, DisplayText(folder)});
        return kCannotCheck;
    }

    // The INI is read by its plain name, without baseDir in front, so this relies on the current
    // directory set above. SIZE_MAX asks for the file without a practical size limit.
    CheckInput input;
    input.files = &LauncherFiles();
    input.iniBytes = input.files->Read(keys::kIniFile, SIZE_MAX);
    input.baseDir = baseDir;
    // Each system fills one of these two: Windows gives a base and a null planner, Linux gives a
    // planner and no base.
    input.windowsBase = WindowsBaseOf(baseDir);
    input.planLinuxStart = LinuxStartPlanner(baseDir);
    return Print(CheckCompilation(input), Given(arguments, kJsonOption));
}

}  // namespace

}  // namespace pelldrake::check

int main(int argc, char** argv) {
    // argv[0], the program's name, is left out: an argc of 3 gives two arguments.
    const int status = pelldrake::check::Run(std::vector<std::string>(argv + 1, argv + argc));
    // Comes after all output, and the status is kept aside, so waiting for a key cannot change
    // what the caller receives.
    pelldrake::check::HoldOwnConsole();
    return status;
}
