#pragma once

// Everything the launcher reads from its INI file, read in the launcher's order.

#include <array>
#include <string>

#include "core/ini/key_reader.h"
#include "core/ini/launcher_keys.h"
#include "core/start/start_command.h"

namespace pelldrake {

// The launcher's section of an INI file holding fileBytes, read as the launcher's reader reads it.
KeyReader LauncherSectionIn(const std::string& fileBytes);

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
