#pragma once

// A compilation as the studio edits it: the launcher's values held apart from the INI file they
// came from, so that every edit is a new value of this small struct and a save is a pure rewrite
// of the original bytes.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/text/message.h"
#include "core/ini/launcher_keys.h"

namespace pelldrake::studio {

// The values of one slot, in the launcher's order of its keys (Name, Prog, Path, Exe, Cmd).
enum class SlotField { kTitle, kProg, kPath, kExe, kCmd };
inline constexpr int kSlotFields = 5;

// The form's label of a slot's field: "Title", "Kind", "Folder", "Program", "Parameters".
std::string SlotFieldLabel(SlotField field, const Wording& wording = EnglishWording());

// How a slot starts, as the form offers it: the Prog value is the launcher's, and only its
// DOSBox value starts DOSBox.
enum class SlotKind { kDirect, kDosBox };
SlotKind KindOfProg(const std::optional<std::string>& prog);
std::string ProgOfKind(SlotKind kind);

// A value of the launcher's section in UTF-8, as it is shown and typed; none where the file has
// no line of the key (the launcher then reads "").
using Value = std::optional<std::string>;

struct Compilation {
    Value name;
    Value manual;
    // The slots the launcher shows: the NumButtons it reads.
    int slotCount = 0;
    // Every slot's values, the shown ones and those the launcher does not show (slot n at n - 1).
    std::array<std::array<Value, kSlotFields>, keys::kMaxSlots> slots{};

    bool operator==(const Compilation& other) const {
        return name == other.name && manual == other.manual && slotCount == other.slotCount &&
               slots == other.slots;
    }
};

// What the launcher reads from an INI file holding iniBytes, each value as the Windows launcher
// shows it (its Windows-1252 bytes as UTF-8).
Compilation ReadCompilation(const std::string& iniBytes);

// The key of a slot's field: SlotKey(2, SlotField::kExe) is "Game2Exe".
std::string SlotFieldKey(int slot, SlotField field);

// The edits, each a new compilation. A slot is counted from 1; one out of range changes nothing.
Compilation WithSlotValue(Compilation compilation, int slot, SlotField field, Value value);
// Shows one more slot, with the values the file holds for it where it holds any.
Compilation WithSlotAdded(Compilation compilation);
// The slots after slot move up by one, and the last shown slot loses its values.
Compilation WithSlotRemoved(Compilation compilation, int slot);
// Slot from takes the place of slot to; those between move by one towards from's place.
Compilation WithSlotMoved(Compilation compilation, int from, int to);

// Keys of the launcher's section the studio does not edit, with their values as shown: slots the
// launcher does not show, Game8 and beyond, and keys the launcher never reads. In file order.
struct UnshownKey {
    std::string key;
    std::string value;
    Message why;
};
std::vector<UnshownKey> UnshownKeys(const std::string& iniBytes, const Compilation& compilation);

// A value that cannot be saved: the key of its field ("" for the whole file; FieldName names
// it as the form does), and why.
struct FieldRefusal {
    std::string key;
    Message reason;
};

struct SavedFile {
    std::string bytes;  // the file to write; the original bytes where anything was refused
    std::vector<FieldRefusal> refusals;
};

// The form's name of the field a key belongs to: "Name" is "Compilation name", "Game2Exe"
// "Slot 2 program", "" the whole "File".
std::string FieldName(const std::string& key, const Wording& wording = EnglishWording());

// The INI file to write for compilation, from the bytes it was read from: only the values that
// changed are written, each in Windows-1252, so an unchanged compilation gives the original
// bytes. A character outside Windows-1252, or a value the launcher could not read back as typed,
// refuses the whole save with the field named.
SavedFile SaveCompilation(const std::string& originalBytes, const Compilation& compilation);

}  // namespace pelldrake::studio
