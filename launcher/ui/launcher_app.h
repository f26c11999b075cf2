#pragma once

#include <optional>

#include "ui/launcher_dialog.h"
#include "ui/platform.h"

namespace pelldrake::ui {

// The launcher's application object: refuses a second launcher of the same compilation, then
// runs the launcher dialog until it ends.
class LauncherApp : public App {
public:
    // Always false: all the work happens inside, and no message loop follows.
    bool InitInstance() override;

    // The compilation the launcher runs, where it is not the current directory's (a disc
    // image); given before the start.
    void SetCompilation(LauncherSource source) { compilation = std::move(source); }

private:
    std::optional<LauncherSource> compilation;
};

}  // namespace pelldrake::ui
