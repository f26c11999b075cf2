/*
 * Chooses the file that starts an imported game, suggests and checks the name it is copied under,
 * and enters it into a new slot. The functions do not call one another: the caller carries the
 * proposal and the folder name into AddedGame. WithGameAdded checks only that a slot is free, so
 * names have to go through CopiedNameRefusal before it. Compilations are passed by const reference
 * and changed only as copies.
 */
#include "studio/model/game_import.h"

#include <algorithm>

#include "core/compilation_check/windows_file_kinds.h"
#include "core/files/windows_names.h"
#include "core/start/dosbox_invocation.h"
#include "core/text/ascii_case.h"
#include "core/text/name_match.h"
#include "core/text/text_encoding.h"

namespace pelldrake::studio {

namespace {

// Only the start of the name counts: Setup2.exe and configure.bat match, mysetup.exe does not.
bool IsSetUp(const std::string& name) {
    const std::string lower = LowerAscii(name);
    for (const char* stem : {"setup", "install", "uninst", "config"}) {
        if (lower.rfind(stem, 0) == 0) {
            return true;
        }
    }
    return false;
}

// The first by name of the files that fit and are (or are not) set-up programs.
std::optional<std::string> FirstFitting(std::vector<GameFile> files, bool setUp,
                                        bool (*fits)(const GameFile& file)) {
    // files is the function's own copy, so sorting leaves the caller's list alone. Names that
    // differ only in case keep the order they were given in.
    std::stable_sort(files.begin(), files.end(), [](const GameFile& a, const GameFile& b) {
        return LowerAscii(a.name) < LowerAscii(b.name);
    });
    for (const GameFile& file : files) {
        // A file Windows cannot open is no game's program, whatever its kind.
        if (IsSetUp(file.name) == setUp && !WindowsNameFaultOf(file.name) && fits(file)) {
            return file.name;
        }
    }
    return std::nullopt;
}

bool TakenRegardlessOfCase(const std::string& name, const std::vector<std::string>& taken) {
    return std::any_of(taken.begin(), taken.end(), [&](const std::string& other) {
        return MatchHostName(name, other) != NameMatch::None;
    });
}

}  // namespace

ProposedGame ProposeGame(const std::vector<GameFile>& files) {
    // A .com or .bat counts as DOS by its extension alone; any other program has to be recognised
    // from its head.
    const auto dos = [](const GameFile& file) {
        return IsWindowsProgramName(file.name) &&
               (LowerExtension(file.name) == ".com" || LowerExtension(file.name) == ".bat" ||
                ClassifyProgram(file.name, file.head) == ProgramFormat::Dos);
    };
    const auto windows = [](const GameFile& file) {
        return LowerExtension(file.name) == ".exe" &&
               ClassifyProgram(file.name, file.head) == ProgramFormat::Windows;
    };
    // A game's own program before any set-up program; a Windows program beside a DOS one is
    // the game's own launcher, and starts it.
    for (const bool setUp : {false, true}) {
        // With GAME.COM and a Windows SETUP.EXE, the first round finds no Windows program but
        // takes GAME.COM; SETUP.EXE would be reached only in the second round.
        if (std::optional<std::string> program = FirstFitting(files, setUp, +windows)) {
            return ProposedGame{false, *program};
        }
        if (std::optional<std::string> program = FirstFitting(files, setUp, +dos)) {
            return ProposedGame{true, *program};
        }
    }
    const auto index = [](const GameFile& file) {
        const std::string lower = LowerAscii(file.name);
        return lower == "index.html" || lower == "index.htm";
    };
    const auto document = [](const GameFile& file) { return IsOpenedOutOfTheBox(file.name); };
    // The + turns both lambdas into plain function pointers, giving the list one element type. An
    // index page is tried before any other document, and names that look like set-up programs are
    // passed over in both rounds.
    for (auto fits : {+index, +document}) {
        if (std::optional<std::string> file = FirstFitting(files, false, fits)) {
            return ProposedGame{false, *file};
        }
    }
    return ProposedGame{};
}

std::string SuggestDosFolderName(const std::string& titleUtf8,
                                 const std::vector<std::string>& taken) {
    static const struct {
        const char* letter;
        const char* written;
    } kWrittenOut[] = {{"\xC3\x84", "AE"}, {"\xC3\x96", "OE"}, {"\xC3\x9C", "UE"},
                       {"\xC3\xA4", "AE"}, {"\xC3\xB6", "OE"}, {"\xC3\xBC", "UE"},
                       {"\xC3\x9F", "SS"}};
    // Has to come before the replacements, since the table lists the umlauts only as single
    // composed characters.
    std::string text = ComposeWindows1252Letters(titleUtf8);
    for (const auto& letter : kWrittenOut) {
        for (std::size_t at; (at = text.find(letter.letter)) != std::string::npos;) {
            // Each letter in the table is two bytes in UTF-8. What replaces it is plain ASCII, so
            // every pass leaves one fewer to find and the loop ends.
            text.replace(at, 2, letter.written);
        }
    }
    std::string stem;
    // Anything else is dropped, including blanks and the bytes of other accented letters.
    for (char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            stem += c;
        } else if (c >= 'a' && c <= 'z') {
            stem += static_cast<char>(c - 'a' + 'A');
        }
    }
    if (stem.empty()) {
        stem = "GAME";
    }
    // The cut comes after the letters are written out: "Größere Spiele" becomes GROESSERESPIELE
    // and then GROESSER.
    stem.resize(std::min<std::size_t>(stem.size(), 8));
    std::string name = stem;
    for (int number = 2; TakenRegardlessOfCase(name, taken); ++number) {
        const std::string suffix = std::to_string(number);
        // The number takes the place of the last characters, so the name stays within 8: GROESSER
        // is followed by GROESSE2, and from 10 on by GROESS10.
        name = stem.substr(0, 8 - suffix.size()) + suffix;
    }
    return name;
}

