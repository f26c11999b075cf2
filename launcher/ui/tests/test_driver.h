#pragma once

// Drives the launcher's dialogs in a test as a user would, on whichever backend the test is
// built for (win32/test_driver_win32.cpp, qt/test_driver_qt.cpp). The launcher's own code
// never uses this.

#include <functional>
#include <optional>
#include <string>

#include "ui/platform.h"

namespace pelldrake::ui::testing {

// Runs fn later on this thread, inside whichever modal loop (dialog or message box) is then
// running.
void Post(std::function<void()> fn);

// The innermost of our dialogs that is open now; null if none is.
Dialog* ActiveDialog();

// Presses a button as the user would (BM_CLICK on Windows): a hidden or disabled button does
// nothing.
void Click(Dialog& dialog, int id);

// Chooses a command from the dialog's system menu (WM_SYSCOMMAND).
void SendSysCommand(Dialog& dialog, unsigned command);

struct MessageBoxSeen {
    std::string text;
    std::string caption;
    std::optional<MessageIcon> icon;
};

// Reads and dismisses the message box shown on this thread now, whoever showed it (our code
// or the platform's shell); nullopt if none is shown.
std::optional<MessageBoxSeen> DismissMessageBox();

// Handles the window messages or events that are pending on this thread.
void ProcessEvents();

// Discards a quit request that a modal loop left behind when it ended by it, so the next
// dialog of the same test process runs normally.
void DiscardQuitRequest();

// The colour (0xRRGGBB) of the dialog's client area at a point, as it shows on screen now;
// nullopt where it cannot be read.
std::optional<unsigned> PixelAt(Dialog& dialog, Point at);

}  // namespace pelldrake::ui::testing
