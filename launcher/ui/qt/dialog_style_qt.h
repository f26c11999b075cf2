#pragma once

// How the dialogs' controls look where Windows draws them otherwise than the desktop's style:
// group box titles on the frame line, and the focus on a button or check box as the Windows
// dialog manager shows it.

#include <QProxyStyle>

namespace pelldrake::ui::qt {

// Everything else is drawn by the style the application uses.
class DialogStyle : public QProxyStyle {
public:
    DialogStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

// The one DialogStyle of the application, made at the first call.
QStyle* TheDialogStyle();

}  // namespace pelldrake::ui::qt
