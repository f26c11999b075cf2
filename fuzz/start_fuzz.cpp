// Every start the launcher composes: shell words split back into the words they were joined
// from, the Windows starts carry each value exactly as the INI file gives it (".." and all, never
// normalised), DOSBox's arguments stay within what its command lines can hold, and the Linux plan
// over files made from the input is either a start or a message, never both.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/files/in_memory_files.h"
#include "core/start/dosbox_invocation.h"
#include "core/start/start_command.h"
#include "core/start/start_plan.h"
#include "core/text/shell_words.h"
#include "core/text/text_encoding.h"
#include "fuzz_input.h"

namespace {

using pelldrake::StartCommand;

constexpr const char* kBase = "/media/cd";
const pelldrake::UserFolders kUser{"/home/player", "/home/player/.cache/pelldrake"};

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += "[" + word + "]";
    }
    return text;
}

bool HasNul(const std::string& text) {
    return text.find('\0') != std::string::npos;
}

std::string WithoutNul(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
    return text;
}

void CheckShellWords(std::vector<std::string> words, const std::string& command) {
    for (std::string& word : words) {
        word = WithoutNul(word);
    }
    const std::string joined = pelldrake::JoinShellWords(words);
    const auto split = pelldrake::SplitShellWords(joined);
    FUZZ_CHECK(split && *split == words, Joined(words) + " joined as " + joined + " split as " +
                                             (split ? Joined(*split) : "nothing"));

    // Whatever a command splits into joins into a command that splits the same.
    const auto words2 = pelldrake::SplitShellWords(command);
    if (!words2) {
        return;
    }
    FUZZ_CHECK(!HasNul(command), "a command with a NUL split");
    const auto again = pelldrake::SplitShellWords(pelldrake::JoinShellWords(*words2));
    FUZZ_CHECK(again && *again == *words2, command + " split as " + Joined(*words2));
}

void CheckWindowsStarts(const pelldrake::GameEntry& entry, const std::string& baseDir,
                        const std::string& shortBaseDir) {
    const StartCommand direct =
        pelldrake::ComposeDirectStart(entry.path, entry.exe, baseDir, entry.cmd);
    FUZZ_CHECK(direct.directory == baseDir + "\\" + entry.path,
               "directory " + direct.directory + " of path " + entry.path);
    FUZZ_CHECK(direct.file == baseDir + "\\" + entry.path + "\\" + entry.exe,
               "file " + direct.file + " of path " + entry.path + " and exe " + entry.exe);
    FUZZ_CHECK(direct.parameters == entry.cmd, "parameters " + direct.parameters);

    const StartCommand manual = pelldrake::ComposeManualStart(entry.exe, baseDir);
    FUZZ_CHECK(manual.directory == baseDir + "\\Manuals", "manual's folder " + manual.directory);
    FUZZ_CHECK(manual.file == baseDir + "\\Manuals\\" + entry.exe, "manual " + manual.file);
    FUZZ_CHECK(manual.parameters.empty(), "manual with parameters " + manual.parameters);

    const StartCommand dosBox =
        pelldrake::ComposeDosBoxStart({baseDir, shortBaseDir, entry.path, entry.exe, entry.cmd});
    FUZZ_CHECK(dosBox.file == baseDir + "\\dosbox-0.74\\dosbox.exe", "emulator " + dosBox.file);
    FUZZ_CHECK(dosBox.directory == shortBaseDir + "\\dosbox-0.74", "in " + dosBox.directory);
    const std::string drive = baseDir.substr(0, 1);
    const std::string expected = "-c \"mount " + drive + " " + drive + ":\\\" -c " + drive +
                                 ": -c \"cd " + shortBaseDir + "\\" + entry.path + "\" -c \"" +
                                 entry.exe + " " + entry.cmd + "\" -c exit -fullscreen -noconsole";
    FUZZ_CHECK(dosBox.parameters == expected, "DOSBox's parameters " + dosBox.parameters);
}

void CheckDosBoxArguments(const std::string& hostBaseDir, const std::vector<std::string>& folder,
                          const std::string& exe, const std::string& cmd) {
    const auto arguments = pelldrake::ComposeDosBoxArguments(hostBaseDir, folder, exe, cmd);
    if (hostBaseDir.empty() || hostBaseDir.find('"') != std::string::npos) {
        FUZZ_CHECK(!arguments, "DOSBox arguments for the base " + hostBaseDir);
    }
    if (!arguments) {
        return;
    }
    const std::string all = Joined(*arguments);
    // Commands in pairs with "-c", then the two options; the first mounts the base (or the
    // game's folder below it) in one pair of quotes.
    FUZZ_CHECK(arguments->size() >= 6 && arguments->size() % 2 == 0, all);
    const std::size_t commands = (arguments->size() - 2) / 2;
    for (std::size_t i = 0; i < commands; ++i) {
        FUZZ_CHECK((*arguments)[2 * i] == "-c", all);
        for (const char c : (*arguments)[2 * i + 1]) {
            FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 || c == '\t', "control byte: " + all);
        }
    }
    FUZZ_CHECK(arguments->end()[-2] == "-fullscreen" && arguments->back() == "-noconsole", all);
    const std::string& mount = (*arguments)[1];
    FUZZ_CHECK(mount.rfind("mount C \"", 0) == 0 && mount.back() == '"' &&
                   std::count(mount.begin(), mount.end(), '"') == 2,
               all);
    FUZZ_CHECK((*arguments)[3] == "C:", all);
    // Doubling the percent signs is all that grows: no argument is longer than twice what it
    // was made of.
    std::size_t given = hostBaseDir.size() + exe.size() + cmd.size() + 2;
    for (const std::string& component : folder) {
        given += component.size() + 1;
    }
    for (const std::string& argument : *arguments) {
        FUZZ_CHECK(argument.size() <= 2 * given + 16, "argument of " +
                                                          std::to_string(argument.size()) +
                                                          " bytes from " + std::to_string(given));
    }
}

