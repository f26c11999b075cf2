#pragma once

// Where the Linux launcher looks for the programs it starts others with: DOSBox, Wine and the
// desktop's opener.

#include <string>
#include <vector>

namespace pelldrake {

// The host emulators looked for on PATH, in order of preference.
inline constexpr const char* kHostEmulatorNames[] = {"dosbox", "dosbox-staging", "dosbox-x"};

// Each name in each absolute folder of pathVariable (null: the system's default search path),
// all folders for the first name before the next name.
std::vector<std::string> SearchPathCandidates(const std::vector<std::string>& names,
                                              const char* pathVariable);

// The emulators to try, in order: the compilation's own (bundled), then the host's.
std::vector<std::string> EmulatorCandidates(const std::string& bundled, const char* pathVariable);

}  // namespace pelldrake
