// The shell's "open" and the DOSBox start on a POSIX host: the start planned as the core plans
// it, then run without a shell. Where Windows would show its own error, a short message says
// what is missing.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

#include "core/files/host_path.h"
#include "core/start/start_plan.h"
#include "host/disk_files.h"
#include "host/image_cache.h"
#include "host/safe_write.h"
#include "ui/platform.h"
#include "ui/posix/dialog_thread_posix.h"
#include "ui/posix/image_play_posix.h"
#include "ui/posix/process_posix.h"
#include "ui/posix/start_texts_posix.h"

namespace pelldrake::ui::platform {

namespace {

using Starter = std::function<posix::StartResult(const HostStart& run)>;

// How long a helper (Wine, the desktop's opener) is watched: one that cannot start its file
// gives up within moments, while one that started it runs on or ends well.
constexpr std::chrono::seconds kHelperWatch(5);

void Tell(const std::string& text) {
    ShowMessage(text, "Pelldrake", MessageIcon::Stop);
}

// The file each of the image's tracks lies in, in turn.
std::vector<std::string> TrackFiles(const posix::PlayedImage& image) {
    std::vector<std::string> files;
    for (const DiscTrack& track : image.files->Tracks()) {
        files.push_back(track.file);
    }
    return files;
}

// Waits aside for the watcher of a helper's start, so the dialog goes on meanwhile, and tells
// what the helper lacked where it failed at once.
void TellIfHelperFails(pid_t watcher, const std::string& failure) {
    std::thread([watcher, failure] {
        if (posix::HelperFailedAtOnce(watcher)) {
            posix::RunOnDialogThread([failure] { Tell(failure); });
        }
    }).detach();
}

// Runs the planned start with starter; what cannot be started is told, the plan's subject
// named as the emulator where it is one.
Process CarryOut(const HostStartPlan& plan, Starter starter, bool emulator) {
    if (!plan.start) {
        Tell(posix::StartProblemMessage(plan.cause));
        return Process();
    }
    const HostStart& run = *plan.start;
    posix::StartResult started = starter(run);
    if (!started.process.IsValid()) {
        Tell(posix::StartRefusedMessage(emulator, HostPathText(run.file),
                                        std::strerror(started.error)));
    } else if (started.watcher > 0) {
        TellIfHelperFails(started.watcher, posix::StartProblemMessage(run.helperCause));
    }
    return std::move(started.process);
}

UserFolders TheUsersFolders() {
    return UserFoldersFrom(std::getenv("HOME"), std::getenv("XDG_CACHE_HOME"));
}

// Whether path, composed the Windows way, lies below the image's root.
bool BelowImage(const posix::PlayedImage& image, const std::string& path) {
    return ComponentsBelow(image.Root(), ResolveHostPath(*image.files, path)).has_value();
}

Process RunDetached(const HostStartPlan& plan) {
    // A started program is not ours to wait for: it runs detached.
    return CarryOut(
        plan,
        [](const HostStart& run) {
            return posix::StartDetached(
                run.program, run.arguments, run.directory,
                run.helperFailure.empty() ? std::chrono::seconds(0) : kHelperWatch);
        },
        false);
}

// A direct start from the image: what it needs is copied out into the cache folder first (the
// game's folder, or the manual), then started there as from a folder.
Process ShellOpenFromImage(const posix::PlayedImage& image, const StartCommand& start) {
    const std::optional<ImageCopyOut> copyOut = PlanImageCopyOut(*image.files, image.Root(), start);
    if (!copyOut) {
        // Not on the disc: planned as it stands, the start tells what is missing.
        return RunDetached(PlanShellOpen(*image.files, start, std::getenv("PATH")));
    }
    const UserFolders user = TheUsersFolders();
    std::string why;
    const std::optional<std::string> copy = posix::CopyWithProgress(
        BytesToCopy(*image.files, copyOut->inImage),
        [&](const CopyProgress& progress, std::string* copyWhy) {
            return CopyOutOfImage(*image.files, image.Root(), copyOut->inImage, user.cache,
                                  progress, copyWhy);
        },
        &why);
    if (!copy) {
        Tell(posix::ImageCopyFailedMessage(HostPathText(copyOut->start.file), why));
        return Process();
    }
    return RunDetached(PlanShellOpen(DiskFiles(), StartOnCopy(*copyOut, image.Root(), *copy),
                                     std::getenv("PATH")));
}

// Makes ready what a DOSBox start from the image needs on the disk: its working folder in the
// cache, and a corrected cue sheet there. Where they cannot be made, the start cannot be made
// either, and the file that could not be made is named.
HostStartPlan ReadyImageStart(ImageDosBoxPlan planned) {
    if (!planned.plan.start) {
        return std::move(planned.plan);
    }
    const std::string& folder = planned.plan.start->directory;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::string failure;
    if (!std::filesystem::is_directory(folder, ignored)) {
        failure = folder;
    } else if (planned.cue && !ReplaceFile(planned.cue->path, planned.cue->bytes).InPlace()) {
        failure = planned.cue->path;
    }
    if (!failure.empty()) {
        StartProblem cause;
        cause.kind = StartProblem::Kind::CannotStart;
        cause.file = HostPathText(failure);
        return HostStartPlan{std::nullopt, StartProblemText(cause), cause};
    }
    return std::move(planned.plan);
}

}  // namespace

Process ShellOpen(const StartCommand& start) {
    const posix::PlayedImage* image = posix::ImageInPlay();
    if (image != nullptr && BelowImage(*image, start.directory)) {
        return ShellOpenFromImage(*image, start);
    }
    return RunDetached(PlanShellOpen(DiskFiles(), start, std::getenv("PATH")));
}

Process StartDosBox(const DosBoxStart& start) {
    const posix::PlayedImage* image = posix::ImageInPlay();
    const HostStartPlan plan =
        image != nullptr && start.baseDir == image->Root()
            ? ReadyImageStart(PlanImageDosBoxStart(
                  DiskFiles(), *image->plain,
                  DosBoxImage{image->Root(), image->cueText, TrackFiles(*image)}, start,
                  std::getenv("PATH"), TheUsersFolders()))
            : PlanDosBoxStart(DiskFiles(), start, std::getenv("PATH"), TheUsersFolders());
    // The emulator is our child: the launcher waits for it. One that may not see the game (the
    // Snap's, confined) fails to mount it and ends at once, whatever its status says: then the
    // user is told why, once the launcher is back.
    return CarryOut(
        plan,
        [](const HostStart& run) {
            posix::QuickEnd quickEnd;
            if (run.helperCause.kind != StartProblem::Kind::None) {
                quickEnd.within = kHelperWatch;
                quickEnd.then = [failure = posix::StartProblemMessage(run.helperCause)] {
                    posix::RunOnDialogThread([failure] { Tell(failure); });
                };
            }
            return posix::SpawnChild(run.program, run.arguments, run.directory,
                                     std::move(quickEnd));
        },
        true);
}

}  // namespace pelldrake::ui::platform
