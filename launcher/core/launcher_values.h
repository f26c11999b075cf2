#pragma once

// Everything the launcher reads from its INI file, read in the launcher's order.

#include <array>
#include <functional>
#include <string>

#include "core/ini_reader.h"
#include "core/launcher_keys.h"
#include "core/start_command.h"

namespace pelldrake {

// Reads the value of a key of the launcher's section.
using KeyReader = std::function<std::string(const std::string& key)>;

// The launcher's section of reader's file.
KeyReader LauncherSectionOf(const IniReader& reader);

// The four start values of slot n as a click on its Start button reads them.
GameEntry ReadGameEntry(const KeyReader& read, int slot);

struct SlotValues {
    std::string title;
    GameEntry entry;
};

struct LauncherValues {
    std::string name;
    std::string numButtons;
    std::string manual;
    std::array<SlotValues, keys::kMaxSlots> slots;  // slot n at n - 1
};

// Every value the launcher reads, whenever it reads it.
LauncherValues ReadLauncherValues(const KeyReader& read);

}  // namespace pelldrake
