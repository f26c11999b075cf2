/*
 * Foretells what a click on a slot's Start button or on the manual button would do, and reports
 * what would go wrong. CheckSlotStart sends a slot down one of two chains, direct or DOSBox, by
 * what its Prog value seems to mean. Within a chain a step runs only if the steps it depends on
 * found nothing, so one mistake does not bring a string of follow-up findings. Paths come from the
 * functions that compose start commands and are looked up through HostFiles. CheckDosBoxFolder
 * takes the DOSBox slots together, so that a missing emulator is reported once.
 */
#include "core/compilation_check/check_starts.h"

#include <algorithm>

#include "core/text/ascii_case.h"
#include "core/compilation_check/windows_file_kinds.h"
#include "core/start/dosbox_invocation.h"
#include "core/files/host_path.h"
#include "core/ini/launcher_keys.h"
#include "core/start/start_command.h"

namespace pelldrake {

namespace {

// The longest command line DOS hands a program.
constexpr std::size_t kDosCommandLine = 127;

// Commands of DOSBox's own shell, and the programs on its drive Z:, which need no file in the
// game's folder.
const char* const kDosBoxCommands[] = {
    "attrib",   "call",  "cd",    "chdir",   "choice", "cls",   "copy",  "date",   "del",
    "delete",   "dir",   "echo",  "erase",   "exit",   "goto",  "help",  "if",     "lh",
    "loadhigh", "md",    "mkdir", "path",    "pause",  "rd",    "rem",   "ren",    "rename",
    "rmdir",    "set",   "shift", "subst",   "time",   "type",  "ver",   "boot",   "config",
    "imgmount", "intro", "keyb",  "loadfix", "mem",    "mixer", "mount", "rescan",
};

// A path below the compilation's folder, as a message names it: the INI's names, one backslash
// between them.
std::string Relative(const std::string& folder, const std::string& name = std::string()) {
    // Both parts are split and joined again, so a stray separator does not reach the message:
    // "Sterne\" and "GAME.EXE" give "Sterne\GAME.EXE". With the default name the folder alone is
    // shown.
    std::vector<std::string> components = SplitWindowsPath(folder);
    const std::vector<std::string> more = SplitWindowsPath(name);
    components.insert(components.end(), more.begin(), more.end());
    std::string path;
    for (const std::string& component : components) {
        path += (path.empty() ? "" : "\\") + component;
    }
    // Already quoted and in UTF-8, so callers put it into a message as it is. It is for display
    // and not a path to look up.
    return Quoted(path);
}

// A folder below the base directory, composed as the launcher composes a start's directory.
std::string FolderPath(const std::string& baseDir, const std::string& folder) {
    // Only the directory of the composed start is used, so the program and the last argument stay
    // empty.
    return ComposeDirectStart(folder, "", baseDir, "").directory;
}

bool IsDosBoxCommand(const std::string& word) {
    std::string name = LowerAscii(word);
    const std::string extension = LowerExtension(name);
    // Only .com and .exe are taken off: "MOUNT.COM" becomes "mount" and is found, while
    // "mount.bat" keeps its extension and counts as a file of the game. New names in the table
    // have to be in lower case and without an extension, or they never match.
    if (extension == ".com" || extension == ".exe") {
        name.resize(name.size() - extension.size());
    }
    return std::find(std::begin(kDosBoxCommands), std::end(kDosBoxCommands), name) !=
           std::end(kDosBoxCommands);
}

// What Windows opens the file with; nothing to say for programs and what it opens out of the box.
std::vector<Finding> CheckOpenedKind(const std::string& key, const std::string& name,
                                     const std::string& relative) {
    // This goes by the name alone. For a slot's program the content has been looked at before, in
    // CheckProgramFormat.
    if (IsWindowsProgramName(name) || IsOpenedOutOfTheBox(name)) {
        return {};
    }
    const std::string extension = LowerExtension(name);
    // A name without an extension needs its own text, because the other one quotes the extension
    // and would show empty quotes.
    const Message what =
        extension.empty()
            ? Message(TRANSLATABLE("Message",
                                   "%1 has no extension, so Windows does not know what to open "
                                   "it with: a player without one is asked which program to use."),
                      {relative})
            : Message(TRANSLATABLE("Message",
                                   "Not every Windows has a program for \"%1\" files, as for %2: "
                                   "a player without one is asked which program to use."),
                      {extension, relative});
    // A warning and not an error, as the outcome depends on the programs the player has installed.
    return {{Severity::Warning, key,
             Message(what).Then(TRANSLATABLE("Message",
                                             "Use a program or a common kind of document (a web "
                                             "page, a text, a picture)."))}};
}

// The buttons that have the shell open a file: a slot's Start button, and the manual button.
enum class Button { Start, Manual };

// A file the shell is to open for a button, by the kind of entry it names.
std::vector<Finding> CheckFileToOpen(const std::string& key, EntryKind kind,
                                     const std::string& relative, Button button) {
    // The button changes only the wording: both have the shell open the path, so the same kinds of
    // entry go wrong for both.
    const bool start = button == Button::Start;
    // At most one finding comes back. An empty result means that the path is a file, and callers
    // take it as leave to look further.
    switch (kind) {
        case EntryKind::Missing:
            return {{Severity::Error, key,
                     start ? Message(TRANSLATABLE("Message", "%1 does not exist: Start fails "
                                                             "(Windows shows an error)."),
                                     {relative})
                                 .Then(TRANSLATABLE("Message",
                                                    "Add the game there or correct the name."))
                           : Message(TRANSLATABLE("Message",
                                                  "%1 does not exist: the manual button fails "
                                                  "(Windows shows an error)."),
                                     {relative})
                                 .Then(TRANSLATABLE("Message",
                                                    "Add the manual there or correct the "
                                                    "name."))}};
        case EntryKind::Folder:
            return {{Severity::Error, key,
                     start ? Message(TRANSLATABLE("Message", "%1 is a folder: Start opens it in "
                                                             "Explorer instead of the game."),
                                     {relative})
                           : Message(TRANSLATABLE("Message",
                                                  "%1 is a folder: the manual button opens it in "
                                                  "Explorer instead of the manual."),
                                     {relative})}};
        case EntryKind::File:
            break;
    }
    return {};
}

// Judges a program by its content, since the extension alone does not tell a Windows program from
// a DOS one. It expects the file to exist, which CheckDirectStart has made sure of, and gives at
// most one error.
std::vector<Finding> CheckProgramFormat(int slot, const std::string& exe,
                                        const std::string& relative, const std::string& file,
                                        const HostFiles& files) {
    const std::string extension = LowerExtension(exe);
    // Other names, such as a batch file or a document, get no finding here and go on to
    // CheckOpenedKind.
    if (extension != ".exe" && extension != ".com") {
        return {};
    }
    const std::string key = keys::SlotKey(slot, "Exe");
    // Reads no more than the head, as a game's program can be large. A failed read counts as an
    // empty head and is classified like one.
    const std::string head = files.Read(file, kProgramHeadBytes).value_or("");
    switch (ClassifyProgram(exe, head)) {
        case ProgramFormat::Windows:
            return {};
        case ProgramFormat::Dos:
            // The remedy is a change of Prog, not of Exe. With dosbox there, the slot goes through
            // CheckDosBoxStart at the next check.
            return {{Severity::Error, key,
                     Message(TRANSLATABLE("Message", "%1 is a DOS program, which 64-bit Windows "
                                                     "cannot run: Start fails for most players."),
                             {relative})
                         .Then(TRANSLATABLE("Message", "Start it in DOSBox: %1=dosbox."),
                               {keys::SlotKey(slot, "Prog")})}};
        case ProgramFormat::Windows16:
            return {{Severity::Error, key,
                     Message(TRANSLATABLE("Message",
                                          "%1 is a 16-bit Windows program, which 64-bit Windows "
                                          "cannot run: Start fails for most players."),
                             {relative})}};
        case ProgramFormat::NotAProgram:
            return {{Severity::Error, key,
                     Message(TRANSLATABLE("Message", "%1 is no program (it lacks a program's "
                                                     "header): Windows refuses to start it."),
                             {relative})}};
    }
    return {};
}

// Used only to word the failure of a game folder; the choice between the two chains is made in
// CheckSlotStart.
enum class StartKind { Direct, DosBox };

// What the player meets where a start finds no game folder: the shell refuses a direct start
// with its own error, while DOSBox starts, fails to enter the folder and closes again.
Message FailedStart(StartKind kind) {
    // A clause without a full stop, because CheckFolder sets it into its own sentence as %2.
    return kind == StartKind::Direct
               ? Message(TRANSLATABLE("Message", "Start fails (Windows shows an error)"))
               : Message(TRANSLATABLE("Message", "Start opens DOSBox, which cannot enter the "
                                                 "folder and closes again at once"));
}

// The first file lookup of both chains. An empty result means that Path names a folder and lets
// the caller go on to the checks that need one. kind affects only the wording.
std::vector<Finding> CheckFolder(int slot, const std::string& path, const HostFiles& files,
                                 const std::string& baseDir, StartKind kind) {
    const std::string key = keys::SlotKey(slot, "Path");
    // The lookup uses the composed path, while the messages name the folder as the INI file gives
    // it, without the base directory.
    switch (files.Kind(FolderPath(baseDir, path))) {
        case EntryKind::Folder:
            return {};
        case EntryKind::File:
            return {{Severity::Error, key,
                     Message(TRANSLATABLE("Message", "%1 is a file, not the game's folder: %2."),
                             {Relative(path), FailedStart(kind)})}};
        case EntryKind::Missing:
            break;
    }
    return {{Severity::Error, key,
             Message(TRANSLATABLE("Message", "The game's folder %1 does not exist: %2."),
                     {Relative(path), FailedStart(kind)})
                 .Then(TRANSLATABLE("Message",
                                    "Correct the folder's name or add the folder."))}};
}

std::vector<Finding> CheckDirectStart(int slot, const GameEntry& entry,
                                      const HostFiles& files, const std::string& baseDir) {
    // Each step hands back its finding at once. With the folder missing, the program in it is
    // missing too, and a second error would only repeat the first.
    std::vector<Finding> findings =
        CheckFolder(slot, entry.path, files, baseDir, StartKind::Direct);
    if (!findings.empty()) {
        return findings;
    }
    const std::string key = keys::SlotKey(slot, "Exe");
    // Tested before the file is looked up, so that an empty value gets its own text and not the
    // one for a missing file or a folder.
    if (entry.exe.empty()) {
        return {{Severity::Error, key,
                 Message(TRANSLATABLE("Message", "The value is empty: Start opens the game's "
                                                 "folder in Explorer instead of starting the "
                                                 "game."))
                     .Then(TRANSLATABLE("Message", "Name the program."))}};
    }
    // The path to look up; relative, below, is the same place in the form for messages. Both have
    // to be made from the same Path and Exe, or a finding names another file than the one tested.
    const std::string file = ComposeDirectStart(entry.path, entry.exe, baseDir, "").file;
    const std::string relative = Relative(entry.path, entry.exe);
    findings = CheckFileToOpen(key, files.Kind(file), relative, Button::Start);
    if (!findings.empty()) {
        return findings;
    }
    findings = CheckProgramFormat(slot, entry.exe, relative, file, files);
    // Comes last because it needs the steps before it: the file exists, and its content gives no
    // ground for an error. An Exe of "INFO.XYZ" gets nothing from CheckProgramFormat and is judged
    // here by its extension.
    if (findings.empty()) {
        findings = CheckOpenedKind(key, entry.exe, relative);
    }
    return findings;
}

// Characters that change the emulator's command line on Windows, where the values are put
// into it as they are.
std::vector<Finding> CheckDosBoxCharacters(int slot, const GameEntry& entry) {
    // Looks at the values alone, so the caller runs it whatever the state of the folder. A value
    // that holds both characters gives two errors, and each error stands under the key of the
    // value concerned.
    std::vector<Finding> findings;
    // Pairs the suffix of each key with a pointer to its value, so that no text is copied. The
    // pointers stay good because entry outlives this call.
    const std::pair<const char*, const std::string*> values[] = {
        {"Path", &entry.path}, {"Exe", &entry.exe}, {"Cmd", &entry.cmd}};
    for (const auto& [suffix, value] : values) {
        const std::string key = keys::SlotKey(slot, suffix);
        if (value->find('"') != std::string::npos) {
            findings.push_back({Severity::Error, key,
                                Message(TRANSLATABLE("Message",
                                                     "The value holds a double quote, which ends "
                                                     "the quoted command the launcher hands "
                                                     "DOSBox on Windows: DOSBox gets a broken "
                                                     "command line."))
                                    .Then(TRANSLATABLE("Message", "Remove the quote."))});
        }
        // One percent sign is enough, paired or not: a Cmd of "-s 50%" is reported.
        if (value->find('%') != std::string::npos) {
            findings.push_back({Severity::Error, key,
                                Message(TRANSLATABLE("Message",
                                                     "The value holds \"%\": on Windows DOSBox "
                                                     "reads %...% in its commands as a variable "
                                                     "and replaces it, so the game gets another "
                                                     "command."))
                                    .Then(TRANSLATABLE("Message", "Avoid the percent sign."))});
        }
    }
    return findings;
}

std::vector<Finding> CheckDosFolderNames(int slot, const std::string& path) {
    // The names are gathered first, so that a path with several unfit folders gives one finding
    // that lists them all.
    std::vector<std::string> longNames;
    for (const std::string& component : SplitWindowsPath(path)) {
        // Every folder on the path is judged, not just the last. "." and ".." are passed over
        // because cd takes them although they are no ordinary names. From "GAMES\My Old Game" only
        // "My Old Game" is gathered.
        if (component != "." && component != ".." && !IsDosName(component)) {
            longNames.push_back(Quoted(component));
        }
    }
    if (longNames.empty()) {
        return {};
    }
    return {{Severity::Error, keys::SlotKey(slot, "Path"),
             Message(longNames.size() == 1
                         ? TRANSLATABLE("Message",
                                        "%1 is not a DOS name (up to eight letters or digits "
                                        "without blanks, and an extension of up to three): on "
                                        "Windows the launcher hands the folder to DOSBox's cd as "
                                        "it is, cd fails, and the game never starts.")
                         : TRANSLATABLE("Message",
                                        "%1 are not DOS names (up to eight letters or digits "
                                        "without blanks, and an extension of up to three): on "
                                        "Windows the launcher hands the folder to DOSBox's cd as "
                                        "it is, cd fails, and the game never starts."),
                     {MessageValue::List(longNames)})
                 .Then(TRANSLATABLE("Message", "Rename the folder to a DOS name."))}};
}

// Works out what DOS would look for in the game's folder and whether such a file is there. The
// tests run from the plainest mistake to the last: empty, left to DOSBox, wrong kind, unfit name,
// not found. It expects a folder that exists and has DOS names, which CheckDosBoxStart has seen
// to.
std::vector<Finding> CheckDosProgram(int slot, const GameEntry& entry,
                                     const HostFiles& files, const std::string& baseDir) {
    const std::string key = keys::SlotKey(slot, "Exe");
    if (entry.exe.empty()) {
        return {{Severity::Error, key,
                 Message(TRANSLATABLE("Message",
                                      "The value is empty: DOSBox has no game to run and ends at "
                                      "once."))
                     .Then(TRANSLATABLE("Message", "Name the game's program."))}};
    }
    // Only a plain program name is DOSBox's to look for in the game's folder: a path or one of
    // its own commands is left to it.
    const std::string program = entry.exe.substr(0, entry.exe.find(' '));
    // Exe may carry parameters, so program ends at the first blank: "GAME.EXE -x" gives
    // "GAME.EXE", and without a blank the whole value is taken. "SUB\GAME.EXE", "C:GAME" and
    // "mount c ." are not looked up and get no finding here.
    if (program.find_first_of("\\/:") != std::string::npos || IsDosBoxCommand(program)) {
        return {};
    }
    const std::string extension = LowerExtension(program);
    // A missing extension is allowed, as DOS fills it in. This comes before the test of the name,
    // so "README.HTML" is reported for its kind and not for the length of its extension.
    if (!extension.empty() && extension != ".com" && extension != ".exe" && extension != ".bat") {
        return {{Severity::Error, key,
                 Message(TRANSLATABLE("Message",
                                      "%1 is no program DOSBox can run: DOS runs only .COM, .EXE "
                                      "and .BAT files, and the game never starts."),
                         {Quoted(program)})}};
    }
    if (!IsDosName(program)) {
        return {{Severity::Error, key,
                 Message(TRANSLATABLE("Message",
                                      "%1 is not a DOS name (up to eight letters or digits, and "
                                      "an extension of up to three): DOSBox does not find the "
                                      "program, and the game never starts."),
                         {Quoted(program)})
                     .Then(TRANSLATABLE("Message", "Rename it to a DOS name."))}};
    }
    // DOS tries the three kinds of program, in this order, for a name without an extension.
    std::vector<std::string> candidates;
    // "GAME" gives "GAME.COM", "GAME.EXE" and "GAME.BAT", while "GAME.EXE" stands for itself
    // alone. The list thus holds three names or one, and the choice of the final message rests on
    // that.
    if (extension.empty()) {
        for (const char* kind : {".COM", ".EXE", ".BAT"}) {
            candidates.push_back(program + kind);
        }
    } else {
        candidates.push_back(program);
    }
    // Only a file counts, not a folder that happens to be called GAME.EXE. One hit is enough, so
    // the order of the candidates shows only in the message for none found.
    for (const std::string& candidate : candidates) {
        if (files.Kind(ComposeDirectStart(entry.path, candidate, baseDir, "").file) ==
            EntryKind::File) {
            return {};
        }
    }
    std::vector<std::string> names;
    for (const std::string& candidate : candidates) {
        names.push_back(Quoted(candidate));
    }
    // There is always at least one candidate, so front is valid. A name without an extension gets
    // the text that lists all three.
    return {{Severity::Error, key,
             candidates.size() == 1
                 ? Message(TRANSLATABLE("Message",
                                        "%1 is not in the folder %2: DOSBox finds nothing to run, "
                                        "and the game never starts."),
                           {names.front(), Relative(entry.path)})
                 : Message(TRANSLATABLE("Message",
                                        "None of %1 is in the folder %2: DOSBox finds nothing to "
                                        "run, and the game never starts."),
                           {MessageValue::List(names), Relative(entry.path)})}};
}

std::vector<Finding> CheckDosCommandLength(int slot, const GameEntry& entry) {
    // Measures the command with the one blank between its parts. "GAME.EXE" has 8 characters, so a
    // Cmd of 118 makes 127 and passes, while one of 119 makes 128 and is reported. The blank
    // counts even where Cmd is empty.
    const std::string command = entry.exe + ' ' + entry.cmd;
    if (command.size() <= kDosCommandLine) {
        return {};
    }
    // The finding stands at the value that can be shortened: without a Cmd the length comes from
    // Exe alone.
    return {{Severity::Error, keys::SlotKey(slot, entry.cmd.empty() ? "Exe" : "Cmd"),
             Message(TRANSLATABLE("Message",
                                  "The command DOSBox runs (Exe, a blank and Cmd) is %1 "
                                  "characters long, and DOS takes at most %2: the game gets its "
                                  "parameters cut."),
                     {std::to_string(command.size()), std::to_string(kDosCommandLine)})
                 .Then(TRANSLATABLE("Message", "Shorten them."))}};
}

// Asks three separate questions: do characters break the command line, can DOSBox reach and find
// the game, and is the command too long. Only the second is a chain of steps, so a slot can get
// findings from all three at once.
std::vector<Finding> CheckDosBoxStart(int slot, const GameEntry& entry,
                                      const HostFiles& files, const std::string& baseDir) {
    std::vector<Finding> findings = CheckDosBoxCharacters(slot, entry);
    std::vector<Finding> folder = CheckFolder(slot, entry.path, files, baseDir, StartKind::DosBox);
    // The names are judged only once the folder is there, and the program only once cd can enter
    // the folder. A wrong path has to be corrected first, and its names and contents may then be
    // different ones.
    if (folder.empty()) {
        folder = CheckDosFolderNames(slot, entry.path);
        if (folder.empty()) {
            folder = CheckDosProgram(slot, entry, files, baseDir);
        }
    }
    // By now folder holds the findings of the one step that failed, or none. They go between those
    // about characters and the one about length.
    AppendFindings(findings, folder);
    AppendFindings(findings, CheckDosCommandLength(slot, entry));
    return findings;
}

}  // namespace

bool MeantForDosBox(const std::string& prog) {
    // Looser than IsDosBoxStart: case does not matter, and other text may surround the word.
    // "DOSBox" and "tools\dosbox.exe" both count, while an empty value or "dos" does not.
    return LowerAscii(prog).find("dosbox") != std::string::npos;
}

std::vector<Finding> CheckSlotStart(int slot, const SlotValues& values,
                                    const HostFiles& files, const std::string& baseDir) {
    std::vector<Finding> findings;
    // A missing title does not end the check, as the button below the empty frame can still be
    // clicked.
    if (values.title.empty()) {
        findings.push_back({Severity::Error, keys::SlotKey(slot, "Name"),
                            Message(TRANSLATABLE("Message",
                                                 "The slot has no title: the player sees an "
                                                 "empty frame above its Start button."))
                                .Then(TRANSLATABLE("Message", "Give the game's title."))});
    }
    const GameEntry& entry = values.entry;
    // An empty Prog, or one without the word, is taken as a direct start, and nothing is reported
    // about Prog itself.
    if (!MeantForDosBox(entry.prog)) {
        AppendFindings(findings, CheckDirectStart(slot, entry, files, baseDir));
        return findings;
    }
    // Only a near miss such as "DOSBox" gets this error. The DOSBox checks still follow it, so
    // what else would stop the game after Prog is corrected shows in the same report.
    if (!IsDosBoxStart(entry.prog)) {
        findings.push_back(
            {Severity::Error, keys::SlotKey(slot, "Prog"),
             Message(TRANSLATABLE("Message",
                                  "Prog is %1, and only \"dosbox\" exactly, in small letters, "
                                  "starts a game in DOSBox: the launcher starts %2 directly, not "
                                  "in DOSBox."),
                     {Quoted(entry.prog), Relative(entry.path, entry.exe)})
                 .Then(TRANSLATABLE("Message", "Write %1=dosbox."), {keys::SlotKey(slot, "Prog")})});
    }
    // Checked as the DOSBox start it is meant to be.
    AppendFindings(findings, CheckDosBoxStart(slot, entry, files, baseDir));
    return findings;
}

std::vector<Finding> CheckDosBoxFolder(const std::vector<int>& dosBoxSlots,
                                       const HostFiles& files, const std::string& baseDir) {
    // Where no slot uses DOSBox, neither the emulator nor its licence is needed, and their absence
    // is no finding.
    if (dosBoxSlots.empty()) {
        return {};
    }
    std::vector<Finding> findings;
    // Only the file of the composed start is looked at, so baseDir fills the first two fields and
    // the others stay empty. A folder under the program's name counts as missing too.
    if (files.Kind(ComposeDosBoxStart(DosBoxStart{baseDir, baseDir, "", "", ""}).file) !=
        EntryKind::File) {
        // This finding stands at a file and not at an INI key, so its place is a path relative to
        // the compilation. Slots 1 and 3 share one warning, which names them as "slots 1 and 3".
        findings.push_back(
            {Severity::Warning, std::string(kDosBoxFolder) + "/dosbox.exe",
             Message(dosBoxSlots.size() == 1
                         ? TRANSLATABLE("Message", "DOSBox for Windows is missing: on Windows the "
                                                   "Start button of slot %1 does nothing.")
                         : TRANSLATABLE("Message", "DOSBox for Windows is missing: on Windows the "
                                                   "Start buttons of slots %1 do nothing."),
                     {NumberList(dosBoxSlots)})
                 .Then(TRANSLATABLE("Message",
                                    "Put DOSBox 0.74 (dosbox.exe and its files) into the folder "
                                    "%1."),
                       {kDosBoxFolder})});
    }
    // Tested whatever the result above: without the DOSBox folder both warnings appear.
    if (files.Kind(ComposeDirectStart(kDosBoxFolder, "DosBoxEULA.txt", baseDir, "").file) !=
        EntryKind::File) {
        findings.push_back(
            {Severity::Warning, std::string(kDosBoxFolder) + "/DosBoxEULA.txt",
             Message(TRANSLATABLE("Message",
                                  "DOSBox's licence is missing, and the launcher's About box "
                                  "sends players to DosBoxEULA.txt in the DOSBox folder."))
                 .Then(TRANSLATABLE("Message", "Put the licence DOSBox comes with (the GNU GPL) "
                                               "there under that name."))});
    }
    return findings;
}

std::vector<Finding> CheckManual(const std::string& manual, const HostFiles& files,
                                 const std::string& baseDir) {
    const std::string key = keys::kGameManual;
    if (manual.empty()) {
        // An empty value is an error either way. The folder only decides what the player meets, an
        // Explorer window or an error from Windows.
        const bool folder =
            files.Kind(ComposeManualStart("", baseDir).directory) == EntryKind::Folder;
        return {{Severity::Error, key,
                 Message(folder ? TRANSLATABLE("Message",
                                               "The value is empty: the manual button opens the "
                                               "Manuals folder instead of a manual.")
                                : TRANSLATABLE("Message",
                                               "The value is empty, and there is no Manuals "
                                               "folder: the manual button fails (Windows shows an "
                                               "error)."))
                     .Then(TRANSLATABLE("Message", "Name the manual's file."))}};
    }
    // The message names the manual together with its folder, although the INI value holds only the
    // part below it.
    const std::string relative = Relative(kManualsFolder, manual);
    const std::vector<Finding> findings =
        CheckFileToOpen(key, files.Kind(ComposeManualStart(manual, baseDir).file), relative,
                        Button::Manual);
    // Only a manual that exists is judged by its extension. Its content is not examined, unlike
    // that of a slot's program, so CheckProgramFormat has no part here.
    return findings.empty() ? CheckOpenedKind(key, manual, relative) : findings;
}

}  // namespace pelldrake
