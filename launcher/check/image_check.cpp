#include "check/image_check.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "core/compilation_check/check_disc_image.h"
#include "core/files/host_path.h"
#include "core/ini/launcher_keys.h"
#include "core/start/start_plan.h"
#include "host/disc_image_files.h"
#include "host/disk_files.h"

namespace pelldrake {

std::optional<CheckReport> CheckDiscImageFile(const std::string& imagePath,
                                              const char* pathVariable, std::string* why) {
    // A .bin is read through its sheet, as the launcher plays it.
    const std::string opened = ImageToOpen(imagePath);
    std::string problem;
    const std::unique_ptr<DiscImageFiles> windows =
        OpenDiscImage(opened, ImageTree::Joliet, &problem);
    if (!windows) {
        *why = problem;
        return std::nullopt;
    }
    // Without Joliet, Windows reads the plain tree too: the one tree serves both views.
    std::unique_ptr<DiscImageFiles> plain;
    if (windows->HasJoliet()) {
        plain = OpenDiscImage(opened, ImageTree::Iso9660, &problem);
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

    // The Linux launcher mounts the image in DOSBox as it is; a direct start runs on a copy the
    // start itself makes, whose path the check cannot know.
    DosBoxImage mounted{windows->Root(), windows->CueSheetText(), {}};
    for (const DiscTrack& track : windows->Tracks()) {
        mounted.trackFiles.push_back(track.file);
    }
    const std::string pathText = pathVariable != nullptr ? pathVariable : std::string();
    const bool hasPath = pathVariable != nullptr;
    input.planLinuxStart = [&plainTree, mounted, pathText,
                            hasPath](const GameEntry& entry) -> std::optional<HostStartPlan> {
        if (!IsDosBoxStart(entry.prog)) {
            return std::nullopt;
        }
        return PlanImageDosBoxStart(
                   DiskFiles(), plainTree, mounted,
                   DosBoxStart{mounted.path, mounted.path, entry.path, entry.exe, entry.cmd},
                   hasPath ? pathText.c_str() : nullptr,
                   UserFoldersFrom(std::getenv("HOME"), std::getenv("XDG_CACHE_HOME")))
            .plan;
    };
    return CheckDiscImage(input);
}

}  // namespace pelldrake
