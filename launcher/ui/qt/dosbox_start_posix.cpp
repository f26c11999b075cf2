// The DOSBox start on Linux: the host's emulator, native, with the game's folder mounted and
// entered by arguments, no shell and no command line to parse in between.
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

#include "core/dosbox_invocation.h"
#include "core/host_path.h"
#include "ui/qt/file_facts_posix.h"
#include "ui/qt/process_posix.h"
#include "ui/qt/program_search.h"

namespace pelldrake::ui::platform {

namespace {

constexpr const char* kCaption = "Pelldrake";
// A DOSBox for Linux in the compilation's emulator folder.
const std::string kNativeEmulator = std::string(kDosBoxFolder) + "\\dosbox";

std::string JoinBelow(const std::string& base, const std::vector<std::string>& components) {
    std::string path = base;
    for (const std::string& component : components) {
        if (path.empty() || path.back() != '/') {
            path += '/';
        }
        path += component;
    }
    return path;
}

bool IsFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void Tell(const std::string& text) {
    ShowMessage(text, kCaption, MessageIcon::Stop);
}

}  // namespace

Process StartDosBox(const DosBoxStart& start) {
    // A DOSBox for Linux put into the compilation's emulator folder comes first, as the
    // compilation's own emulator does on Windows; the Windows dosbox.exe there is no use here.
    const std::string bundled =
        JoinBelow(start.baseDir, ResolveFolderBelow(start.baseDir, kNativeEmulator));
    const std::optional<std::string> emulator =
        qt::FirstNativeExecutable(qt::EmulatorCandidates(bundled, std::getenv("PATH")));
    if (!emulator) {
        Tell(
            "DOSBox was not found. Install the dosbox package or put a DOSBox for Linux into "
            "dosbox-0.74.");
        return Process();
    }

    const std::optional<std::vector<std::string>> arguments = ComposeDosBoxArguments(
        start.baseDir, ResolveFolderBelow(start.baseDir, start.path), start.exe, start.cmd);
    if (!arguments) {
        Tell(
            "The game cannot be started in DOSBox: its folder or command holds characters that "
            "DOSBox cannot take.");
        return Process();
    }

    // The emulator runs in the compilation's emulator folder, as on Windows, so that a
    // dosbox.conf the compilation keeps there applies; the arguments need no working
    // directory of their own.
    const std::string emulatorFolder =
        JoinBelow(start.baseDir, ResolveFolderBelow(start.baseDir, kDosBoxFolder));
    const std::string directory = IsFolder(emulatorFolder) ? emulatorFolder : start.baseDir;

    qt::StartResult started = qt::SpawnChild(*emulator, *arguments, directory);
    if (!started.process.IsValid()) {
        Tell("DOSBox (\"" + *emulator +
             "\") could not be started: " + std::strerror(started.error) + ".");
    }
    return std::move(started.process);
}

}  // namespace pelldrake::ui::platform
