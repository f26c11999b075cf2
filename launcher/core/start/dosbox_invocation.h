#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pelldrake {

// True when component is a DOS 8.3 name: 1-8 name characters, optionally a dot and 1-3
// extension characters, all from the set DOS allows in file names (letters of either case).
bool IsDosName(const std::string& component);

// The arguments, after the program name, that make a native DOSBox mount the compilation, change
// into the game's folder (hostBaseDir plus gameFolder, both as found on the host), run
// "exe cmd" and exit. Empty when the emulator's command lines cannot express the start: an empty
// base, a double quote in a host path, a line break or other control character anywhere.
std::optional<std::vector<std::string>> ComposeDosBoxArguments(
    const std::string& hostBaseDir, const std::vector<std::string>& gameFolder,
    const std::string& exe, const std::string& cmd);

// The CD-ROM drive a compilation on a disc image is mounted as.
inline constexpr char kImageDrive = 'D';

// The arguments, after the program name, that make a native DOSBox mount the disc image at
// hostImage (an .iso, or a .cue sheet) as CD-ROM drive D, change into the game's folder there
// (gameFolder, as the image's plain ISO 9660 tree names it), run "exe cmd" and exit. Empty when
// the emulator's command lines cannot express the start: an empty image path, a double quote in
// it, a folder name DOS cannot enter by name, a line break or other control character anywhere.
std::optional<std::vector<std::string>> ComposeDosBoxImageArguments(
    const std::string& hostImage, const std::vector<std::string>& gameFolder,
    const std::string& exe, const std::string& cmd);

}  // namespace pelldrake
