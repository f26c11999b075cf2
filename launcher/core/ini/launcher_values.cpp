/*
 * Collects the launcher's values through a KeyReader, which hides where they come from.
 * LauncherSectionIn supplies one that looks keys up in a file's bytes.
 */
#include "core/ini/launcher_values.h"

#include "core/ini/profile_parser.h"

namespace pelldrake {

// The reader keeps only a reference, so fileBytes must outlive it; each call parses the bytes
// again.
KeyReader LauncherSectionIn(const std::string& fileBytes) {
    return [&fileBytes](const std::string& key) {
        return ParseProfileString(fileBytes, keys::kSection, key);
    };
}

GameEntry ReadGameEntry(const KeyReader& read, int slot) {
    GameEntry entry;
    entry.prog = read(keys::SlotKey(slot, "Prog"));
    entry.path = read(keys::SlotKey(slot, "Path"));
    entry.exe = read(keys::SlotKey(slot, "Exe"));
    entry.cmd = read(keys::SlotKey(slot, "Cmd"));
    return entry;
}

LauncherValues ReadLauncherValues(const KeyReader& read) {
    LauncherValues values;
    values.name = read(keys::kName);
    values.numButtons = read(keys::kNumButtons);
    values.manual = read(keys::kGameManual);
    // Every slot is read, whatever numButtons says; slot 7 lands in slots[6].
    for (int slot = 1; slot <= keys::kMaxSlots; ++slot) {
        values.slots[slot - 1].title = read(keys::SlotKey(slot, "Name"));
        values.slots[slot - 1].entry = ReadGameEntry(read, slot);
    }
    return values;
}

}  // namespace pelldrake
