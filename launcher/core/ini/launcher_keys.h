#pragma once

#include <string>

// The launcher's files in the compilation, and the names it reads in its INI file.
namespace pelldrake::keys {

inline constexpr const char* kIniFile = ".\\Pelldrake.ini";
inline constexpr const char* kArtFile = "gameart.bmp";
inline constexpr const char* kSection = "Launcher";

inline constexpr const char* kName = "Name";
inline constexpr const char* kNumButtons = "NumButtons";
inline constexpr const char* kGameManual = "GameManual";

inline constexpr int kMaxSlots = 7;

// What follows "Game" and the slot number in the keys of a slot, in the launcher's order.
inline constexpr const char* kSlotKeySuffixes[] = {"Name", "Prog", "Path", "Exe", "Cmd"};

// The key of one slot's value: SlotKey(3, "Prog") is "Game3Prog".
inline std::string SlotKey(int slot, const char* suffix) {
    return "Game" + std::to_string(slot) + suffix;
}

}  // namespace pelldrake::keys
