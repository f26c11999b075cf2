#include "ui/platform.h"

namespace pelldrake::ui {

namespace {
App* currentApp = nullptr;
}

App::App() {
    currentApp = this;
}

App::~App() {
    if (currentApp == this) {
        currentApp = nullptr;
    }
}

bool App::InitInstance() {
    return true;
}

App* TheApp() {
    return currentApp;
}

int RunApp() {
    App* app = TheApp();
    if (app == nullptr) {
        return 1;
    }
    // The launcher does all its work inside InitInstance, which returns false so that no
    // message loop follows.
    app->InitInstance();
    return 0;
}

}  // namespace pelldrake::ui
