#pragma once

#include <string>

// The launcher's INI file and the names it reads there.
namespace pelldrake::keys {

inline constexpr const char* kIniFile = ".\\Pelldrake.ini";
inline constexpr const char* kSection = "Launcher";

inline constexpr const char* kName = "Name";
inline constexpr const char* kNumButtons = "NumButtons";
inline constexpr const char* kGameManual = "GameManual";

inline constexpr int kMaxSlots = 7;

// The key of one slot's value: SlotKey(3, "Prog") is "Game3Prog".
inline std::string SlotKey(int slot, const char* suffix) {
    return "Game" + std::to_string(slot) + suffix;
}

}  // namespace pelldrake::keys
