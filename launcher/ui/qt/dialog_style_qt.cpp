#include "ui/qt/dialog_style_qt.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyleOption>

#include "ui/control_text.h"
#include "ui/qt/dialog_window_qt.h"
#include "ui/qt/impl_qt.h"

namespace pelldrake::ui::qt {

namespace {

// Whether widget is on a dialog shown inside another window (the studio's preview).
bool OnEmbeddedDialog(const QWidget* widget) {
    for (const QWidget* parent = widget; parent != nullptr; parent = parent->parentWidget()) {
        if (const auto* dialog = dynamic_cast<const DialogWindow*>(parent)) {
            return !dialog->isWindow();
        }
    }
    return false;
}

// The control that holds the focus of the dialog widget is on: its window's focus widget, or,
// for a dialog shown inside another window, the control it holds itself.
const QWidget* DialogFocusWidget(const QWidget* widget) {
    for (const QWidget* parent = widget; parent != nullptr; parent = parent->parentWidget()) {
        const auto* dialog = dynamic_cast<const DialogWindow*>(parent);
        if (dialog != nullptr && !dialog->isWindow()) {
            const QWidget* focused = QApplication::focusWidget();
            return focused != nullptr && dialog->isAncestorOf(focused) ? focused
                                                                       : dialog->HeldFocus();
        }
    }
    return widget != nullptr ? widget->window()->focusWidget() : nullptr;
}

// The Windows focus rectangle: a line of every other pixel, as DrawFocusRect draws it.
void DrawFocusRectangle(QPainter* painter, const QRect& rect, const QColor& colour) {
    const QBrush dots(colour, Qt::Dense4Pattern);
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), dots);
    painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), dots);
    painter->fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), dots);
    painter->fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), dots);
}

// On Windows the push button with the focus is the dialog's default one, drawn so; while the
// focus is on another push button, the template's default button is drawn as any other.
bool LooksDefault(const QStyleOptionButton& option, const QWidget* widget) {
    if (option.state & QStyle::State_HasFocus) {
        return true;
    }
    const QWidget* focused = DialogFocusWidget(widget);
    const bool focusOnAnotherButton = qobject_cast<const QPushButton*>(focused) != nullptr;
    return (option.features & QStyleOptionButton::DefaultButton) && !focusOnAnotherButton;
}

// Windows keeps a dialog's focus control while the dialog is not the active window (the focus
// belongs to the dialog's thread, not to the desktop), and the control goes on showing its focus
// rectangle: after a game, for one, whether or not the desktop gives the launcher back the
// activation. Qt gives the focus only to the active window's widget, so the window's own focus
// widget stands for it - unless another window of ours is active (the About box, a message),
// which has taken the focus from it as on Windows.
bool HoldsDialogFocus(const QStyleOption& option, const QWidget* widget) {
    if (option.state & QStyle::State_HasFocus) {
        return true;
    }
    // A dialog inside another window is one part of that window's keyboard: while the user types
    // elsewhere in the window, no control of the dialog may look as if the keys went to it.
    if (OnEmbeddedDialog(widget)) {
        return false;
    }
    const QWidget* active = QApplication::activeWindow();
    return widget != nullptr && widget->isVisible() && DialogFocusWidget(widget) == widget &&
           (active == nullptr || active == widget->window());
}

}  // namespace

DialogStyle::DialogStyle() : QProxyStyle(QApplication::style()->name()) {}

void DialogStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || box == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QFontMetrics& metrics = box->fontMetrics;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;
    const int titleWidth = box->text.isEmpty() ? 0 : metrics.size(flags, box->text).width();
    const GroupBoxLayout layout =
        LayOutGroupBox(Size{box->rect.width(), box->rect.height()}, titleWidth, metrics.height());
    painter->save();
    painter->translate(box->rect.topLeft());
    // Etched: a shadow line with a light one inside and below it, as Windows draws EDGE_ETCHED.
    qDrawShadeRect(painter, ToQRect(layout.frame), box->palette, true, 1, 0);
    if (layout.title.Width() > 0) {
        painter->fillRect(ToQRect(layout.titleSpace), box->palette.window());
        painter->setClipRect(ToQRect(layout.title));
        proxy()->drawItemText(painter, ToQRect(layout.title), flags, box->palette,
                              box->state & State_Enabled, box->text, QPalette::WindowText);
    }
    painter->restore();
}

void DialogStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (button == nullptr || (element != CE_PushButton && element != CE_CheckBox)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionButton shown = *button;
    shown.state.setFlag(State_HasFocus, HoldsDialogFocus(*button, widget));
    if (element == CE_CheckBox) {
        QProxyStyle::drawControl(element, &shown, painter, widget);
        return;
    }
    shown.features.setFlag(QStyleOptionButton::DefaultButton, LooksDefault(shown, widget));
    QProxyStyle::drawControl(element, &shown, painter, widget);
    // Not every style draws a push button's focus rectangle itself; Windows draws it 3 pixels
    // in from the button's edges.
    if (shown.state & State_HasFocus) {
        DrawFocusRectangle(painter, shown.rect.adjusted(3, 3, -3, -3),
                           shown.palette.color(QPalette::ButtonText));
    }
}

void DialogStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    // A push button's is drawn with the button (see drawControl).
    if (element != PE_FrameFocusRect || qobject_cast<const QPushButton*>(widget) != nullptr) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Shown whenever the control has the focus, whether the mouse or the keyboard gave it, as
    // in the Windows dialog.
    DrawFocusRectangle(painter, option->rect, option->palette.color(QPalette::WindowText));
}

QStyle* TheDialogStyle() {
    // Owned by the application, so it goes with it.
    static QPointer<DialogStyle> style;
    if (style == nullptr) {
        style = new DialogStyle;
        style->setParent(qApp);
    }
    return style;
}

}  // namespace pelldrake::ui::qt
