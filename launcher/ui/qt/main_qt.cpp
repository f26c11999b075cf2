// The Linux launcher's entry: the Qt application, then the application object's start routine.
#include <QApplication>

#include "ui/launcher_app.h"

namespace {

// The one application object, constructed before main as the framework expects it.
pelldrake::ui::LauncherApp theApp;

}  // namespace

int main(int argc, char** argv) {
    // The launcher takes no command-line options, Qt's own included.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication application(qtArgc, argv);
    // Hiding the launcher during a game or closing a message box must not end the
    // application: only the launcher's own logic ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    return pelldrake::ui::RunApp();
}
