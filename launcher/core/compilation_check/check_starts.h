#pragma once

// Findings about what the launcher's buttons start on Windows: each visible slot's game, directly
// or in DOSBox, the DOSBox folder, and the manual.

#include <string>
#include <vector>

#include "core/compilation_check/check_report.h"
#include "core/files/host_files.h"
#include "core/ini/launcher_values.h"

namespace pelldrake {

// Whether a slot is meant to start in DOSBox: its Prog is "dosbox", or names DOSBox in a way the
// launcher does not take for it.
bool MeantForDosBox(const std::string& prog);

// Findings about visible slot n: its title, its Prog, and what its start needs. baseDir is the
// compilation's folder as this host names it.
std::vector<Finding> CheckSlotStart(int slot, const SlotValues& values,
                                    const HostFiles& files, const std::string& baseDir);

// Findings about the emulator's folder, for the visible slots that start in DOSBox.
std::vector<Finding> CheckDosBoxFolder(const std::vector<int>& dosBoxSlots,
                                       const HostFiles& files, const std::string& baseDir);

std::vector<Finding> CheckManual(const std::string& manual, const HostFiles& files,
                                 const std::string& baseDir);

}  // namespace pelldrake
