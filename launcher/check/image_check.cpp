#include "check/image_check.h"

#include <cstdint>
#include <memory>

#include "core/compilation_check/check_disc_image.h"
#include "core/files/host_path.h"
#include "core/ini/launcher_keys.h"
#include "host/disc_image_files.h"

namespace pelldrake {

std::optional<CheckReport> CheckDiscImageFile(const std::string& imagePath,
                                              const char* /*pathVariable*/, std::string* why) {
    std::string problem;
    const std::unique_ptr<DiscImageFiles> windows =
        OpenDiscImage(imagePath, ImageTree::Joliet, &problem);
    if (!windows) {
        *why = problem;
        return std::nullopt;
    }
    // Without Joliet, Windows reads the plain tree too: the one tree serves both views.
    std::unique_ptr<DiscImageFiles> plain;
    if (windows->HasJoliet()) {
        plain = OpenDiscImage(imagePath, ImageTree::Iso9660, &problem);
        if (!plain) {
            *why = problem;
            return std::nullopt;
        }
    }
    // Names found regardless of case, as Windows and DOSBox find them on a disc.
    const CaseBlindFiles windowsTree(*windows);
    const CaseBlindFiles plainTree(plain ? *plain : *windows);

    DiscImageCheckInput input;
    input.baseDir = windows->Root();
    input.iniBytes = windowsTree.Read(JoinHostPath(input.baseDir, keys::kIniFile), SIZE_MAX);
    input.windowsTree = &windowsTree;
    input.plainTree = &plainTree;
    input.image.name = HostBaseName(imagePath);
    input.image.hasJoliet = windows->HasJoliet();
    input.image.volumeLabel = windows->VolumeLabel();
    input.image.dataBytes = windows->DataBytes();
    // The Linux launcher's start from an image (DOSBox with the image mounted, or a copy in the
    // cache) is planned elsewhere; until it is given here, the report shows no Linux start.
    return CheckDiscImage(input);
}

}  // namespace pelldrake
