#pragma once

// A dialog's controls as Qt widgets, built from the resource template as the Windows dialog
// manager builds them.

#include <QFont>
#include <QWidget>
#include <string>

#include "res/dialog_templates.h"
#include "ui/qt/impl_qt.h"

namespace pelldrake::ui::qt {

// The font the template names, or the closest the desktop has, at the template's size.
QFont DialogFont(const res::DialogTemplate& dialogTemplate);

// Creates the template's controls on window in template order, which is also the tab order,
// each with its rectangle in the Windows layout, and gives window the template's fixed size.
void BuildControls(Dialog& dialog, const res::DialogTemplate& dialogTemplate, QWidget* window);

// Makes the window's font, the one font of the whole dialog, smaller as far as the texts the
// dialog now shows need to show whole.
void FitDialogFont(const Dialog::Impl& impl, QWidget* window);

// Shows text on the control as a control of its kind shows it.
void ApplyText(const Dialog::Impl::Control& control, const std::string& text);

// The first control that the Tab key reaches, as the dialog manager focuses it; null if none.
QWidget* FirstTabStop(const Dialog::Impl& impl);

}  // namespace pelldrake::ui::qt
