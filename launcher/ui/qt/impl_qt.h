#pragma once

// The Qt backend's halves of the platform objects, shared by the backend's sources and its
// test driver; nothing outside qt/ includes this.

#include <sys/types.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <atomic>
#include <string>
#include <vector>

#include "res/dialog_templates.h"
#include "ui/platform.h"

namespace pelldrake::ui {

namespace qt {
class DialogWindow;
class ModalLoop;
}  // namespace qt

struct Bitmap::Impl {
    QImage image;
};

struct Icon::Impl {
    QIcon icon;
};

struct Canvas::Impl {
    QPainter* painter = nullptr;  // null outside a paint: drawing then does nothing
    QWidget* widget = nullptr;
};

struct Dialog::Impl {
    struct Control {
        int id;
        res::ControlKind kind;
        bool noPrefix;
        QWidget* widget;
        std::string text;  // as set, 8-bit
    };
    struct MenuEntry {
        unsigned command;  // 0 for a separator
        std::string text;
    };

    // The first control with this ID, as GetDlgItem finds it; null if there is none.
    const Control* Find(int id) const;
    const Control* FindWidget(const QWidget* widget) const;

    // Open between the start and the end of DoModal.
    qt::DialogWindow* window = nullptr;
    Dialog* owner = nullptr;
    std::vector<Control> controls;
    std::string caption;
    std::vector<MenuEntry> systemMenu;
    qt::ModalLoop* loop = nullptr;
    bool ended = false;
    int result = -1;
    // Modal dialogs open now whose owner this dialog is: while there are any, it is disabled.
    int ownedModals = 0;
    // Read from other threads while the GUI thread is blocked (waiting for the emulator).
    std::atomic<bool> visible{false};
    // The painter of the paint under way, for a PaintScope of OnPaint.
    QPainter* painter = nullptr;
    Canvas::Impl paintScopeCanvas;
};

struct Process::Impl {
    pid_t pid = -1;
    // A child of ours is waited for with waitpid and must be reaped; a detached start is not
    // ours to reap.
    bool child = false;
    bool reaped = false;
};

struct NamedMutex::Impl {
    int fd = -1;  // the locked file; -1 for an unnamed lock or one held elsewhere
};

namespace qt {

// Our dialogs whose windows are open now, innermost last.
const std::vector<Dialog*>& OpenDialogs();

// A command of the system menu, handled as WM_SYSCOMMAND: the dialog's handler first, then the
// default handling of the commands that have one here.
void DispatchSysCommand(Dialog& dialog, unsigned command);

// The property of a message box that holds the 8-bit text it shows.
inline constexpr const char* kMessageTextProperty = "pelldrakeMessageText";

}  // namespace qt

}  // namespace pelldrake::ui
