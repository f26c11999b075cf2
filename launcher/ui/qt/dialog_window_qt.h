#pragma once

// The window of a dialog on Qt: the Windows dialog manager's keyboard, close box, system menu
// and painting conventions, each handed to the Dialog's handlers.

#include <QDialog>
#include <QPointer>

#include "ui/dialog_keys.h"
#include "ui/platform.h"

namespace pelldrake::ui::qt {

// It hides, shows and ends only as its Dialog tells it.
class DialogWindow : public QDialog {
public:
    // appWindow: a window of its own with a taskbar entry, rather than a dialog over its owner.
    DialogWindow(Dialog& dialog, QWidget* ownerWindow, bool appWindow);

    // Shown inside another window, the dialog still holds a focus control of its own, as it
    // would as a window: the control last focused in it, control at first.
    QWidget* HeldFocus() const { return heldFocus; }
    void HoldFocus(QWidget* control) { heldFocus = control; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A press of Return, Enter, Escape or Space that is the keyboard's repeat of a key held down
    // gives nothing, whichever of the dialog's controls has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowSystemMenu(const QPoint& at);

    Dialog& dialog;
    QPointer<QWidget> heldFocus;
    // The last key released in the window, and when (the window system's time, 0: none).
    int lastReleasedKey = 0;
    unsigned long lastReleaseTime = 0;
};

// A key as the dialog manager handles it: the command it gives, or a beep.
void PressDialogKey(Dialog& dialog, DialogKey key);

// A command of the system menu, handled as WM_SYSCOMMAND: the dialog's handler first, then the
// default handling of the commands that have one here.
void DispatchSysCommand(Dialog& dialog, unsigned command);

}  // namespace pelldrake::ui::qt
