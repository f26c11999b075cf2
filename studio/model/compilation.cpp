/*
 * Reads the launcher's section of an ini file into a Compilation, edits copies of it and turns the
 * result back into file bytes. The With functions take a Compilation by value and return the
 * changed one; SaveCompilation then compares it with the original bytes, gathers the differences
 * and has them written in a single rewrite. A Value without content means that the key has no
 * line, which differs from an empty one all the way through: on saving, the first removes a line
 * and the second keeps it. Slots count from 1, their array from 0.
 */
#include "studio/model/compilation.h"

#include <algorithm>
#include <utility>

#include "core/ini/profile_parser.h"
#include "core/ini/profile_writer.h"
#include "core/ini/slot_count.h"
#include "core/start/start_command.h"
#include "core/text/ascii_case.h"
#include "core/text/text_encoding.h"

namespace pelldrake::studio {

namespace {

// The key lines of the section the launcher reads, in file order: read no further than its end,
// so that a long file's other sections cost nothing.
std::vector<ProfileEntry> LauncherEntries(const std::string& iniBytes) {
    std::optional<ProfileSection> section = FindProfileSection(iniBytes, keys::kSection);
    // Without the section there are no entries, so each value reads as absent.
    return section ? std::move(section->entries) : std::vector<ProfileEntry>();
}

bool HasLine(const std::vector<ProfileEntry>& entries, const std::string& key) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const ProfileEntry& entry) { return SameProfileName(entry.key, key); });
}

// A value as the launcher shows it, and as the preview does: UTF-8 where its bytes are, else
// Windows-1252.
Value ReadValue(const std::string& iniBytes, const std::vector<ProfileEntry>& entries,
                const std::string& key) {
    // The parser gives a plain string, which can't tell a missing key from an empty one, so the
    // line is looked for first.
    if (!HasLine(entries, key)) {
        return std::nullopt;
    }
    return DisplayText(ParseProfileString(iniBytes, keys::kSection, key));
}

struct SlotKeyName {
    int slot;
    std::optional<SlotField> field;  // none: a key of the slot's number the launcher never reads
};

// A key of the form Game<n><suffix>, as the reader compares names; none for any other.
std::optional<SlotKeyName> ReadSlotKey(const std::string& key) {
    // Four letters and at least one digit, so key[4] below exists.
    if (key.size() < 5 || !SameProfileName(key.substr(0, 4), "Game")) {
        return std::nullopt;
    }
    // Ends up just past the last digit: 6 for a key starting with Game12.
    std::size_t digits = 4;
    while (digits < key.size() && key[digits] >= '0' && key[digits] <= '9') {
        ++digits;
    }
    // Refuses a key without a digit, with more than nine, or with a leading zero: Game07 is no
    // slot key, Game10 is.
    if (digits == 4 || digits - 4 > 9 || key[4] == '0') {
        return std::nullopt;
    }
    // At most nine digits, checked above: the number fits an int.
    int slot = 0;
    for (std::size_t i = 4; i < digits; ++i) {
        slot = slot * 10 + (key[i] - '0');
    }
    const std::string suffix = key.substr(digits);
    // The position in the suffix table is used as the SlotField value, so the two must keep the
    // same order.
    for (int field = 0; field < kSlotFields; ++field) {
        if (SameProfileName(suffix, keys::kSlotKeySuffixes[field])) {
            return SlotKeyName{slot, static_cast<SlotField>(field)};
        }
    }
    return SlotKeyName{slot, std::nullopt};
}

// A slot's values as they move to another slot: each key line there keeps its place and takes
// the moved value, "" where the moved slot had no line of the key.
void KeepLines(std::array<Value, kSlotFields>& values) {
    // An absent value would make the save delete the line of the slot it moves to, so it becomes
    // an empty one.
    for (Value& value : values) {
        if (!value) {
            value = std::string();
        }
    }
}

// Counts only the slots shown, so hidden ones can be neither removed nor moved.
bool InRange(const Compilation& compilation, int slot) {
    return slot >= 1 && slot <= compilation.slotCount;
}

// Adds the change that makes the file give value for key, where it does not already.
void AddChange(const std::string& originalBytes, const std::vector<ProfileEntry>& entries,
               const std::string& key, const Value& value, std::vector<ProfileChange>& changes,
               std::vector<FieldRefusal>& refusals) {
    // Each call records at most one thing: a removal, a new value or a refusal. An absent value
    // matters only where the file has a line to remove.
    if (!value) {
        if (HasLine(entries, key)) {
            changes.push_back(ProfileChange{key, std::nullopt});
        }
        return;
    }
    const std::string bytes = ParseProfileString(originalBytes, keys::kSection, key);
    // A value as it was read keeps its bytes, whatever encoding they are in.
    if (HasLine(entries, key) && *value == DisplayText(bytes)) {
        // Converting it again could change the file without an edit: an accented letter read from
        // the UTF-8 bytes C3 A9 would be written as the one byte E9.
        return;
    }
    const Windows1252Text text = Utf8ToWindows1252(*value);
    if (text.outside) {
        refusals.push_back(
            FieldRefusal{key, Message(TRANSLATABLE("Message",
                                                   "\"%1\" is not a character of Windows-1252, "
                                                   "the only one the launcher reads"),
                                      {*text.outside})});
        return;
    }
    // Where the key has no line, a value equal to what the parser gives for a missing key adds
    // none.
    if (text.bytes != bytes) {
        changes.push_back(ProfileChange{key, text.bytes});
    }
}

}  // namespace