std::string NameForCompilation(const std::string& hostName) {
    return ComposeWindows1252Letters(hostName);
}

// Returns nothing when the name can be used, otherwise the first reason against it.
std::optional<Message> CopiedNameRefusal(const std::string& name, bool dosName,
                                         const std::vector<std::string>& taken) {
    if (name.empty() || name == "." || name == "..") {
        return Message(TRANSLATABLE("Message", "a name is needed"));
    }
    const Windows1252Text text = Utf8ToWindows1252(name);
    if (text.outside) {
        return Message(TRANSLATABLE("Message", "\"%1\" is not a character of Windows-1252, in "
                                               "which the launcher names its files"),
                       {*text.outside});
    }
    // The Windows and DOS rules are checked on the Windows-1252 bytes, which is why the conversion
    // comes first; the clash check below takes the UTF-8 name.
    if (const std::optional<WindowsNameFault> fault = WindowsNameFaultOf(text.bytes)) {
        return Message(TRANSLATABLE("Message", "Windows does not allow it as a name: it has %1"),
                       {Message(WindowsNameFaultText(*fault))});
    }
    if (dosName && !IsDosName(text.bytes)) {
        return Message(TRANSLATABLE("Message", "DOSBox enters the game's folder by its DOS name: "
                                               "up to eight letters or digits, without blanks"));
    }
    if (TakenRegardlessOfCase(name, taken)) {
        return Message(TRANSLATABLE("Message", "the compilation holds that name already (Windows "
                                               "does not tell names apart by case)"));
    }
    return std::nullopt;
}

std::optional<Compilation> WithGameAdded(const Compilation& compilation, const AddedGame& game) {
    // Checked before a slot is added, so a full compilation yields nothing.
    if (compilation.slotCount >= keys::kMaxSlots) {
        return std::nullopt;
    }
    Compilation added = WithSlotAdded(compilation);
    // Slots count from 1, so the new count is also the new slot's number: the fifth slot of what
    // were four.
    const int slot = added.slotCount;
    added = WithSlotValue(added, slot, SlotField::kTitle, game.title);
    added = WithSlotValue(added, slot, SlotField::kProg,
                          ProgOfKind(game.proposed.dosBox ? SlotKind::kDosBox : SlotKind::kDirect));
    added = WithSlotValue(added, slot, SlotField::kPath, game.folder);
    added = WithSlotValue(added, slot, SlotField::kExe, game.proposed.program);
    // Emptied explicitly, so the slot has no command whatever WithSlotAdded put there.
    added = WithSlotValue(added, slot, SlotField::kCmd, std::string());
    return added;
}

// Puts a backslash between components and none at either end; an empty list gives an empty path.
std::string WindowsFolderPath(const std::vector<std::string>& components) {
    std::string path;
    for (const std::string& component : components) {
        path += (path.empty() ? "" : "\\") + component;
    }
    return path;
}

}  // namespace pelldrake::studio