// A host with the compilation in kBase and its helper programs, and files of the input's making
// below kBase.
pelldrake::InMemoryFiles Host(fuzzing::FuzzInput& input) {
    pelldrake::InMemoryFiles files("/home/player");
    const std::uint8_t helpers = input.Byte();
    if ((helpers & 1) != 0) {
        files.AddFile("/usr/bin/wine", "\177ELF", true);
    }
    if ((helpers & 2) != 0) {
        files.AddFile("/usr/bin/xdg-open", "#!/bin/sh\n", true);
    }
    if ((helpers & 4) != 0) {
        files.AddFile("/usr/bin/dosbox", "\177ELF", true);
    }
    if ((helpers & 8) != 0) {
        files.AddFile(std::string(kBase) + "/dosbox-0.74/dosbox", "\177ELF", true);
    }
    if ((helpers & 16) != 0) {
        files.AddFile("/usr/bin/flatpak", "\177ELF", true);
        files.AddFile("/home/player/.local/share/flatpak/exports/bin/io.github.dosbox-staging",
                      "#!/bin/sh\n", true);
    }
    if ((helpers & 32) != 0) {
        files.AddFile("/snap/bin/dosbox-x", "\177ELF", true);
    }
    const std::size_t count = input.IntegerIn(0, 6);
    static const char* const kHeads[] = {"", "MZ", "\177ELF", "#!"};
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t kind = input.Byte();
        const std::string name = WithoutNul(input.Bytes(32));
        if ((kind & 8) != 0) {
            files.AddFolder(std::string(kBase) + "/" + name);
        } else if ((kind & 16) != 0) {
            files.AddUnreadableFile(std::string(kBase) + "/" + name);
        } else {
            files.AddFile(std::string(kBase) + "/" + name, kHeads[kind & 3] + input.Bytes(8),
                          (kind & 4) != 0);
        }
    }
    return files;
}

void CheckPlan(const pelldrake::HostFiles& files, const pelldrake::GameEntry& entry) {
    const pelldrake::HostStartPlan plan =
        pelldrake::PlanGameStart(files, entry, kBase, "/usr/bin", kUser);
    FUZZ_CHECK(plan.start.has_value() == plan.problem.empty(),
               "a plan with both or neither of a start and a problem: " + plan.problem);
    FUZZ_CHECK(pelldrake::IsValidUtf8(plan.problem), "problem not in UTF-8: " + plan.problem);
    if (plan.start) {
        const pelldrake::HostStart& start = *plan.start;
        FUZZ_CHECK(!start.program.empty() && start.program[0] == '/', "program " + start.program);
        FUZZ_CHECK(!start.directory.empty() && start.directory[0] == '/',
                   "directory " + start.directory);
        FUZZ_CHECK(pelldrake::IsValidUtf8(start.helperFailure),
                   "helper's failure not in UTF-8: " + start.helperFailure);
        for (const std::string& argument : start.arguments) {
            FUZZ_CHECK(!HasNul(argument), "an argument with a NUL byte");
        }
        // A Flatpak is given the compilation read-only and nothing of it writable.
        if (start.program == "/usr/bin/flatpak") {
            FUZZ_CHECK(start.arguments.size() > 4 && start.arguments[0] == "run" &&
                           start.arguments[1] == std::string("--filesystem=") + kBase + ":ro" &&
                           start.arguments[2] == "--filesystem=" + kUser.cache,
                       "flatpak run otherwise: " + start.arguments[1]);
        }
        // A helper (Wine, the opener) is told of when it fails at once, and so is the Snap DOSBox,
        // which its confinement may keep from the compilation; flatpak runs the emulator and
        // fails as the emulator does.
        FUZZ_CHECK(start.helperFailure.empty() ==
                       (start.helperCause.kind == pelldrake::StartProblem::Kind::None),
                   "a helper's failure without its cause for " + start.program);
        FUZZ_CHECK(start.helperFailure.empty() ||
                       (start.program != start.file) ==
                           (start.helperCause.kind != pelldrake::StartProblem::Kind::SnapCannotSee),
                   "a helper's failure for " + start.program + " starting " + start.file);
    }
    const pelldrake::HostStartPlan again =
        pelldrake::PlanGameStart(files, entry, kBase, "/usr/bin", kUser);
    FUZZ_CHECK(again.problem == plan.problem && again.start.has_value() == plan.start.has_value() &&
                   (!plan.start || (again.start->arguments == plan.start->arguments &&
                                    again.start->program == plan.start->program)),
               "two plans of the same start differ");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    // The values as the INI reader gives them: C strings, without a NUL.
    pelldrake::GameEntry entry;
    entry.prog = input.Bool() ? "dosbox" : WithoutNul(input.Bytes(16));
    entry.path = WithoutNul(input.Bytes(48));
    entry.exe = WithoutNul(input.Bytes(48));
    entry.cmd = WithoutNul(input.Bytes(64));
    const std::string baseDir = input.Bytes(32);
    const std::string shortBaseDir = input.Bytes(32);

    std::vector<std::string> words;
    const std::size_t wordCount = input.IntegerIn(0, 5);
    for (std::size_t i = 0; i < wordCount; ++i) {
        words.push_back(input.Bytes(24));
    }
    CheckShellWords(words, entry.cmd);
    CheckWindowsStarts(entry, baseDir, shortBaseDir);
    CheckDosBoxArguments(baseDir, words, entry.exe, entry.cmd);

    const pelldrake::InMemoryFiles files = Host(input);
    CheckPlan(files, entry);
    return 0;
}