std::string SlotFieldKey(int slot, SlotField field) {
    return keys::SlotKey(slot, keys::kSlotKeySuffixes[static_cast<int>(field)]);
}

Compilation ReadCompilation(const std::string& iniBytes) {
    const std::vector<ProfileEntry> entries = LauncherEntries(iniBytes);
    Compilation compilation;
    compilation.name = ReadValue(iniBytes, entries, keys::kName);
    compilation.manual = ReadValue(iniBytes, entries, keys::kGameManual);
    compilation.slotCount =
        VisibleSlotCount(ParseProfileString(iniBytes, keys::kSection, keys::kNumButtons));
    // Goes past slotCount on purpose: the values of hidden slots have to be held too, or saving
    // would take them for removed and delete their lines.
    for (int slot = 1; slot <= keys::kMaxSlots; ++slot) {
        for (int field = 0; field < kSlotFields; ++field) {
            compilation.slots[slot - 1][field] =
                ReadValue(iniBytes, entries, SlotFieldKey(slot, static_cast<SlotField>(field)));
        }
    }
    return compilation;
}

Compilation WithSlotValue(Compilation compilation, int slot, SlotField field, Value value) {
    // The limit is the size of the array and not slotCount, so a hidden slot can be set too; a
    // slot outside it changes nothing.
    if (slot >= 1 && slot <= keys::kMaxSlots) {
        compilation.slots[slot - 1][static_cast<int>(field)] = std::move(value);
    }
    return compilation;
}

Compilation WithSlotAdded(Compilation compilation) {
    // Only the count grows, so the slot that appears shows the values already held for it. At the
    // maximum nothing changes.
    compilation.slotCount = std::min(compilation.slotCount + 1, keys::kMaxSlots);
    return compilation;
}

Compilation WithSlotRemoved(Compilation compilation, int slot) {
    if (!InRange(compilation, slot)) {
        return compilation;
    }
    auto& slots = compilation.slots;
    // Removing slot 2 of 5 moves slots 3 to 5 down to 2 to 4. For the last slot the range is empty
    // and nothing moves.
    std::move(slots.begin() + slot, slots.begin() + compilation.slotCount,
              slots.begin() + slot - 1);
    std::for_each(slots.begin() + slot - 1, slots.begin() + compilation.slotCount - 1, KeepLines);
    // Left absent, so that saving deletes the lines of the slot that is no longer shown.
    slots[compilation.slotCount - 1] = {};
    --compilation.slotCount;
    return compilation;
}

Compilation WithSlotMoved(Compilation compilation, int from, int to) {
    if (!InRange(compilation, from) || !InRange(compilation, to)) {
        return compilation;
    }
    auto& slots = compilation.slots;
    const int first = std::min(from, to);
    const int last = std::max(from, to);
    // Covers both ends and all slots between them, as each of these takes another slot's values.
    std::for_each(slots.begin() + first - 1, slots.begin() + last, KeepLines);
    if (from < to) {
        // Moving 2 to 4 brings slots 3 and 4 down to 2 and 3 and puts the old slot 2 in place 4.
        std::rotate(slots.begin() + from - 1, slots.begin() + from, slots.begin() + to);
    } else {
        // Moving 4 to 2 puts the old slot 4 in place 2 and shifts slots 2 and 3 up by one.
        std::rotate(slots.begin() + to - 1, slots.begin() + from - 1, slots.begin() + from);
    }
    return compilation;
}

std::vector<UnshownKey> UnshownKeys(const std::string& iniBytes, const Compilation& compilation) {
    std::vector<UnshownKey> unshown;
    std::vector<std::string> seen;
    for (const ProfileEntry& entry : LauncherEntries(iniBytes)) {
        const std::string value = DisplayText(entry.value);
        const bool repeated = std::any_of(seen.begin(), seen.end(), [&](const std::string& key) {
            return SameProfileName(key, entry.key);
        });
        // Added only after the search, or each key would be found as its own repeat.
        seen.push_back(entry.key);
        // Comes before the other tests, so that a second line of a key the form does show, such as
        // the name, is reported as well.
        if (repeated) {
            unshown.push_back(
                {entry.key, value,
                 Message(TRANSLATABLE("Message",
                                      "a later line of a key: the launcher reads the first"))});
            continue;
        }
        if (SameProfileName(entry.key, keys::kName) ||
            SameProfileName(entry.key, keys::kNumButtons) ||
            SameProfileName(entry.key, keys::kGameManual)) {
            continue;
        }
        const std::optional<SlotKeyName> slotKey = ReadSlotKey(entry.key);
        // Tested before the slot's number, so a key with an unknown suffix is called unread
        // whatever its slot.
        if (!slotKey || !slotKey->field) {
            unshown.push_back(
                {entry.key, value,
                 Message(TRANSLATABLE("Message", "the launcher never reads this key"))});
        } else if (slotKey->slot > keys::kMaxSlots) {
            unshown.push_back(
                {entry.key, value,
                 Message(TRANSLATABLE("Message", "the launcher has seven slots"))});
        } else if (slotKey->slot > compilation.slotCount) {
            // With three slots shown, a key of slot 5 is reported as "slot 5 is not shown: the
            // compilation shows 3".
            unshown.push_back(
                {entry.key, value,
                 Message(TRANSLATABLE("Message",
                                      "slot %1 is not shown: the compilation shows %2"),
                         {std::to_string(slotKey->slot), std::to_string(compilation.slotCount)})});
        }
    }
    return unshown;
}

