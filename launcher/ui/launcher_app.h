#pragma once

#include "ui/platform.h"

namespace pelldrake::ui {

// The launcher's application object: refuses a second launcher of the same compilation, then
// runs the launcher dialog until it ends.
class LauncherApp : public App {
public:
    // Always false: all the work happens inside, and no message loop follows.
    bool InitInstance() override;
};

}  // namespace pelldrake::ui
