// The program's entry: the one application object, and WinMain handing over to it.
#include <windows.h>

#include "ui/launcher_app.h"

namespace {
pelldrake::ui::LauncherApp theApp;
}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return pelldrake::ui::RunApp();
}
