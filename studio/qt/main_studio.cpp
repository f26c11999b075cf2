// pelldrake-studio [FOLDER]: the publisher's editor of a compilation, opened on FOLDER, or on its
// start page (New compilation, Open, the compilations opened last) without one.
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <string>
#include <vector>

#include "core/command_line/launcher_arguments.h"
#include "host/disk_reads_posix.h"
#include "res/resource.h"
#include "studio/icon/studio_icon.h"
#include "studio/qt/studio_command_line.h"
#include "studio/qt/studio_document.h"
#include "studio/qt/studio_window.h"
#include "ui/qt/command_line_texts_qt.h"
#include "ui/qt/display_guard_qt.h"
#include "ui/qt/resources_qt.h"
#include "ui/qt/translations_qt.h"

namespace {

constexpr const char* kCommand = "pelldrake-studio";

std::string Usage() {
    return pelldrake::studio::StudioUsageText(kCommand);
}

}  // namespace

int main(int argc, char** argv) {
    using pelldrake::LauncherArguments;
    // Our texts in the desktop's language from the first line on, as the command line is
    // answered before there is a display. The studio's own, and the launcher's: its command
    // line's and the messages of a slot tried in the preview.
    pelldrake::ui::qt::LoadTranslations(
        QStringList{QStringLiteral("pelldrake-studio"), QStringLiteral("pelldrake-check"),
                    QStringLiteral("pelldrake")});
    const LauncherArguments arguments =
        pelldrake::ParseLauncherArguments(std::vector<std::string>(argv + 1, argv + argc));
    switch (arguments.action) {
        case LauncherArguments::Action::Help:
            std::fputs(Usage().c_str(), stdout);
            return 0;
        case LauncherArguments::Action::Version:
            std::printf("%s %s\n", kCommand, PELLDRAKE_VERSION);
            return 0;
        case LauncherArguments::Action::BadUsage:
            std::fprintf(stderr, "%s: %s\n%s", kCommand,
                         pelldrake::ui::qt::BadUsageText(arguments).c_str(), Usage().c_str());
            return 2;
        case LauncherArguments::Action::Run:
            break;
    }

    // A folder that cannot be opened is said before any window, as no display is needed for it.
    if (arguments.folder) {
        if (const std::optional<pelldrake::FolderRefusal> refusal =
                pelldrake::RefuseFolder(*arguments.folder)) {
            std::fprintf(
                stderr, "%s: %s\n", kCommand,
                pelldrake::ui::qt::FolderRefusedText(*arguments.folder, refusal->systemText)
                    .c_str());
            return 2;
        }
    }

    int qtArgc = argc > 0 ? 1 : 0;
    pelldrake::ui::qt::GuardDisplayConnection(kCommand);
    QApplication application(qtArgc, argv);
    pelldrake::ui::qt::ReleaseDisplayGuard();
    pelldrake::ui::qt::InstallTranslations();
    QApplication::setApplicationName(kCommand);
    QApplication::setWindowIcon(QPixmap::fromImage(
        pelldrake::studio::StudioIcon(pelldrake::ui::qt::LoadResourceImage(IDI_LAUNCHER))));

    pelldrake::studio::StudioDocument document;
    // Without a folder the window opens on its start page. The folder is opened before the
    // window is made, which then shows it at once.
    if (arguments.folder) {
        if (const std::optional<QString> why =
                document.Open(QString::fromStdString(*arguments.folder))) {
            std::fprintf(stderr, "%s: %s\n", kCommand,
                         pelldrake::studio::NotOpenedText(*why).c_str());
            return 2;
        }
    }
    pelldrake::studio::StudioWindow window(document);
    window.show();
    return application.exec();
}
