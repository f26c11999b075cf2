#pragma once

// Findings about what the launcher shows of its INI file: the caption, the number of slots, the
// slots that have keys, and how each value it reads is written.

#include <vector>

#include "core/compilation_check/check_ini_file.h"
#include "core/compilation_check/check_report.h"
#include "core/ini/launcher_values.h"
#include "core/ini/profile_parser.h"

namespace pelldrake {

// Whether the section holds any key of slot n.
bool SlotHasKeys(const ProfileSection& launcher, int slot);

std::vector<Finding> CheckName(const LauncherValues& values);

// Findings about NumButtons, which names the slots it shows without keys, and about slots with
// keys that it leaves hidden.
std::vector<Finding> CheckSlotCount(const LauncherValues& values, const ProfileSection& launcher);

// How the values the launcher reads are written: cut, in UTF-8, with characters the code page
// lacks, a title too wide for its frame. Slots 1 to count are the visible ones.
std::vector<Finding> CheckTexts(const LauncherValues& values, const ProfileSection& launcher,
                                IniEncoding encoding, int count);

}  // namespace pelldrake
