#include "ui/qt/dialog_window_qt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QShortcut>

#include "ui/qt/impl_qt.h"
#include "ui/qt/texts_qt.h"

namespace pelldrake::ui::qt {

namespace {

constexpr unsigned kSysCommandClose = 0xF060;     // SC_CLOSE
constexpr unsigned kSysCommandMinimize = 0xF020;  // SC_MINIMIZE
constexpr unsigned kSysCommandRestore = 0xF120;   // SC_RESTORE

Qt::WindowFlags WindowFlags(bool appWindow) {
    // A caption with the close box and no minimise or maximise box, as the templates' styles
    // say.
    return (appWindow ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

std::vector<ControlState> ControlStates(const Dialog::Impl& impl) {
    std::vector<ControlState> states;
    for (const Dialog::Impl::Control& control : impl.controls) {
        states.push_back(ControlState{control.id, control.kind, control.widget->isEnabled()});
    }
    return states;
}

}  // namespace

DialogWindow::DialogWindow(Dialog& dialog, QWidget* ownerWindow, bool appWindow)
    : QDialog(ownerWindow, WindowFlags(appWindow)), dialog(dialog) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && isAncestorOf(now)) {
            heldFocus = now;
        }
    });
    // The keys reach the focused control before the window: they are looked at on their way.
    qApp->installEventFilter(this);
    auto* menuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(menuKey, &QShortcut::activated, this,
            [this] { ShowSystemMenu(mapToGlobal(QPoint(0, 0))); });
}

void DialogWindow::paintEvent(QPaintEvent*) {
    // Qt has no erase message: every paint erases first, through the handler, and then paints,
    // as BeginPaint sends WM_ERASEBKGND before WM_PAINT is handled.
    QPainter painter(this);
    Dialog::Impl& impl = dialog.GetImpl();
    Canvas::Impl canvasImpl{&painter, this};
    Canvas canvas(canvasImpl);
    impl.painter = &painter;
    if (!dialog.OnEraseBkgnd(canvas)) {
        canvas.EraseBackground();
    }
    dialog.OnPaint();
    impl.painter = nullptr;
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!keyEvent || !watched->isWidgetType() ||
        (watched != this && !isAncestorOf(static_cast<QWidget*>(watched)))) {
        return QDialog::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyRelease) {
        lastReleasedKey = key->key();
        lastReleaseTime = key->timestamp();
        return QDialog::eventFilter(watched, event);
    }
    // A key held down since before the window had the focus - Return that ended the game in
    // DOSBox, say - reaches the launcher shown again as the keyboard's repeats of it: they give
    // no command, or the game would start again at once. X gives each repeat as a release and a
    // press at the same moment, which Qt marks as a repeat only where it sees both together: a
    // press at the very moment of the same key's release is a repeat whatever its mark says.
    const bool commandKey = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                            key->key() == Qt::Key_Escape || key->key() == Qt::Key_Space;
    const bool repeat =
        key->isAutoRepeat() || (key->timestamp() != 0 && key->key() == lastReleasedKey &&
                                key->timestamp() == lastReleaseTime);
    if (commandKey && repeat) {
        event->accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            PressDialogKey(dialog, DialogKey::Escape);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            PressDialogKey(dialog, DialogKey::Enter);
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // The close box is the system menu's Close: the dialog decides, the window stays.
    event->ignore();
    DispatchSysCommand(dialog, kSysCommandClose);
}

void DialogWindow::reject() {
    PressDialogKey(dialog, DialogKey::Escape);
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    ShowSystemMenu(event->globalPos());
}

// The entries the dialog appended to its system menu: Linux window managers keep their window
// menu to themselves, so they are offered here.
void DialogWindow::ShowSystemMenu(const QPoint& at) {
    const std::vector<Dialog::Impl::MenuEntry> entries = dialog.GetImpl().systemMenu;
    if (entries.empty()) {
        return;
    }
    QMenu menu(this);
    for (const Dialog::Impl::MenuEntry& entry : entries) {
        if (entry.command == 0) {
            menu.addSeparator();
        } else {
            menu.addAction(ShownText(entry.text))->setData(entry.command);
        }
    }
    QPointer<DialogWindow> alive(this);
    QAction* chosen = menu.exec(at);
    if (chosen != nullptr && alive) {
        DispatchSysCommand(dialog, chosen->data().toUInt());
    }
}

void PressDialogKey(Dialog& dialog, DialogKey key) {
    const Dialog::Impl& impl = dialog.GetImpl();
    const std::vector<ControlState> states = ControlStates(impl);
    const ControlState* focused = nullptr;
    if (impl.window != nullptr) {
        if (const Dialog::Impl::Control* control = impl.FindWidget(impl.window->focusWidget())) {
            focused = &states[static_cast<std::size_t>(control - impl.controls.data())];
        }
    }
    if (const std::optional<int> command = CommandForKey(key, focused, states)) {
        dialog.OnCommand(*command);
    } else {
        QApplication::beep();
    }
}

void DispatchSysCommand(Dialog& dialog, unsigned command) {
    if (dialog.OnSysCommand(command)) {
        return;
    }
    QWidget* window = WindowOf(dialog);
    switch (command & kSysCommandMask) {
        case kSysCommandClose:
            // WM_CLOSE of a dialog is its Cancel.
            PressDialogKey(dialog, DialogKey::Escape);
            break;
        case kSysCommandMinimize:
            if (window != nullptr) {
                window->showMinimized();
            }
            break;
        case kSysCommandRestore:
            if (window != nullptr) {
                window->showNormal();
            }
            break;
        default:
            break;
    }
}

}  // namespace pelldrake::ui::qt
