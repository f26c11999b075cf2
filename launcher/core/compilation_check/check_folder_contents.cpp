/*
 * Finds names Windows cannot open, in the game folders and in the manual's path, and folders of
 * the compilation that no given slot, the manual or DOSBox uses. The first are errors, the second
 * warnings that state a size. Both checks send a visitor through the same bounded walk, and its
 * answer decides whether a folder is entered. What is used is worked out from the text of the INI
 * values alone: each path is reduced to the first folder it names below the compilation's, and the
 * folders that exist are matched against those names. HostFiles is asked only for names, kinds and
 * sizes.
 */
#include "core/compilation_check/check_folder_contents.h"

#include <cstdio>
#include <functional>
#include <optional>

#include "core/compilation_check/check_starts.h"
#include "core/files/host_path.h"
#include "core/files/windows_names.h"
#include "core/ini/launcher_keys.h"
#include "core/start/start_command.h"
#include "core/text/name_match.h"

namespace pelldrake {

namespace {

// How many entries a walk of one folder looks at, at most: a link that leads back up would
// otherwise make it endless.
constexpr int kMostEntriesWalked = 20000;
// The walked folder's own entries are level 1. A folder met at level 32 is still visited, but not
// opened, which also bounds the recursion below.
constexpr int kDeepestWalk = 32;

// How many names a finding lists before it says how many more there are.
constexpr std::size_t kNamesListed = 5;

// What a walk meets: the entry's path below the walked folder ('\\' between the names), its
// name, and its path on the host. Its answer says whether the walk goes into a folder.
using Visit = std::function<bool(const std::string& below, const std::string& name,
                                 const std::string& hostPath, EntryKind kind)>;

// Walks folder and everything below it, each entry once, as far as kMostEntriesWalked and
// kDeepestWalk allow; whether it saw everything.
bool Walk(const HostFiles& files, const std::string& folder, const Visit& visit) {
    // One budget for the whole tree, captured by reference, so that many small folders use it up
    // as surely as one large one. Exactly 20000 entries still count as seen in full; the next one
    // ends the walk, because once the budget is below zero each outer loop stops at its next name
    // too.
    int budget = kMostEntriesWalked;
    const std::function<bool(const std::string&, const std::string&, int)> walk =
        [&](const std::string& hostFolder, const std::string& below, int depth) {
            bool whole = true;
            for (const std::string& name : files.List(hostFolder)) {
                if (--budget < 0) {
                    return false;
                }
                const std::string hostPath = JoinHostPath(hostFolder, name);
                const std::string path = below.empty() ? name : below + "\\" + name;
                const EntryKind kind = files.Kind(hostPath);
                if (visit(path, name, hostPath, kind) && kind == EntryKind::Folder) {
                    // The recursive call stands before "whole" on purpose: with "whole" first, one
                    // folder cut short would keep its later siblings from being walked, and their
                    // sizes and names would be missing. A folder at the depth limit makes the
                    // result false even if it is empty, since nobody looked into it.
                    whole = depth + 1 < kDeepestWalk && walk(hostPath, path, depth + 1) && whole;
                }
            }
            return whole;
        };
    return walk(folder, std::string(), 0);
}

// Quotes the first names and hands on the number of the rest: of seven names, five are listed and
// 2 is passed as the count left out.
MessageValue ListedNames(const std::vector<std::string>& names) {
    std::vector<std::string> listed;
    for (std::size_t i = 0; i < names.size() && i < kNamesListed; ++i) {
        listed.push_back(Quoted(names[i]));
    }
    return MessageValue::List(listed, names.size() - listed.size());
}

const char* const kWindowsNameRule = TRANSLATABLE(
    "Message",
    "Windows gives no file or folder the name of a device (CON, PRN, AUX, NUL, COM1 to COM9, "
    "LPT1 to LPT9, with or without an extension), a name with one of < > : \" / \\ | ? *, or "
    "one that ends in a dot or a blank.");

// The components of path (composed the Windows way) with "." and ".." taken away as the text
// says; none where the path leads out of the folder it starts in.
std::optional<std::vector<std::string>> Normalised(const std::string& path) {
    std::vector<std::string> components;
    for (const std::string& component : SplitWindowsPath(path)) {
        if (component == "..") {
            // A ".." with nothing left to take away would climb above the start. The path is given
            // up there even if it comes back later: "A\..\..\B" has no result, while "A\..\B"
            // gives "B".
            if (components.empty()) {
                return std::nullopt;
            }
            components.pop_back();
        } else if (component != ".") {
            components.push_back(component);
        }
    }
    return components;
}

// The entry of the compilation's folder that path, below it and composed the Windows way, starts
// with; "" where it names the folder itself or leads out of it.
std::string FirstComponent(const std::string& path) {
    // "KROETE\..\ENGINE\RUN.EXE" gives "ENGINE". The empty result stands for no entry at all, so
    // callers have to skip it when they compare names.
    const std::optional<std::vector<std::string>> components = Normalised(path);
    return components && !components->empty() ? components->front() : std::string();
}

}  // namespace

std::vector<Finding> CheckWindowsNames(const LauncherValues& values, const std::vector<int>& slots,
                                       const HostFiles& files, const std::string& baseDir) {
    std::vector<Finding> findings;
    for (const int slot : slots) {
        // Slots are numbered from 1 and stored from 0, so a slot number below 1 must not get here.
        const GameEntry& entry = values.slots[slot - 1].entry;
        const std::string folder = ComposeDirectStart(entry.path, "", baseDir, "").directory;
        if (files.Kind(folder) != EntryKind::Folder) {
            continue;  // said by the slot's own findings
        }
        std::vector<std::string> faulty;
        // The result of the walk is not needed here: a faulty name is worth reporting even where
        // the walk was cut short.
        Walk(files, folder,
             [&](const std::string& below, const std::string& name, const std::string&, EntryKind) {
                 // Only the topmost faulty name of a branch is noted, with its path below the
                 // game's folder, so a faulty folder full of faulty files makes one entry in the
                 // list.
                 if (WindowsNameFaultOf(name)) {
                     faulty.push_back(below);
                     return false;  // what it holds is lost with it
                 }
                 return true;
             });
        if (faulty.empty()) {
            continue;
        }
        const bool one = faulty.size() == 1;
        findings.push_back(
            {Severity::Error, keys::SlotKey(slot, "Path"),
             Message(one ? TRANSLATABLE("Message",
                                        "%1 in the game's folder %2 has a name that Windows "
                                        "cannot open: a player on Windows cannot copy or unpack "
                                        "it, and the game misses it.")
                         : TRANSLATABLE("Message",
                                        "%1 in the game's folder %2 have names that Windows "
                                        "cannot open: a player on Windows cannot copy or unpack "
                                        "them, and the game misses them."),
                     {ListedNames(faulty), Quoted(entry.path)})
                 .Then(kWindowsNameRule)
                 .Then(one ? TRANSLATABLE("Message", "Rename it.")
                           : TRANSLATABLE("Message", "Rename them."))});
    }
    std::vector<std::string> manualNames;
    // The manual is judged by the text of its path, not by what lies on the disc, so this finding
    // comes whether or not the file exists. Each faulty part is listed by itself, a folder as well
    // as the file.
    for (const std::string& component : SplitWindowsPath(values.manual)) {
        if (WindowsNameFaultOf(component)) {
            manualNames.push_back(component);
        }
    }
    if (!manualNames.empty()) {
        findings.push_back({Severity::Error, keys::kGameManual,
                            Message(TRANSLATABLE("Message",
                                                 "%1 cannot name a file or folder on Windows, so "
                                                 "the manual button fails there."),
                                    {ListedNames(manualNames)})
                                .Then(kWindowsNameRule)
                                .Then(TRANSLATABLE("Message", "Rename the manual."))});
    }
    return findings;
}

std::vector<Finding> CheckUnusedFolders(const LauncherValues& values, const std::vector<int>& slots,
                                        const HostFiles& files, const std::string& baseDir) {
    // The manual is named relative to its own folder and may lead out of it: "..\Docs\a.html"
    // makes "Docs" used, besides the manuals' folder itself.
    std::vector<std::string> used = {
        kManualsFolder, kDosBoxFolder,
        FirstComponent(std::string(kManualsFolder) + "\\" + values.manual)};
    for (const int slot : slots) {
        const GameEntry& entry = values.slots[slot - 1].entry;
        // The folder the game starts in, and the one its program lies in; a DOS command's
        // parameters say nothing about where it lies.
        const std::string program =
            MeantForDosBox(entry.prog) ? entry.exe.substr(0, entry.exe.find(' ')) : entry.exe;
        used.push_back(FirstComponent(entry.path));
        // The program can lie outside the folder the game starts in: with the path "GAME" and the
        // program "..\ENGINE\RUN.EXE", both "GAME" and "ENGINE" are used. Without this line
        // "ENGINE" would be reported as a folder to remove.
        used.push_back(FirstComponent(entry.path + "\\" + program));
    }
    const auto isUsed = [&](const std::string& hostName) {
        for (const std::string& name : used) {
            // Empty names come from paths that lead out of the compilation or name its folder
            // itself; they say nothing about any entry. Any kind of match counts as use, so a
            // doubtful one keeps the warning away.
            if (!name.empty() && MatchHostName(name, hostName) != NameMatch::None) {
                return true;
            }
        }
        return false;
    };

    std::vector<Finding> findings;
    // An empty baseDir means the current folder, which needs a name before it can be listed or
    // joined with others.
    const std::string root = baseDir.empty() ? "." : baseDir;
    for (const std::string& name : files.List(root)) {
        const std::string folder = JoinHostPath(root, name);
        if (files.Kind(folder) != EntryKind::Folder || isUsed(name)) {
            continue;
        }
        std::uint64_t bytes = 0;
        // Counts folders as well as files, so a folder that holds nothing but an empty folder is
        // not called empty but gets the size "0 bytes".
        int entries = 0;
        const bool whole = Walk(files, folder,
                                [&](const std::string&, const std::string&,
                                    const std::string& hostPath, EntryKind kind) {
                                    ++entries;
                                    if (kind == EntryKind::File) {
                                        // A file whose size cannot be had adds nothing.
                                        bytes += files.Size(hostPath).value_or(0);
                                    }
                                    return true;
                                });
        // "At least" is said where the walk was cut short, as the sum then covers only the files
        // it reached.
        const Message unused =
            entries == 0 ? Message(TRANSLATABLE("Message",
                                                "The folder %1 (empty) is used by no game, the "
                                                "manual or DOSBox, yet it ships with the "
                                                "compilation."),
                                   {Quoted(name)})
            : whole      ? Message(TRANSLATABLE("Message",
                                                "The folder %1 (%2) is used by no game, the "
                                                "manual or DOSBox, yet it ships with the "
                                                "compilation."),
                                   {Quoted(name), SizeText(bytes)})
                         : Message(TRANSLATABLE("Message",
                                                "The folder %1 (at least %2) is used by no game, "
                                                "the manual or DOSBox, yet it ships with the "
                                                "compilation."),
                                   {Quoted(name), SizeText(bytes)});
        findings.push_back(
            {Severity::Warning, HostPathText(name),
             Message(unused).Then(
                 TRANSLATABLE("Message", "Remove it unless the players need it."))});
    }
    return findings;
}

std::string SizeText(std::uint64_t bytes) {
    if (bytes < 1024) {
        return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    }
    const char* const units[] = {"KB", "MB", "GB", "TB"};
    double size = static_cast<double>(bytes) / 1024;
    std::size_t unit = 0;
    // The limit is 1023.5 and not 1024 because the number is printed without decimals: 1048575
    // bytes are 1023.999 KB, which would read "1024 KB", and become "1.0 MB" instead. TB is the
    // last unit, so larger sizes just grow, as in "5000 TB".
    while (size >= 1023.5 && unit + 1 < sizeof units / sizeof *units) {
        size /= 1024;
        ++unit;
    }
    char text[32];
    // One decimal below 10, none from there on: 1536 bytes give "1.5 KB", 10240 give "10 KB". The
    // largest 64-bit size comes to "16777216 TB", well within the buffer.
    std::snprintf(text, sizeof text, size < 10 ? "%.1f %s" : "%.0f %s", size, units[unit]);
    return text;
}

}  // namespace pelldrake