std::string FieldName(const std::string& key, const Wording& wording) {
    // An empty key stands for the file as a whole.
    if (key.empty()) {
        return wording.Pattern(TRANSLATABLE("Message", "File"));
    }
    if (SameProfileName(key, keys::kName)) {
        return wording.Pattern(TRANSLATABLE("Message", "Compilation name"));
    }
    if (SameProfileName(key, keys::kNumButtons)) {
        return wording.Pattern(TRANSLATABLE("Message", "Number of slots"));
    }
    if (SameProfileName(key, keys::kGameManual)) {
        return wording.Pattern(TRANSLATABLE("Message", "Manual"));
    }
    // A whole name per field, as other languages do not put the field's label after the slot's.
    static const char* const kNames[kSlotFields] = {
        TRANSLATABLE("Message", "Slot %1 title"), TRANSLATABLE("Message", "Slot %1 kind"),
        TRANSLATABLE("Message", "Slot %1 folder"), TRANSLATABLE("Message", "Slot %1 program"),
        TRANSLATABLE("Message", "Slot %1 parameters")};
    const std::optional<SlotKeyName> slotKey = ReadSlotKey(key);
    // The slot's number is not checked against the maximum here, so a key past the last slot still
    // gets a readable name. A key that fits no pattern is returned as it is.
    if (slotKey && slotKey->field) {
        return Worded(kNames[static_cast<int>(*slotKey->field)],
                      {std::to_string(slotKey->slot)}, wording);
    }
    return key;
}

std::string SlotFieldLabel(SlotField field, const Wording& wording) {
    static const char* const kLabels[kSlotFields] = {
        TRANSLATABLE("Message", "Title"), TRANSLATABLE("Message", "Kind"),
        TRANSLATABLE("Message", "Folder"), TRANSLATABLE("Message", "Program"),
        TRANSLATABLE("Message", "Parameters")};
    return wording.Pattern(kLabels[static_cast<int>(field)]);
}

SlotKind KindOfProg(const std::optional<std::string>& prog) {
    // An absent value is judged like an empty one.
    return IsDosBoxStart(prog.value_or(std::string())) ? SlotKind::kDosBox : SlotKind::kDirect;
}

std::string ProgOfKind(SlotKind kind) {
    // The direct kind gives an empty value, not an absent one, so an existing line is emptied and
    // stays in the file.
    return kind == SlotKind::kDosBox ? kDosBoxProg : "";
}

SavedFile SaveCompilation(const std::string& originalBytes, const Compilation& compilation) {
    const std::vector<ProfileEntry> entries = LauncherEntries(originalBytes);
    std::vector<ProfileChange> changes;
    std::vector<FieldRefusal> refusals;
    AddChange(originalBytes, entries, keys::kName, compilation.name, changes, refusals);
    // Compares the counts and not the text, so a stored number that already reads as this count is
    // left as written.
    if (VisibleSlotCount(ParseProfileString(originalBytes, keys::kSection, keys::kNumButtons)) !=
        compilation.slotCount) {
        changes.push_back(ProfileChange{keys::kNumButtons, std::to_string(compilation.slotCount)});
    }
    AddChange(originalBytes, entries, keys::kGameManual, compilation.manual, changes, refusals);
    for (int slot = 1; slot <= keys::kMaxSlots; ++slot) {
        for (int field = 0; field < kSlotFields; ++field) {
            AddChange(originalBytes, entries, SlotFieldKey(slot, static_cast<SlotField>(field)),
                      compilation.slots[slot - 1][field], changes, refusals);
        }
    }
    // One character that can't be written stops the whole save and returns the original bytes. The
    // check waits until all fields are through, so the user learns of each refusal at once.
    if (!refusals.empty()) {
        return SavedFile{originalBytes, refusals};
    }
    const ProfileRewrite rewrite = RewriteProfile(originalBytes, keys::kSection, changes);
    // The rewrite can refuse changes of its own; these are returned beside the bytes it produced.
    for (const ProfileRefusal& refusal : rewrite.refusals) {
        refusals.push_back(
            FieldRefusal{refusal.key, refusal.reason});
    }
    return SavedFile{rewrite.bytes, refusals};
}

}  // namespace pelldrake::studio
