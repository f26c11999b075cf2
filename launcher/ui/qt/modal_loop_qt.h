#pragma once

// The modal loops of the launcher's dialogs and message boxes, and the quit request that ends
// them all, as a posted WM_QUIT ends every modal loop on Windows.

#include <QEventLoop>

namespace pelldrake::ui::qt {

class ModalLoop {
public:
    // Handles events until Exit or a quit request; false when a quit request ended it (or was
    // already pending, in which case it does not run at all).
    bool Run();
    // Ends the loop once control is back in it; before Run, keeps Run from running.
    void Exit();

private:
    QEventLoop loop;
    bool exitRequested = false;
};

// Ends every running modal loop once the current handler has returned, and every later one at
// once, until the request is discarded.
void RequestQuit();
bool QuitRequested();
void DiscardQuitRequest();

}  // namespace pelldrake::ui::qt
