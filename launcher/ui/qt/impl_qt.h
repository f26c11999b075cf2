#pragma once

// The Qt backend's halves of the platform objects, shared by the backend's sources and its
// test driver; nothing outside qt/ includes this.

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QWidget>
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
    std::vector<MenuEntry> systemMenu;
    qt::ModalLoop* loop = nullptr;
    bool ended = false;
    int result = -1;
    // The painter of the paint under way, for a PaintScope of OnPaint.
    QPainter* painter = nullptr;
    Canvas::Impl paintScopeCanvas;
};

namespace qt {

// Window show states the Qt window reports in a placement record, beside platform.h's kShowHide.
inline constexpr unsigned kShowNormal = 1;     // SW_SHOWNORMAL
inline constexpr unsigned kShowMinimized = 2;  // SW_SHOWMINIMIZED
inline constexpr unsigned kShowMaximized = 3;  // SW_SHOWMAXIMIZED

// The dialog's window; null while the dialog is not open.
QWidget* WindowOf(const Dialog& dialog);

// Whether the icon holds a picture.
inline bool IsEmpty(const Icon& icon) {
    return icon.GetImpl().icon.isNull();
}

inline QRect ToQRect(const Rect& rect) {
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

// Our dialogs whose windows are open now, innermost last.
const std::vector<Dialog*>& OpenDialogs();

}  // namespace qt

}  // namespace pelldrake::ui
