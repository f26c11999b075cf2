// The modal dialog on Qt Widgets: a QDialog built from the resource template, with the Windows
// dialog manager's keyboard, system-menu and painting conventions forwarded to the handlers.
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

#include "core/text_encoding.h"
#include "ui/qt/control_text.h"
#include "ui/qt/dialog_units.h"
#include "ui/qt/impl_qt.h"
#include "ui/qt/modal_loop_qt.h"
#include "ui/qt/resources_qt.h"
#include "ui/qt/window_system_qt.h"

namespace pelldrake::ui {

namespace qt {

namespace {

constexpr unsigned kSysCommandClose = 0xF060;     // SC_CLOSE
constexpr unsigned kSysCommandMinimize = 0xF020;  // SC_MINIMIZE
constexpr unsigned kSysCommandRestore = 0xF120;   // SC_RESTORE

std::vector<Dialog*> openDialogs;

QString Shown(const std::string& bytes) {
    return QString::fromStdString(DisplayText(bytes));
}

QString WindowTitle(const std::string& bytes) {
    return QString::fromStdString(EscapedWindowTitle(DisplayText(bytes)));
}

bool IsButton(res::ControlKind kind) {
    return kind == res::ControlKind::PushButton || kind == res::ControlKind::DefPushButton;
}

void ApplyText(const Dialog::Impl::Control& control) {
    const QString text = Shown(control.text);
    if (auto* button = qobject_cast<QAbstractButton*>(control.widget)) {
        // '&' marks the mnemonic and "&&" is one '&', as on Windows.
        button->setText(text);
    } else if (auto* box = qobject_cast<QGroupBox*>(control.widget)) {
        box->setTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(control.widget)) {
        if (control.kind == res::ControlKind::StaticText) {
            label->setText(QString::fromStdString(
                StaticControlText(DisplayText(control.text), control.noPrefix)));
        }
    }
}

// A command the keyboard or the close box gives, as the dialog manager gives it: not when the
// control of that ID is there but disabled.
void CommandFromKeyboard(Dialog& dialog, int id) {
    const Dialog::Impl::Control* control = dialog.GetImpl().Find(id);
    if (control != nullptr && !control->widget->isEnabled()) {
        QApplication::beep();
        return;
    }
    dialog.OnCommand(id);
}

}  // namespace

// The dialog's window. It hides, shows and ends only as the Dialog tells it.
class DialogWindow : public QDialog {
public:
    DialogWindow(Dialog& dialog, QWidget* ownerWindow, bool appWindow)
        : QDialog(ownerWindow, WindowFlags(appWindow)), dialog(dialog) {
        auto* menuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
        connect(menuKey, &QShortcut::activated, this,
                [this] { ShowSystemMenu(mapToGlobal(QPoint(0, 0))); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Qt has no erase message: every paint erases first, through the handler, and then
        // paints, as BeginPaint sends WM_ERASEBKGND before WM_PAINT is handled.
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

    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
            case Qt::Key_Escape:
                CommandFromKeyboard(dialog, kIdCancel);
                return;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                EnterPressed();
                return;
            default:
                QDialog::keyPressEvent(event);
        }
    }

    void closeEvent(QCloseEvent* event) override {
        // The close box is the system menu's Close: the dialog decides, the window stays.
        event->ignore();
        DispatchSysCommand(dialog, kSysCommandClose);
    }

    void reject() override { CommandFromKeyboard(dialog, kIdCancel); }

    void contextMenuEvent(QContextMenuEvent* event) override { ShowSystemMenu(event->globalPos()); }

    // Minimising sends spontaneous hide events, but a minimised window is still visible in the
    // Windows sense; only showing and hiding by the program count.
    void showEvent(QShowEvent* event) override {
        if (!event->spontaneous()) {
            dialog.GetImpl().visible = true;
        }
        QDialog::showEvent(event);
    }

    void hideEvent(QHideEvent* event) override {
        if (!event->spontaneous()) {
            dialog.GetImpl().visible = false;
        }
        QDialog::hideEvent(event);
    }

private:
    static Qt::WindowFlags WindowFlags(bool appWindow) {
        // A window of its own (with a taskbar entry) or a dialog over its owner; a caption with
        // the close box and no minimise or maximise box, as the templates' styles say.
        return (appWindow ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint |
               Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
               Qt::MSWindowsFixedSizeDialogHint;
    }

    void EnterPressed() {
        // The focused push button, else the default push button, else IDOK.
        const Dialog::Impl& impl = dialog.GetImpl();
        const Dialog::Impl::Control* focused = impl.FindWidget(focusWidget());
        if (focused != nullptr && IsButton(focused->kind)) {
            static_cast<QAbstractButton*>(focused->widget)->click();
            return;
        }
        int id = kIdOk;
        for (const Dialog::Impl::Control& control : impl.controls) {
            if (control.kind == res::ControlKind::DefPushButton) {
                id = control.id;
                break;
            }
        }
        CommandFromKeyboard(dialog, id);
    }

    // The entries the dialog appended to its system menu: Linux window managers keep their
    // window menu to themselves, so they are offered here.
    void ShowSystemMenu(const QPoint& at) {
        const std::vector<Dialog::Impl::MenuEntry> entries = dialog.GetImpl().systemMenu;
        if (entries.empty()) {
            return;
        }
        QMenu menu(this);
        for (const Dialog::Impl::MenuEntry& entry : entries) {
            if (entry.command == 0) {
                menu.addSeparator();
            } else {
                menu.addAction(Shown(entry.text))->setData(entry.command);
            }
        }
        QPointer<DialogWindow> alive(this);
        QAction* chosen = menu.exec(at);
        if (chosen != nullptr && alive) {
            DispatchSysCommand(dialog, chosen->data().toUInt());
        }
    }

    Dialog& dialog;
};

namespace {

QWidget* CreateControl(const res::ControlTemplate& control, QWidget* window) {
    switch (control.kind) {
        case res::ControlKind::PushButton:
        case res::ControlKind::DefPushButton: {
            auto* button = new QPushButton(window);
            // Enter is the dialog's, as on Windows; only the template's default button is
            // shown as the default.
            button->setAutoDefault(false);
            button->setDefault(control.kind == res::ControlKind::DefPushButton);
            return button;
        }
        case res::ControlKind::AutoCheckBox:
            return new QCheckBox(window);
        case res::ControlKind::GroupBox: {
            auto* box = new QGroupBox(window);
            // A group box is only a frame: clicks go to whatever lies beneath, as on Windows.
            box->setAttribute(Qt::WA_TransparentForMouseEvents);
            return box;
        }
        case res::ControlKind::StaticText: {
            auto* label = new QLabel(window);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case res::ControlKind::StaticBitmap: {
            auto* label = new QLabel(window);
            label->setPixmap(QPixmap::fromImage(LoadResourceImage(control.imageId)));
            return label;
        }
    }
    return new QWidget(window);
}

Qt::FocusPolicy FocusPolicy(const res::ControlTemplate& control) {
    if (control.tabStop) {
        return Qt::StrongFocus;
    }
    const bool clickable = IsButton(control.kind) || control.kind == res::ControlKind::AutoCheckBox;
    return clickable ? Qt::ClickFocus : Qt::NoFocus;
}

// Creates the controls of the template in its order, which is also the tab order.
void BuildControls(Dialog& dialog, const res::DialogTemplate& dialogTemplate, QWidget* window) {
    const QFontMetrics metrics(window->font());
    const BaseUnits units = BaseUnitsFromFont(
        metrics.horizontalAdvance(QString::fromLatin1(kAverageWidthSample)), metrics.height());

    Dialog::Impl& impl = dialog.GetImpl();
    QWidget* previousTabStop = nullptr;
    for (const res::ControlTemplate& control : dialogTemplate.controls) {
        QWidget* widget = CreateControl(control, window);
        const Rect rect =
            DialogUnitsToPixels(control.x, control.y, control.width, control.height, units);
        if (control.kind == res::ControlKind::StaticBitmap) {
            // SS_BITMAP: the control takes the picture's size at the template's position.
            widget->setGeometry(rect.left, rect.top, widget->sizeHint().width(),
                                widget->sizeHint().height());
        } else {
            widget->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
        }
        widget->setFocusPolicy(FocusPolicy(control));
        if (!control.visible) {
            widget->hide();
        }
        if (control.tabStop) {
            if (previousTabStop != nullptr) {
                QWidget::setTabOrder(previousTabStop, widget);
            }
            previousTabStop = widget;
        }
        impl.controls.push_back(Dialog::Impl::Control{control.id, control.kind, control.noPrefix,
                                                      widget, control.text});
        ApplyText(impl.controls.back());
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const int id = control.id;
            QObject::connect(button, &QAbstractButton::clicked, window,
                             [&dialog, id] { dialog.OnCommand(id); });
        }
    }
    // On Windows the first control of a template lies on top of the later ones.
    for (auto it = impl.controls.rbegin(); it != impl.controls.rend(); ++it) {
        it->widget->raise();
    }

    const Rect client =
        DialogUnitsToPixels(0, 0, dialogTemplate.width, dialogTemplate.height, units);
    window->setFixedSize(client.Width(), client.Height());
}

// The templates' font. "MS Shell Dlg" is Windows' name for its dialog font, Tahoma, whose
// widths are close to those of Arial; where none of these is installed, the desktop's sans
// serif font stands in, and the dialog grows with its wider letters.
QFont DialogFont(const res::DialogTemplate& dialogTemplate) {
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Shell Dlg"),
                                   {QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                                    QStringLiteral("Arimo"), QStringLiteral("Arial")});
        return true;
    }();
    (void)substituted;
    QFont font(QString::fromLatin1(dialogTemplate.fontName), dialogTemplate.fontPointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The first control that the Tab key reaches, as the dialog manager focuses it.
QWidget* FirstTabStop(const Dialog::Impl& impl) {
    for (const Dialog::Impl::Control& control : impl.controls) {
        if (control.widget->focusPolicy() == Qt::StrongFocus && control.widget->isVisible() &&
            control.widget->isEnabled()) {
            return control.widget;
        }
    }
    return nullptr;
}

// The owner, if its window is open.
Dialog* OwnerOf(Dialog& dialog) {
    Dialog* owner = dialog.Owner();
    return owner != nullptr && owner->GetImpl().window != nullptr ? owner : nullptr;
}

}  // namespace

const std::vector<Dialog*>& OpenDialogs() {
    return openDialogs;
}

void DispatchSysCommand(Dialog& dialog, unsigned command) {
    if (dialog.OnSysCommand(command)) {
        return;
    }
    QWidget* window = static_cast<QWidget*>(dialog.NativeWindow());
    switch (command & kSysCommandMask) {
        case kSysCommandClose:
            // WM_CLOSE of a dialog is its Cancel.
            CommandFromKeyboard(dialog, kIdCancel);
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

int Dialog::DoModal() {
    const res::DialogTemplate* dialogTemplate = res::FindDialogTemplate(templateId);
    if (dialogTemplate == nullptr || impl->window != nullptr) {
        return -1;
    }

    impl->owner = qt::OwnerOf(*this);
    QWidget* ownerWindow =
        impl->owner != nullptr ? static_cast<QWidget*>(impl->owner->NativeWindow()) : nullptr;
    auto* window = new qt::DialogWindow(*this, ownerWindow, dialogTemplate->appWindow);
    window->setFont(qt::DialogFont(*dialogTemplate));
    impl->window = window;
    impl->ended = false;
    impl->result = -1;
    impl->caption = dialogTemplate->caption;
    window->setWindowTitle(qt::WindowTitle(impl->caption));
    qt::BuildControls(*this, *dialogTemplate, window);
    if (impl->owner != nullptr) {
        // The owner is disabled while this dialog runs, as the framework's DoModal does it.
        window->setWindowModality(Qt::WindowModal);
        ++impl->owner->GetImpl().ownedModals;
    }
    qt::openDialogs.push_back(this);

    qt::ModalLoop loop;
    impl->loop = &loop;
    const bool focusFirst = OnInitDialog();
    if (!impl->ended && !qt::QuitRequested()) {
        window->show();
        if (focusFirst) {
            if (QWidget* first = qt::FirstTabStop(*impl)) {
                first->setFocus(Qt::TabFocusReason);
            }
        }
        loop.Run();
    }
    impl->loop = nullptr;

    qt::openDialogs.erase(std::find(qt::openDialogs.begin(), qt::openDialogs.end(), this));
    if (impl->owner != nullptr) {
        --impl->owner->GetImpl().ownedModals;
        impl->owner = nullptr;
    }
    impl->window = nullptr;
    impl->controls.clear();
    impl->systemMenu.clear();
    impl->visible = false;
    delete window;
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
    impl->caption = text;
    impl->window->setWindowTitle(qt::WindowTitle(text));
}

std::string Dialog::Caption() const {
    return impl->window != nullptr ? impl->caption : "";
}

bool Dialog::IsVisible() const {
    return impl->visible;
}

bool Dialog::IsEnabled() const {
    return impl->window != nullptr && impl->window->isEnabled() && impl->ownedModals == 0;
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
    placement.showCmd = window.isMinimized()   ? kShowMinimized
                        : window.isMaximized() ? kShowMaximized
                                               : kShowNormal;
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
        case kShowMinimized:
            window->showMinimized();
            break;
        case kShowMaximized:
            window->showMaximized();
            break;
        default:
            window->showNormal();
            break;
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
    if (impl->window != nullptr && !icon.IsEmpty()) {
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

std::string Dialog::SystemMenuItemText(unsigned command) const {
    for (const Impl::MenuEntry& entry : impl->systemMenu) {
        if (entry.command == command && command != 0) {
            return entry.text;
        }
    }
    return "";
}

void Dialog::SetItemText(int id, const std::string& text) {
    auto* control = const_cast<Impl::Control*>(impl->Find(id));
    if (control != nullptr) {
        control->text = text;
        qt::ApplyText(*control);
    }
}

std::string Dialog::ItemText(int id) const {
    const Impl::Control* control = impl->Find(id);
    return control != nullptr ? control->text : "";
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

bool Dialog::IsItemVisible(int id) const {
    // As IsWindowVisible: shown itself and within a shown window.
    const Impl::Control* control = impl->Find(id);
    return control != nullptr && control->widget->isVisible();
}

bool Dialog::IsItemEnabled(int id) const {
    // As IsWindowEnabled: the control's own state, whatever its window's.
    const Impl::Control* control = impl->Find(id);
    return control != nullptr && control->widget->isEnabledTo(impl->window);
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

void* Dialog::NativeWindow() const {
    return static_cast<QWidget*>(impl->window);
}

Dialog::PaintScope::PaintScope(Dialog& dialog) : dialog(dialog) {
    // Painting is possible only within the paint under way; elsewhere the canvas draws nothing.
    Impl& impl = dialog.GetImpl();
    impl.paintScopeCanvas = Canvas::Impl{impl.painter, impl.window};
    canvas = std::make_unique<Canvas>(impl.paintScopeCanvas);
}

Dialog::PaintScope::~PaintScope() = default;

}  // namespace pelldrake::ui
