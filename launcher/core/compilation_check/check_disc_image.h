#pragma once

// The check of a compilation on a disc image. A disc has two trees the check must read: the one
// the player's Windows reads (the Joliet tree where the disc has one, else the plain ISO 9660
// tree; every start on Windows, DOSBox's too, goes through the disc's drive) and the plain ISO
// 9660 tree, the only one DOSBox on Linux reads when it mounts the image. The image's files come
// as facts, one HostFiles per tree, as a folder's do.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/compilation_check/check_report.h"
#include "core/files/host_files.h"
#include "core/start/start_plan.h"

namespace pelldrake {

// What the check learns of the image itself.
struct DiscImageFacts {
    std::string name;  // the image's file name, where the findings about the whole image stand
    bool hasJoliet = false;
    std::string volumeLabel;      // its padding cut
    std::uint64_t dataBytes = 0;  // the data track's bytes, 2048 a sector
};

// What a CD holds: 360,000 sectors of 2048 bytes (80 minutes).
inline constexpr std::uint64_t kCdSectors = 360000;
inline constexpr std::uint64_t kCdDataBytes = kCdSectors * 2048;

// A warning for a disc without a volume label.
std::vector<Finding> CheckVolumeLabel(const DiscImageFacts& image);

// A warning for an image that holds more data than a CD.
std::vector<Finding> CheckDiscSize(const DiscImageFacts& image);

// A path the INI file names for Windows to open, below the compilation's folder: the key it
// stands at, and the slot whose start opens it (0 for the manual).
struct NamedPath {
    std::string key;
    std::string path;  // composed the Windows way, as the INI file spells it
    int slot = 0;
};

// The folders and programs of the visible slots that start directly, and the manual, as the INI
// file names them.
std::vector<NamedPath> PathsWindowsOpens(const std::string& iniBytes);

// Errors for the paths that Windows does not find on a disc without a Joliet tree because a name
// in them is long or beyond ASCII: such a disc shows Windows only its plain ISO 9660 names.
// plainTree finds names regardless of case; baseDir is the image's folder there.
std::vector<Finding> CheckNamesWithoutJoliet(bool hasJoliet, const std::vector<NamedPath>& paths,
                                             const HostFiles& plainTree,
                                             const std::string& baseDir);

struct DiscImageCheckInput {
    // Pelldrake.ini's bytes as the launcher reads them from the disc; none where it reads none.
    std::optional<std::string> iniBytes;
    // The tree Windows reads, and the plain ISO 9660 tree; both find names regardless of case
    // and hold the disc's files below baseDir. The same tree twice on a disc without Joliet.
    const HostFiles* windowsTree = nullptr;
    const HostFiles* plainTree = nullptr;
    std::string baseDir;
    DiscImageFacts image;
    // What the Linux launcher would run for a slot; null where that is not known.
    std::function<std::optional<HostStartPlan>(const GameEntry&)> planLinuxStart;
};

// The compilation on the image checked as Windows and as DOSBox on Linux see it, in one report.
CheckReport CheckDiscImage(const DiscImageCheckInput& input);

}  // namespace pelldrake
