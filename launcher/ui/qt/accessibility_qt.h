#pragma once

// What accessibility tools (a screen reader, through AT-SPI) learn of a dialog beyond what its
// controls say of themselves.

#include <QRect>
#include <QString>

#include "ui/qt/impl_qt.h"

class QWidget;

namespace pelldrake::ui::qt {

// A group box titles the controls inside it, as Windows screen readers read it: where control is
// a group box, each button inside its rectangle is described by its title.
void DescribeByGroupBox(const Dialog::Impl& impl, const Dialog::Impl::Control& control);

// The picture the dialog paints at rect in window, as a graphic named name.
void ShowPictureToAccessibility(QWidget& window, const QRect& rect, const QString& name);

}  // namespace pelldrake::ui::qt
