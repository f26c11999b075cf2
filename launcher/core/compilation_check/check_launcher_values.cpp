#include "core/compilation_check/check_launcher_values.h"

#include <algorithm>

#include "core/compilation_check/check_key_names.h"
#include "core/compilation_check/title_width.h"
#include "core/layout/launcher_geometry.h"
#include "core/ini/slot_count.h"
#include "core/text/text_encoding.h"

namespace pelldrake {

namespace {

int HighestSlotWithKeys(const ProfileSection& launcher) {
    for (int slot = keys::kMaxSlots; slot > 0; --slot) {
        if (SlotHasKeys(launcher, slot)) {
            return slot;
        }
    }
    return 0;
}

std::string SlotsSeen(int count) {
    if (count == 0) {
        return "the player sees no game";
    }
    return count == 1 ? "the player sees slot 1 only"
                      : "the player sees slots 1 to " + std::to_string(count);
}

// What NumButtons should say, where slots have keys.
std::string Advice(const ProfileSection& launcher) {
    const int highest = HighestSlotWithKeys(launcher);
    return highest == 0 ? ""
                        : " The last slot with keys is slot " + std::to_string(highest) +
                              ": write NumButtons=" + std::to_string(highest) + ".";
}

// The slots shown without any key.
std::vector<int> EmptySlots(const ProfileSection& launcher, int count) {
    std::vector<int> empty;
    for (int slot = 1; slot <= count; ++slot) {
        if (!SlotHasKeys(launcher, slot)) {
            empty.push_back(slot);
        }
    }
    return empty;
}

std::string EmptySlotsSeen(const std::vector<int>& empty) {
    return (empty.size() == 1 ? "slot " + std::to_string(empty.front()) + " has"
                              : "slots " + JoinedNumbers(empty) + " have") +
           " no keys, which shows an empty frame whose Start button opens the compilation's "
           "folder";
}

std::optional<Finding> CheckNumButtons(const LauncherValues& values,
                                       const ProfileSection& launcher) {
    if (FindEntry(launcher, keys::kNumButtons) == nullptr) {
        return Finding{Severity::Error, keys::kNumButtons,
                       "The key is missing, so the launcher counts 0 slots: the player sees no "
                       "game." +
                           Advice(launcher)};
    }
    const std::string& text = values.numButtons;
    const LeadingNumber number = ReadLeadingNumber(text);
    const int count = VisibleSlotCount(text);
    const std::string said = "NumButtons is " + Quoted(text);
    if (!number.hasDigits) {
        return Finding{Severity::Error, keys::kNumButtons,
                       said +
                           ", which the launcher reads as 0: the player sees no game. Write "
                           "the number of games in digits." +
                           Advice(launcher)};
    }
    if (number.negative || count == 0) {
        return Finding{Severity::Error, keys::kNumButtons,
                       said + ": the player sees no game." + Advice(launcher)};
    }
    const std::vector<int> empty = EmptySlots(launcher, count);
    const std::string emptySeen = empty.empty() ? "" : ", and " + EmptySlotsSeen(empty);
    const std::string mend = empty.empty() || HighestSlotWithKeys(launcher) > empty.back()
                                 ? " Fill in the empty slots."
                                 : Advice(launcher);
    if (number.magnitude > keys::kMaxSlots) {
        return Finding{Severity::Error, keys::kNumButtons,
                       said + ", but the launcher has seven slots: " + SlotsSeen(count) +
                           emptySeen + "." +
                           (empty.empty() ? " A compilation holds at most seven "
                                            "games."
                                          : mend)};
    }
    const std::string readAs =
        number.followedByMore ? ", which the launcher reads as " + std::to_string(count) : "";
    if (!empty.empty()) {
        return Finding{Severity::Error, keys::kNumButtons,
                       said + readAs + ": " + SlotsSeen(count) + emptySeen + "." + mend};
    }
    if (number.followedByMore) {
        return Finding{Severity::Warning, keys::kNumButtons,
                       said + readAs + ": " + SlotsSeen(count) + ". Write the number alone."};
    }
    return std::nullopt;
}

// The first key of slot n in the file, in the launcher's spelling.
std::string FirstKeyOfSlot(const ProfileSection& launcher, int slot) {
    for (const ProfileEntry& entry : launcher.entries) {
        const std::optional<SlotKey> key = ParseSlotKey(entry.key);
        if (key && key->slot == slot) {
            return keys::SlotKey(slot, key->suffix.c_str());
        }
    }
    return keys::SlotKey(slot, "Name");
}

bool HasNonAscii(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The characters of well-formed UTF-8 text that Windows-1252 has no byte for, each quoted.
std::vector<std::string> OutsideCodePage(const std::string& utf8) {
    std::vector<std::string> outside;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[pos]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string character = utf8.substr(pos, length);
        const std::u16string units = Utf8ToUtf16(character);
        if (units.size() != 1 || !UnicodeToWindows1252(units[0])) {
            outside.push_back('"' + character + '"');
        }
        pos += length;
    }
    return outside;
}

// How the launcher uses a value: it shows the caption and the titles, and fits a title into its
// slot's frame.
enum class Use { Caption, Title, Start };

std::vector<Finding> CheckText(const std::string& key, const std::string& value,
                               const ProfileSection& launcher, IniEncoding encoding, Use use) {
    const ProfileEntry* entry = FindEntry(launcher, key);
    if (entry == nullptr) {
        return {};
    }
    std::vector<Finding> findings;
    if (entry->cut) {
        findings.push_back({Severity::Warning, key,
                            "The value is " + std::to_string(entry->length) +
                                " characters long, and the launcher reads only the first " +
                                std::to_string(value.size()) + ". Shorten it."});
    }
    const bool utf8 = encoding == IniEncoding::Ansi && HasNonAscii(value) && IsValidUtf8(value);
    if (utf8) {
        std::string message =
            "The value is written in UTF-8: the Windows launcher reads it as "
            "Windows-1252 and " +
            std::string(use == Use::Start ? "gets" : "shows") + " \"" + Windows1252ToUtf8(value) +
            "\" instead of " + Quoted(value) + ". Save Pelldrake.ini as ANSI (Windows-1252).";
        const std::vector<std::string> outside = OutsideCodePage(value);
        if (!outside.empty()) {
            message += " Windows-1252 has no " + JoinedList(outside) + " at all: write " +
                       (outside.size() == 1 ? "it" : "them") + " differently.";
        }
        findings.push_back({Severity::Error, key, message});
    }
    if (!entry->fitsCodePage) {
        findings.push_back({Severity::Error, key,
                            "The value holds characters that Windows-1252 lacks: the launcher "
                            "reads \"?\" in their place (" +
                                Quoted(value) + "). Write them differently."});
    }
    if (use == Use::Title && !utf8) {
        const int width = EstimateTextWidth(value);
        const int room = TitleRoomWidth();
        if (width > room) {
            findings.push_back(
                {Severity::Warning, key,
                 "The title is about " + std::to_string(width) +
                     " pixels wide in the standard Windows dialog font, and its frame has room "
                     "for about " +
                     std::to_string(room) +
                     " (an estimate from the font's average character widths, within 20 "
                     "pixels): the end of the title is probably cut off. Shorten it."});
        }
    }
    return findings;
}

}  // namespace

bool SlotHasKeys(const ProfileSection& launcher, int slot) {
    return std::any_of(launcher.entries.begin(), launcher.entries.end(),
                       [slot](const ProfileEntry& entry) {
                           const std::optional<SlotKey> key = ParseSlotKey(entry.key);
                           return key && key->slot == slot;
                       });
}

std::vector<Finding> CheckName(const LauncherValues& values) {
    if (!values.name.empty()) {
        return {};
    }
    return {{Severity::Error, keys::kName,
             "The name is empty: the launcher window has no caption, and a second launcher of "
             "the compilation is no longer refused, since the name guards against it too. Set "
             "Name to the compilation's title."}};
}

std::vector<Finding> CheckSlotCount(const LauncherValues& values, const ProfileSection& launcher) {
    std::vector<Finding> findings;
    if (std::optional<Finding> finding = CheckNumButtons(values, launcher)) {
        findings.push_back(*finding);
        // An error there already names the slots that have keys.
        if (finding->severity == Severity::Error) {
            return findings;
        }
    }
    const int count = VisibleSlotCount(values.numButtons);
    for (int slot = count + 1; slot <= keys::kMaxSlots; ++slot) {
        if (SlotHasKeys(launcher, slot)) {
            findings.push_back({Severity::Warning, FirstKeyOfSlot(launcher, slot),
                                "Slot " + std::to_string(slot) + " has keys, but NumButtons is " +
                                    std::to_string(count) +
                                    ": the player never sees this game. Raise NumButtons or "
                                    "remove the slot's keys."});
        }
    }
    return findings;
}

std::vector<Finding> CheckTexts(const LauncherValues& values, const ProfileSection& launcher,
                                IniEncoding encoding, int count) {
    std::vector<Finding> findings;
    AppendFindings(findings, CheckText(keys::kName, values.name, launcher, encoding, Use::Caption));
    for (int slot = 1; slot <= count; ++slot) {
        const SlotValues& read = values.slots[slot - 1];
        AppendFindings(findings, CheckText(keys::SlotKey(slot, "Name"), read.title, launcher,
                                           encoding, Use::Title));
        AppendFindings(findings, CheckText(keys::SlotKey(slot, "Prog"), read.entry.prog, launcher,
                                           encoding, Use::Start));
        AppendFindings(findings, CheckText(keys::SlotKey(slot, "Path"), read.entry.path, launcher,
                                           encoding, Use::Start));
        AppendFindings(findings, CheckText(keys::SlotKey(slot, "Exe"), read.entry.exe, launcher,
                                           encoding, Use::Start));
        AppendFindings(findings, CheckText(keys::SlotKey(slot, "Cmd"), read.entry.cmd, launcher,
                                           encoding, Use::Start));
    }
    AppendFindings(findings,
                   CheckText(keys::kGameManual, values.manual, launcher, encoding, Use::Start));
    return findings;
}

}  // namespace pelldrake
