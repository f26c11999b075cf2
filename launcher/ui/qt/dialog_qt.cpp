// A modal dialog on Qt Widgets: the window and its controls built from the resource template,
// run in a modal loop of its own, and the Dialog members that the launcher's code calls.
#include <QAbstractButton>
#include <algorithm>

#include "core/text/text_encoding.h"
#include "ui/qt/accessibility_qt.h"
#include "ui/qt/dialog_controls_qt.h"
#include "ui/qt/dialog_window_qt.h"
#include "ui/qt/embedded_dialog_qt.h"
#include "ui/qt/impl_qt.h"
#include "ui/qt/modal_loop_qt.h"
#include "ui/qt/texts_qt.h"
#include "ui/qt/window_system_qt.h"

namespace pelldrake::ui {

namespace qt {

namespace {

std::vector<Dialog*> openDialogs;

// The owner, if its window is open.
Dialog* OwnerOf(Dialog& dialog) {
    Dialog* owner = dialog.Owner();
    return owner != nullptr && owner->GetImpl().window != nullptr ? owner : nullptr;
}

void SetCaptionText(QWidget& window, const std::string& text) {
    SetTextBytes(window, text);
    window.setWindowTitle(WindowTitleText(text));
}

}  // namespace

const std::vector<Dialog*>& OpenDialogs() {
    return openDialogs;
}

}  // namespace qt

const Dialog::Impl::Control* Dialog::Impl::Find(int id) const {
    for (const Control& control : controls) {
        if (control.id == id) {
            return &control;
        }
    }
    return nullptr;
}

const Dialog::Impl::Control* Dialog::Impl::FindWidget(const QWidget* widget) const {
    for (const Control& control : controls) {
        if (control.widget == widget) {
            return &control;
        }
    }
    return nullptr;
}

Dialog::Dialog(int templateId, Dialog* parent)
    : templateId(templateId), parent(parent), impl(std::make_unique<Impl>()) {}

Dialog::~Dialog() = default;

namespace qt {

namespace {

// Builds the dialog's window from its template, as a window of its own over ownerWindow or, where
// embedded, as a child of host.
DialogWindow* BuildWindow(Dialog& dialog, const res::DialogTemplate& dialogTemplate,
                          QWidget* parentWidget, bool embedded) {
    Dialog::Impl& impl = dialog.GetImpl();
    auto* window = new DialogWindow(dialog, parentWidget, dialogTemplate.appWindow);
    if (embedded) {
        window->setWindowFlags(Qt::Widget);
    }
    window->setFont(DialogFont(dialogTemplate));
    impl.window = window;
    impl.ended = false;
    impl.result = -1;
    SetCaptionText(*window, dialogTemplate.caption);
    BuildControls(dialog, dialogTemplate, window);
    openDialogs.push_back(&dialog);
    return window;
}

// Shows the window once OnInitDialog has run, the first tab stop focused where it asked so.
void ShowWindow(Dialog::Impl& impl, QWidget* window, bool focusFirst) {
    // Over the texts the dialog opens with, such as the About box's notice.
    FitDialogFont(impl, window);
    window->show();
    if (focusFirst) {
        if (QWidget* first = FirstTabStop(impl)) {
            first->setFocus(Qt::TabFocusReason);
        }
    }
}

void ReleaseWindow(Dialog& dialog) {
    Dialog::Impl& impl = dialog.GetImpl();
    openDialogs.erase(std::find(openDialogs.begin(), openDialogs.end(), &dialog));
    impl.owner = nullptr;
    QWidget* window = impl.window;
    impl.window = nullptr;
    impl.controls.clear();
    impl.systemMenu.clear();
    delete window;
}

}  // namespace

bool OpenEmbedded(Dialog& dialog, int templateId, QWidget* host,
                  const std::function<bool()>& init) {
    const res::DialogTemplate* dialogTemplate = res::FindDialogTemplate(templateId);
    if (dialogTemplate == nullptr || dialog.GetImpl().window != nullptr) {
        return false;
    }
    DialogWindow* window = BuildWindow(dialog, *dialogTemplate, host, true);
    // In the host's top-left corner, wherever the template would place a window of its own.
    window->move(0, 0);
    const bool focusFirst = init();
    // Inside another window the dialog takes the keyboard's focus only when the user gives it
    // (it is shown anew while the user types elsewhere), but holds its first control as its own
    // focus control, as it opens as a window.
    ShowWindow(dialog.GetImpl(), window, false);
    if (focusFirst) {
        window->HoldFocus(FirstTabStop(dialog.GetImpl()));
    }
    return true;
}

void CloseEmbedded(Dialog& dialog) {
    if (dialog.GetImpl().window != nullptr) {
        ReleaseWindow(dialog);
    }
}

}  // namespace qt

int Dialog::DoModal() {
    const res::DialogTemplate* dialogTemplate = res::FindDialogTemplate(templateId);
    if (dialogTemplate == nullptr || impl->window != nullptr) {
        return -1;
    }

    impl->owner = qt::OwnerOf(*this);
    QWidget* ownerWindow = impl->owner != nullptr ? qt::WindowOf(*impl->owner) : nullptr;
    qt::DialogWindow* window = qt::BuildWindow(*this, *dialogTemplate, ownerWindow, false);
    if (impl->owner != nullptr) {
        // The owner takes no input while this dialog runs, as the framework's DoModal disables
        // it.
        window->setWindowModality(Qt::WindowModal);
    }

    qt::ModalLoop loop;
    impl->loop = &loop;
    const bool focusFirst = OnInitDialog();
    if (!impl->ended && !qt::QuitRequested()) {
        qt::ShowWindow(*impl, window, focusFirst);
        loop.Run();
    }
    impl->loop = nullptr;
    qt::ReleaseWindow(*this);
    return impl->ended ? impl->result : -1;
}

void Dialog::EndDialog(int result) {
    impl->ended = true;
    impl->result = result;
    if (impl->loop != nullptr) {
        impl->loop->Exit();
    }
}

void Dialog::SetCaption(const std::string& text) {
    if (impl->window == nullptr) {
        return;
    }
    qt::SetCaptionText(*impl->window, text);
}

bool Dialog::IsIconic() const {
    return impl->window != nullptr && impl->window->isMinimized();
}

Rect Dialog::ClientRect() const {
    if (impl->window == nullptr) {
        return Rect{};
    }
    return Rect{0, 0, impl->window->width(), impl->window->height()};
}

WindowPlacement Dialog::GetPlacement() const {
    WindowPlacement placement;
    if (impl->window == nullptr) {
        return placement;
    }
    const QWidget& window = *impl->window;
    placement.showCmd = window.isMinimized()   ? qt::kShowMinimized
                        : window.isMaximized() ? qt::kShowMaximized
                                               : qt::kShowNormal;
    // There is no minimised or maximised position to remember on Linux.
    placement.minPosition = Point{-1, -1};
    placement.maxPosition = Point{-1, -1};
    // The frame's rectangle, as Windows gives the window rectangle; while minimised or
    // maximised, the rectangle the window returns to.
    const QRect client =
        window.isMinimized() || window.isMaximized() ? window.normalGeometry() : window.geometry();
    const QRect frame = window.frameGeometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    const QRect outer = client.marginsAdded(margins);
    placement.normalPosition =
        Rect{outer.left(), outer.top(), outer.left() + outer.width(), outer.top() + outer.height()};
    return placement;
}

void Dialog::SetPlacement(const WindowPlacement& placement) {
    QWidget* window = impl->window;
    if (window == nullptr) {
        return;
    }
    // An empty rectangle (the hiding record) names no place to be; the size is the fixed size
    // of the template, so only the position is taken.
    const Rect& normal = placement.normalPosition;
    if (normal.Width() > 0 && normal.Height() > 0) {
        window->move(normal.left, normal.top);
    }
    switch (placement.showCmd) {
        case kShowHide:
            window->hide();
            // The caller may block this thread next (waiting for the emulator): the window
            // must be gone from the screen before that, not at the next event loop turn.
            qt::SyncWithWindowSystem();
            break;
        case qt::kShowMinimized:
            window->showMinimized();
            break;
        case qt::kShowMaximized:
            window->showMaximized();
            break;
        default:
            window->showNormal();
            break;
    }
    // Every show command of a placement also activates the window. A window manager may still
    // refuse (focus stealing prevention), but a launcher coming back from a game is the
    // user's next step.
    if (placement.showCmd != kShowHide) {
        window->raise();
        window->activateWindow();
    }
}

void Dialog::Invalidate(bool) {
    // Every paint erases first (see paintEvent), so there is no repaint without erase.
    if (impl->window != nullptr) {
        impl->window->update();
    }
}

void Dialog::SetIcon(const Icon& icon, bool) {
    // One icon serves both sizes; the window system scales it.
    if (impl->window != nullptr && !qt::IsEmpty(icon)) {
        impl->window->setWindowIcon(icon.GetImpl().icon);
    }
}

bool Dialog::HasSystemMenu() const {
    return impl->window != nullptr;
}

void Dialog::AppendSystemMenuSeparator() {
    if (impl->window != nullptr) {
        impl->systemMenu.push_back(Impl::MenuEntry{0, ""});
    }
}

void Dialog::AppendSystemMenuItem(unsigned command, const std::string& text) {
    if (impl->window != nullptr) {
        impl->systemMenu.push_back(Impl::MenuEntry{command, text});
    }
}

void Dialog::SetItemText(int id, const std::string& text) {
    if (const Impl::Control* control = impl->Find(id)) {
        qt::ApplyText(*control, text);
        qt::DescribeByGroupBox(*impl, *control);
    }
}

void Dialog::NamePicture(int id, const std::string& name) {
    const Impl::Control* control = impl->Find(id);
    if (control != nullptr && impl->window != nullptr) {
        qt::ShowPictureToAccessibility(*impl->window, control->widget->geometry(),
                                       QString::fromStdString(DisplayText(name)));
    }
}

void Dialog::EnableItem(int id, bool enable) {
    if (const Impl::Control* control = impl->Find(id)) {
        control->widget->setEnabled(enable);
    }
}

void Dialog::ShowItem(int id, bool show) {
    if (const Impl::Control* control = impl->Find(id)) {
        control->widget->setVisible(show);
    }
}

bool Dialog::IsItemChecked(int id) const {
    const Impl::Control* control = impl->Find(id);
    auto* button = control != nullptr ? qobject_cast<QAbstractButton*>(control->widget) : nullptr;
    return button != nullptr && button->isCheckable() && button->isChecked();
}

void Dialog::SetItemChecked(int id, bool checked) {
    const Impl::Control* control = impl->Find(id);
    auto* button = control != nullptr ? qobject_cast<QAbstractButton*>(control->widget) : nullptr;
    if (button != nullptr && button->isCheckable()) {
        button->setChecked(checked);
    }
}

Rect Dialog::ItemRect(int id) const {
    const Impl::Control* control = impl->Find(id);
    if (control == nullptr) {
        return Rect{};
    }
    const QRect geometry = control->widget->geometry();
    return Rect{geometry.left(), geometry.top(), geometry.left() + geometry.width(),
                geometry.top() + geometry.height()};
}

QWidget* qt::WindowOf(const Dialog& dialog) {
    return dialog.GetImpl().window;
}

Dialog::PaintScope::PaintScope(Dialog& dialog) : dialog(dialog) {
    // Painting is possible only within the paint under way; elsewhere the canvas draws nothing.
    Impl& impl = dialog.GetImpl();
    impl.paintScopeCanvas = Canvas::Impl{impl.painter, impl.window};
    canvas = std::make_unique<Canvas>(impl.paintScopeCanvas);
}

Dialog::PaintScope::~PaintScope() = default;

}  // namespace pelldrake::ui
