#include "ui/launcher_app.h"

#include "core/ini/launcher_keys.h"
#include "ui/launcher_dialog.h"

namespace pelldrake::ui {

bool LauncherApp::InitInstance() {
    const LauncherSource source = compilation ? *compilation : CurrentFolderSource();
    const std::string name = source.read(keys::kName);

    // The lock is named by the compilation, so two compilations run side by side while a
    // second launcher of the same one is refused. It is held until the dialog has ended, also
    // while the dialog hides during a DOSBox game.
    NamedMutex mutex = platform::CreateNamedMutex(name);
    if (!mutex.IsValid()) {
        platform::ShowMessage("Unable to create mutex.", "Error", MessageIcon::Stop);
        return false;
    }
    if (mutex.AlreadyExisted()) {
        platform::ShowMessage("Application is already running.", "Error", MessageIcon::Exclamation);
        return false;
    }

    platform::InitCommonControls();
    App::InitInstance();
    LauncherDialog dialog(nullptr, source);
    SetMainWindow(&dialog);
    dialog.DoModal();
    mutex.Close();
    SetMainWindow(nullptr);
    return false;
}

}  // namespace pelldrake::ui
