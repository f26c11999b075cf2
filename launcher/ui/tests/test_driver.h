#pragma once

// Drives the launcher's dialogs in a test as a user would, on whichever backend the test is
// built for (win32/test_driver_win32.cpp, qt/test_driver_qt.cpp). The launcher's own code
// never uses this.

#include <functional>
#include <optional>
#include <string>
#include <vector>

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

enum class Key { Tab, Space };

// Presses and releases a key in the dialog as the user would, with the focus where it is.
void PressKey(Dialog& dialog, Key key);

// The ID of the dialog's control that has the focus; 0 when none has it.
int FocusedItem(const Dialog& dialog);

// Chooses a command from the dialog's system menu (WM_SYSCOMMAND).
void SendSysCommand(Dialog& dialog, unsigned command);

struct MessageBoxSeen {
    std::string text;
    std::string caption;
    std::optional<MessageIcon> icon;
};

// What the user sees of a dialog, as the Windows functions report it: texts as the 8-bit bytes
// they were set from (GetWindowTextA), shown and enabled states (IsWindowVisible,
// IsWindowEnabled).
std::string Caption(const Dialog& dialog);
// Whether the dialog's window is shown (a minimised one is); also asked from another thread
// while the dialog's own thread waits.
bool IsVisible(const Dialog& dialog);
// False while a modal dialog that this one owns is open.
bool IsEnabled(const Dialog& dialog);
std::string ItemText(const Dialog& dialog, int id);
bool IsItemVisible(const Dialog& dialog, int id);
bool IsItemEnabled(const Dialog& dialog, int id);
// The window rectangle of each of the dialog's controls in its client coordinates, in template
// order, those without an ID included.
std::vector<Rect> ControlRects(const Dialog& dialog);
// The text of the system menu's entry with this command; "" when there is none.
std::string SystemMenuItemText(const Dialog& dialog, unsigned command);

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
