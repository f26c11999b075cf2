/*
 * Tests ParseLauncherArguments, which takes arguments in order and stops at the first one that
 * asks for help or the version or is wrong. The tests cover the action and folder chosen, the
 * wording and kind of a problem, and options that belong to the calling program.
 */
#include "core/command_line/launcher_arguments.h"

#include <gtest/gtest.h>

namespace pelldrake {
namespace {

using Action = LauncherArguments::Action;

TEST(ParseLauncherArguments, TakesOneFolderAndTheUsualOptions) {
    struct Case {
        std::vector<std::string> arguments;
        Action action;
        std::optional<std::string> folder;
    };
    // A lone "-" is a folder, as only longer arguments can be options. Behind "--" even "--help"
    // is a folder, so the "x" after it is one too many.
    const Case cases[] = {
        {{}, Action::Run, std::nullopt},
        {{"/media/cdrom"}, Action::Run, "/media/cdrom"},
        {{"Spiele f\xC3\xBCr Kinder"}, Action::Run, "Spiele f\xC3\xBCr Kinder"},
        {{"-"}, Action::Run, "-"},
        {{"--", "-odd name"}, Action::Run, "-odd name"},
        {{"--help"}, Action::Help, std::nullopt},
        {{"-h"}, Action::Help, std::nullopt},
        {{"/media/cdrom", "--version"}, Action::Version, std::nullopt},
        // Help wins over what follows, as the first thing asked for.
        {{"--help", "--bogus"}, Action::Help, std::nullopt},
        {{"-", "--help"}, Action::Help, std::nullopt},
        {{"--bogus"}, Action::BadUsage, std::nullopt},
        {{"-platform", "xcb"}, Action::BadUsage, std::nullopt},
        {{"one", "two"}, Action::BadUsage, std::nullopt},
        {{"--", "--help", "x"}, Action::BadUsage, std::nullopt},
    };
    for (const Case& c : cases) {
        const LauncherArguments parsed = ParseLauncherArguments(c.arguments);
        // front() must not be called on an empty list, which the first case has.
        const std::string name = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(parsed.action, c.action) << name;
        // A folder is kept for a run only.
        EXPECT_EQ(parsed.folder, c.folder) << name;
        // The sentence is filled in for BadUsage and empty otherwise.
        EXPECT_EQ(parsed.problem.empty(), c.action != Action::BadUsage) << name;
    }
}

TEST(ParseLauncherArguments, NamesWhatIsWrongAsAKindAndInASentence) {
    using Problem = LauncherArguments::Problem;
    struct Case {
        std::vector<std::string> arguments;
        Problem kind;
        const char* argument;
        const char* problem;
    };
    // With three folders the problem names "two", the first one too many; "three" is never looked
    // at.
    const Case cases[] = {
        {{"--bogus"}, Problem::UnknownOption, "--bogus", "unknown option '--bogus'"},
        {{"/media/cdrom", "-platform", "xcb"},
         Problem::UnknownOption,
         "-platform",
         "unknown option '-platform'"},
        {{"one", "two", "three"}, Problem::SecondFolder, "two", "only one folder can be given"},
        {{"one"}, Problem::None, "", ""},
    };
    for (const Case& c : cases) {
        const LauncherArguments parsed = ParseLauncherArguments(c.arguments);
        EXPECT_EQ(parsed.problemKind, c.kind) << c.problem;
        EXPECT_EQ(parsed.problemArgument, c.argument) << c.problem;
        EXPECT_EQ(parsed.problem, c.problem);
    }
}

TEST(ParseLauncherArguments, TakesTheProgramsOwnOptions) {
    // "/?" has no leading '-', so it would be taken for a folder if it were not listed here.
    const std::vector<std::string> own{"--json", "/?"};
    const LauncherArguments both = ParseLauncherArguments({"--json", "C:\\Comp", "/?"}, own);
    EXPECT_EQ(both.action, Action::Run);
    EXPECT_EQ(both.folder, "C:\\Comp");
    // The options keep their order although a folder stands between them.
    EXPECT_EQ(both.options, own);

    // Behind "--" a listed option is a folder's name.
    EXPECT_EQ(ParseLauncherArguments({"--", "--json"}, own).folder, "--json");
    // With no list given, the same option is unknown.
    EXPECT_EQ(ParseLauncherArguments({"--json"}).action, Action::BadUsage);
    // Options must match as a whole, not by their beginning.
    EXPECT_EQ(ParseLauncherArguments({"--jsonx"}, own).action, Action::BadUsage);
}

}  // namespace
}  // namespace pelldrake
