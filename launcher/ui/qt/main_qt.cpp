// The Linux launcher's entry: the command line, the compilation's folder made the working
// directory (named, or chosen where the current folder holds none) or its disc image opened,
// then the application object's start routine, as the launcher runs when started inside the
// compilation.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <vector>

#include "core/command_line/launcher_arguments.h"
#include "core/files/host_path.h"
#include "host/base_directory.h"
#include "host/disk_files.h"
#include "ui/launcher_app.h"
#include "ui/posix/image_play_posix.h"
#include "ui/qt/command_line_texts_qt.h"
#include "ui/qt/compilation_chooser_qt.h"
#include "ui/qt/display_guard_qt.h"
#include "ui/qt/image_source_qt.h"
#include "ui/qt/translations_qt.h"

namespace {

constexpr const char* kCommand = "pelldrake";

// The one application object, constructed before main as the framework expects it.
pelldrake::ui::LauncherApp theApp;

bool OpenFolder(const std::string& folder) {
    const std::optional<pelldrake::FolderRefusal> refusal = pelldrake::EnterFolder(folder);
    if (!refusal) {
        return true;
    }
    std::fprintf(stderr, "%s: %s\n", kCommand,
                 pelldrake::ui::qt::FolderRefusedText(folder, refusal->systemText).c_str());
    return false;
}

// Whether path names a file, and so a disc image, rather than a folder.
bool IsImage(const std::string& path) {
    return pelldrake::DiskFiles().Kind(path) == pelldrake::EntryKind::File;
}

// Plays the compilation on the disc image at path; false, having said why, where it cannot.
bool OpenImage(const std::string& path) {
    std::string why;
    std::shared_ptr<const pelldrake::ui::posix::PlayedImage> image =
        pelldrake::ui::posix::OpenPlayedImage(path, &why);
    if (!image) {
        std::fprintf(stderr, "%s: %s\n", kCommand,
                     pelldrake::ui::qt::ImageRefusedText(path, why).c_str());
        return false;
    }
    // A disc of something else: an empty launcher would not say so.
    if (!image->ini) {
        std::fprintf(stderr, "%s: %s\n", kCommand,
                     pelldrake::ui::qt::NoCompilationText(path).c_str());
        return false;
    }
    pelldrake::ui::posix::PlayFromImage(image);
    theApp.SetCompilation(pelldrake::ui::qt::ImageSource(image));
    return true;
}

// Opens the compilation chosen or named: its folder, or its disc image.
bool OpenCompilation(const std::string& path) {
    return IsImage(path) ? OpenImage(path) : OpenFolder(path);
}

}  // namespace

int main(int argc, char** argv) {
    using pelldrake::LauncherArguments;
    // Our texts in the desktop's language from the first line on, as the command line is
    // answered before there is a display.
    pelldrake::ui::qt::LoadTranslations({QStringLiteral("pelldrake")});
    const LauncherArguments arguments =
        pelldrake::ParseLauncherArguments(std::vector<std::string>(argv + 1, argv + argc));
    switch (arguments.action) {
        case LauncherArguments::Action::Help:
            std::fputs(pelldrake::ui::qt::LauncherUsageText(kCommand).c_str(), stdout);
            return 0;
        case LauncherArguments::Action::Version:
            std::printf("%s %s\n", kCommand, PELLDRAKE_VERSION);
            return 0;
        case LauncherArguments::Action::BadUsage:
            std::fprintf(stderr, "%s: %s\n%s", kCommand,
                         pelldrake::ui::qt::BadUsageText(arguments).c_str(),
                         pelldrake::ui::qt::LauncherUsageText(kCommand).c_str());
            return 2;
        case LauncherArguments::Action::Run:
            break;
    }
    const auto holdsCompilation = [](const std::string& path) {
        if (IsImage(path)) {
            std::string why;
            const auto image = pelldrake::ui::posix::OpenPlayedImage(path, &why);
            return image && image->ini;
        }
        return pelldrake::HoldsLauncherIni(pelldrake::DiskFiles(), path);
    };
    // The named folder or image is the compilation, whatever the desktop or the shell started us
    // in.
    if (arguments.folder) {
        if (!OpenCompilation(*arguments.folder)) {
            return 2;
        }
        // A disc not yet mounted, or the wrong folder: an empty launcher would not say so.
        if (!IsImage(*arguments.folder) && !holdsCompilation(".")) {
            std::fprintf(stderr, "%s: %s\n", kCommand,
                         pelldrake::ui::qt::NoCompilationText(*arguments.folder).c_str());
            return 2;
        }
    }

    // Qt takes none of the arguments: they are ours.
    int qtArgc = argc > 0 ? 1 : 0;
    pelldrake::ui::qt::GuardDisplayConnection(kCommand);
    QApplication application(qtArgc, argv);
    pelldrake::ui::qt::ReleaseDisplayGuard();
    pelldrake::ui::qt::InstallTranslations();
    // Hiding the launcher during a game or closing a message box must not end the
    // application: only the launcher's own logic ends it.
    QApplication::setQuitOnLastWindowClosed(false);

    // Started from the menu, the launcher is in the home folder: it asks for the compilation.
    if (!arguments.folder && !holdsCompilation(".")) {
        const std::optional<std::string> chosen = pelldrake::ui::qt::ChooseCompilationFolder(
            QFile::encodeName(QDir::homePath()).toStdString(), holdsCompilation);
        if (!chosen) {
            return 0;
        }
        if (!OpenCompilation(*chosen)) {
            return 2;
        }
    }
    return pelldrake::ui::RunApp();
}
