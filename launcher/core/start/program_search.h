#pragma once

// Where the Linux launcher looks for the programs it starts others with: DOSBox, Wine and the
// desktop's opener.

#include <string>
#include <vector>

namespace pelldrake {

// The host emulators looked for on PATH, in order of preference.
inline constexpr const char* kHostEmulatorNames[] = {"dosbox", "dosbox-staging", "dosbox-x"};

// The Flatpak emulators looked for where no native one is, in order of preference, by ID.
inline constexpr const char* kFlatpakEmulatorIds[] = {"io.github.dosbox-staging",
                                                      "com.dosbox_x.DOSBox-X"};

// The Snap emulator, the last one looked for.
inline constexpr const char* kSnapEmulator = "/snap/bin/dosbox-x";

// The user's own folders, as the host names them; each empty where it is not known.
struct UserFolders {
    std::string home;
    // Where the launcher keeps what it makes for a start.
    std::string cache;
};

// The user's folders from the values of HOME and XDG_CACHE_HOME (null where unset): the cache is
// "pelldrake" in the desktop's cache folder.
UserFolders UserFoldersFrom(const char* home, const char* xdgCacheHome);

// Each name in each absolute folder of pathVariable (null: the system's default search path),
// all folders for the first name before the next name.
std::vector<std::string> SearchPathCandidates(const std::vector<std::string>& names,
                                              const char* pathVariable);

// The emulators to try, in order: the compilation's own (bundled), then the host's.
std::vector<std::string> EmulatorCandidates(const std::string& bundled, const char* pathVariable);

// Where Flatpak puts the launcher it exports for the application id: the system's installation,
// then the user's own below home (left out where home is not known).
std::vector<std::string> FlatpakExportCandidates(const std::string& id, const std::string& home);

// Whether a Snap confined to the user's home folder sees path: only below home, and in no hidden
// folder there. False where home is not known.
bool SnapSeesPath(const std::string& home, const std::string& path);

}  // namespace pelldrake
