// Drives the launcher's dialogs on the Qt backend as a user would.
#include "ui/tests/test_driver.h"

#include "ui/qt/test_driver_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMetaObject>
#include <map>
#include <mutex>

#include "ui/qt/dialog_window_qt.h"
#include "ui/qt/impl_qt.h"
#include "ui/qt/modal_loop_qt.h"
#include "ui/qt/texts_qt.h"

namespace pelldrake::ui::testing {

namespace {

using qt::WindowOf;

// The active modal widget comes first. Otherwise the top-level widgets are searched, where the
// visibility test matters: the list also holds boxes that exist but are hidden.
QMessageBox* ShownMessageBox() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        return box;
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

// Whether each of our windows is shown in the Windows sense: minimising sends spontaneous hide
// events, but a minimised window is still visible there; only showing and hiding by the program
// count. Kept under a lock, as a test reads it from another thread while the GUI thread waits.
class WindowWatcher : public QObject {
public:
    // A window without an entry counts as not shown, and so does null, which is never entered. The
    // pointer serves only as a key and is not followed, so another thread may ask.
    bool IsShown(const QObject* window) const {
        std::lock_guard<std::mutex> lock(mutex);
        const auto found = shown.find(window);
        return found != shown.end() && found->second;
    }

protected:
    // Installed on the application, so it sees the events of all its objects and picks out
    // top-level windows. A show by the program records true, minimising after it changes nothing,
    // and a hide by the program records false.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool showOrHide = event->type() == QEvent::Show || event->type() == QEvent::Hide;
        if (showOrHide && !event->spontaneous() && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            std::lock_guard<std::mutex> lock(mutex);
            // Connects only at a window's first entry; otherwise each show and hide would add
            // another connection. Erasing the entry on destruction keeps a later window at the
            // same address from inheriting the old state.
            if (shown.find(watched) == shown.end()) {
                connect(watched, &QObject::destroyed, this, [this, watched] {
                    std::lock_guard<std::mutex> lock(mutex);
                    shown.erase(watched);
                });
            }
            shown[watched] = event->type() == QEvent::Show;
        }
        // The event is only observed; returning true would keep it from its window.
        return false;
    }

private:
    mutable std::mutex mutex;
    std::map<const QObject*, bool> shown;
};

// Null until WatchWindows runs, and IsVisible answers false until then.
WindowWatcher* watcher = nullptr;

const Dialog::Impl::Control* ControlOf(const Dialog& dialog, int id) {
    return dialog.GetImpl().Find(id);
}

// sendEvent delivers at once, so the target's handlers have finished on return and the event can
// live on the stack.
void SendKey(QWidget* target, QEvent::Type type, int key, const QString& text) {
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &event);
}

}  // namespace

// Further calls do nothing. Windows shown before the first call have no entry until the program
// next shows or hides them.
void WatchWindows() {
    if (watcher == nullptr) {
        watcher = new WindowWatcher;
        qApp->installEventFilter(watcher);
    }
}

// Queued even when called from the GUI thread: fn runs once an event loop gets to it, so it can be
// posted before a modal dialog opens and then act on that dialog.
void Post(std::function<void()> fn) {
    QMetaObject::invokeMethod(qApp, std::move(fn), Qt::QueuedConnection);
}

Dialog* ActiveDialog() {
    const std::vector<Dialog*>& open = qt::OpenDialogs();
    return open.empty() ? nullptr : open.back();
}

void Click(Dialog& dialog, int id) {
    const Dialog::Impl::Control* control = dialog.GetImpl().Find(id);
    auto* button = control != nullptr ? qobject_cast<QAbstractButton*>(control->widget) : nullptr;
    // A hidden or disabled button is left alone, as a user could not click it. The visibility test
    // is needed because click() itself only refuses disabled buttons.
    if (button != nullptr && button->isVisible() && button->isEnabled()) {
        button->click();
    }
}

void PressKey(Dialog& dialog, Key key) {
    QWidget* window = WindowOf(dialog);
    if (window == nullptr) {
        return;
    }
    QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
    const int qtKey = key == Key::Tab ? Qt::Key_Tab : Qt::Key_Space;
    const QString text = key == Key::Space ? QStringLiteral(" ") : QString();
    // The press may destroy its target, for instance by closing the dialog. The QPointer then
    // turns null and the release is not sent. Otherwise the release goes to the widget that got
    // the press, even if Tab has moved the focus.
    QPointer<QWidget> alive(target);
    SendKey(target, QEvent::KeyPress, qtKey, text);
    if (alive) {
        SendKey(target, QEvent::KeyRelease, qtKey, text);
    }
}

