// The command lines of the Linux launcher and of pelldrake-check: one action for every command
// line, a folder and options only for a run, only the program's own options taken, and the two
// programs agreeing wherever neither's own options appear.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/command_line/launcher_arguments.h"
#include "fuzz_input.h"

namespace {

using pelldrake::LauncherArguments;
using Action = LauncherArguments::Action;

// The check's own options: --json, and Windows' "/?" for help.
const std::vector<std::string> kCheckOptions = {"--json", "/?"};

// The brackets keep empty arguments and spaces visible in a failure: "" and "a b" give "[][a b]".
std::string Describe(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments) {
        text += "[" + argument + "]";
    }
    return text;
}

// A field added to LauncherArguments has to be compared here too, or the two programs could differ
// in it unnoticed.
bool Same(const LauncherArguments& a, const LauncherArguments& b) {
    return a.action == b.action && a.folder == b.folder && a.options == b.options &&
           a.problem == b.problem && a.problemKind == b.problemKind &&
           a.problemArgument == b.problemArgument;
}

// Holds for any list of options a program may have, so it runs once with none and once with the
// check's own. Besides the line as given it parses two variants, one with "--help" and one with
// "--" in front.
void CheckParsed(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& programOptions) {
    const LauncherArguments parsed = pelldrake::ParseLauncherArguments(arguments, programOptions);
    const std::string where = Describe(arguments);
    FUZZ_CHECK(!parsed.folder || parsed.action == Action::Run, "a folder for no run: " + where);
    FUZZ_CHECK(parsed.options.empty() || parsed.action != Action::BadUsage,
               "options for bad usage: " + where);
    // Both sides are bools, so != here means that the problem's text is filled in exactly when the
    // action is BadUsage.
    FUZZ_CHECK((parsed.action == Action::BadUsage) != parsed.problem.empty(),
               "a problem exactly for bad usage: " + where);
    FUZZ_CHECK((parsed.action == Action::BadUsage) ==
                       (parsed.problemKind != LauncherArguments::Problem::None) &&
                   (parsed.problemKind == LauncherArguments::Problem::None ||
                    std::find(arguments.begin(), arguments.end(), parsed.problemArgument) !=
                        arguments.end()),
               "a problem's kind for bad usage only, about an argument given: " + where);
    // The first "--", or the end of the list if there is none. Options must be found before it: in
    // "-- --json" the searched range is empty, so --json may not be taken as an option. The folder
    // is looked for in the whole list, as it may stand behind "--".
    const auto end = std::find(arguments.begin(), arguments.end(), "--");
    for (const std::string& option : parsed.options) {
        FUZZ_CHECK(std::find(programOptions.begin(), programOptions.end(), option) !=
                           programOptions.end() &&
                       std::find(arguments.begin(), end, option) != end,
                   "option " + option + " taken from " + where);
    }
    if (parsed.folder) {
        FUZZ_CHECK(std::find(arguments.begin(), arguments.end(), *parsed.folder) != arguments.end(),
                   "folder " + *parsed.folder + " not given in " + where);
    }

    // Help first is help, whatever follows.
    std::vector<std::string> help = {"--help"};
    help.insert(help.end(), arguments.begin(), arguments.end());
    // Holds even when a later argument would be bad usage on its own, so the parser may not let a
    // later problem override help.
    FUZZ_CHECK(pelldrake::ParseLauncherArguments(help, programOptions).action == Action::Help,
               "no help for " + Describe(help));

    // After "--" everything is a folder, and there is room for one.
    std::vector<std::string> folders = {"--"};
    // The arguments may themselves look like options or be another "--": "-- --help" has to run
    // with a folder named "--help".
    folders.insert(folders.end(), arguments.begin(), arguments.end());
    const LauncherArguments afterEnd = pelldrake::ParseLauncherArguments(folders, programOptions);
    if (arguments.empty()) {
        FUZZ_CHECK(afterEnd.action == Action::Run && !afterEnd.folder, Describe(folders));
    } else if (arguments.size() == 1) {
        FUZZ_CHECK(afterEnd.action == Action::Run && afterEnd.folder == arguments[0] &&
                       afterEnd.options.empty(),
                   Describe(folders));
    } else {
        // Two or more folders are refused, even when they are equal.
        FUZZ_CHECK(afterEnd.action == Action::BadUsage, Describe(folders));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Words that random bytes would seldom spell, with near misses such as "--j", the start of
    // "--json". The position is the byte that selects a word, so reordering or inserting entries
    // changes what saved inputs mean.
    static const char* const kTokens[] = {"--", "--help", "-h", "--version", "--json", "/?",
                                          "-",  "",       ".",  "-x",        "--j"};
    fuzzing::FuzzInput input(data, size);
    std::vector<std::string> arguments;
    const std::size_t count = input.IntegerIn(0, 6);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t choice = input.Byte();
        // Bytes 0 to 10 pick one of the eleven words; from 11 on the argument is taken from the
        // input itself.
        if (choice < std::size(kTokens)) {
            arguments.push_back(kTokens[choice]);
        } else {
            arguments.push_back(input.Bytes(16));
        }
    }

    CheckParsed(arguments, {});
    CheckParsed(arguments, kCheckOptions);
    // Without the check's own options on the command line, the launcher and the check read it
    // alike.
    const bool ownOptionGiven = std::any_of(arguments.begin(), arguments.end(), [](const auto& a) {
        // Looks behind "--" too, so "-- --json" is left out of the comparison although it names a
        // folder there; CheckParsed covers that form for both lists of options.
        return std::find(kCheckOptions.begin(), kCheckOptions.end(), a) != kCheckOptions.end();
    });
    if (!ownOptionGiven) {
        // The call without a second argument relies on the parser's default for the program's
        // options, so that default is tested here as well.
        FUZZ_CHECK(Same(pelldrake::ParseLauncherArguments(arguments),
                        pelldrake::ParseLauncherArguments(arguments, kCheckOptions)),
                   "launcher and check differ on " + Describe(arguments));
    }
    return 0;
}
