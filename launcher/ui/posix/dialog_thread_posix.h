#pragma once

// Handing work from another thread of the POSIX services to the thread that runs the dialogs.

#include <functional>

namespace pelldrake::ui::posix {

// Runs task on the dialogs' thread at its next turn; defined by the window backend.
void RunOnDialogThread(std::function<void()> task);

}  // namespace pelldrake::ui::posix