int FocusedItem(const Dialog& dialog) {
    QWidget* window = WindowOf(dialog);
    const Dialog::Impl::Control* control =
        window != nullptr ? dialog.GetImpl().FindWidget(window->focusWidget()) : nullptr;
    return control != nullptr ? control->id : 0;
}

// Returns the bytes kept by SetTextBytes, not the window's title, which may be decoded and have
// its "[*]" doubled.
std::string Caption(const Dialog& dialog) {
    QWidget* window = WindowOf(dialog);
    return window != nullptr ? qt::TextBytes(*window) : std::string();
}

bool IsVisible(const Dialog& dialog) {
    return watcher != nullptr && watcher->IsShown(WindowOf(dialog));
}

bool IsEnabled(const Dialog& dialog) {
    QWidget* window = WindowOf(dialog);
    if (window == nullptr || !window->isEnabled()) {
        return false;
    }
    // Qt blocks a window's input while a window-modal dialog it owns is open, where Windows
    // disables it.
    for (const Dialog* open : qt::OpenDialogs()) {
        if (open->GetImpl().owner == &dialog) {
            return false;
        }
    }
    return true;
}

std::string ItemText(const Dialog& dialog, int id) {
    const Dialog::Impl::Control* control = ControlOf(dialog, id);
    return control != nullptr ? qt::TextBytes(*control->widget) : std::string();
}

bool IsItemVisible(const Dialog& dialog, int id) {
    // As IsWindowVisible: shown itself and within a shown window.
    const Dialog::Impl::Control* control = ControlOf(dialog, id);
    return control != nullptr && control->widget->isVisible();
}

bool IsItemEnabled(const Dialog& dialog, int id) {
    // As IsWindowEnabled: the control's own state, whatever its window's.
    const Dialog::Impl::Control* control = ControlOf(dialog, id);
    // Asks relative to the window, as isEnabled would be false for every control of a disabled
    // window.
    return control != nullptr && control->widget->isEnabledTo(WindowOf(dialog));
}

std::vector<Rect> ControlRects(const Dialog& dialog) {
    std::vector<Rect> rects;
    for (const Dialog::Impl::Control& control : dialog.GetImpl().controls) {
        const QRect geometry = control.widget->geometry();
        // The right and bottom edges are exclusive: left 10 and width 75 give 85, where
        // QRect::right() would give 84.
        rects.push_back({geometry.left(), geometry.top(), geometry.left() + geometry.width(),
                         geometry.top() + geometry.height()});
    }
    return rects;
}

std::string SystemMenuItemText(const Dialog& dialog, unsigned command) {
    for (const Dialog::Impl::MenuEntry& entry : dialog.GetImpl().systemMenu) {
        // Command 0 never matches, even if an entry holds 0.
        if (entry.command == command && command != 0) {
            return entry.text;
        }
    }
    return "";
}

void SendSysCommand(Dialog& dialog, unsigned command) {
    qt::DispatchSysCommand(dialog, command);
}

std::optional<MessageBoxSeen> DismissMessageBox() {
    QMessageBox* box = ShownMessageBox();
    if (box == nullptr) {
        return std::nullopt;
    }
    // Everything is read before done() closes the box. An icon other than Critical or Warning
    // leaves the default of seen.icon.
    MessageBoxSeen seen;
    seen.text = qt::TextBytes(*box);
    seen.caption = box->windowTitle().toStdString();
    if (box->icon() == QMessageBox::Critical) {
        seen.icon = MessageIcon::Stop;
    } else if (box->icon() == QMessageBox::Warning) {
        seen.icon = MessageIcon::Exclamation;
    }
    box->done(QMessageBox::Ok);
    return seen;
}

void ProcessEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void DiscardQuitRequest() {
    qt::DiscardQuitRequest();
}

QImage GrabDialog(const Dialog& dialog) {
    QWidget* window = qt::WindowOf(dialog);
    return window == nullptr ? QImage() : window->grab().toImage();
}

std::optional<unsigned> PixelAt(Dialog& dialog, Point at) {
    auto* window = qt::WindowOf(dialog);
    if (window == nullptr || !window->rect().contains(at.x, at.y)) {
        return std::nullopt;
    }
    // The window rendered as it stands now, controls included.
    const QImage image = window->grab(QRect(at.x, at.y, 1, 1)).toImage();
    if (image.isNull()) {
        return std::nullopt;
    }
    // Drops the alpha byte: 0xFF336699 becomes 0x336699. At a device pixel ratio of 2 the
    // one-point grab holds 2 by 2 pixels, and the top left one is taken.
    return static_cast<unsigned>(image.pixel(0, 0)) & 0xFFFFFFu;
}

}  // namespace pelldrake::ui::testing
