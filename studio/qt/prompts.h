#pragma once

// The studio's message boxes, each under the studio's name.

#include <QMessageBox>
#include <QString>

class QWidget;

namespace pelldrake::studio {

inline constexpr const char* kStudioName = "Pelldrake Studio";

// Something went wrong, or the user must know it before going on.
void Warn(QWidget* parent, const QString& text);
// What the user may like to know.
void Tell(QWidget* parent, const QString& text);
// A question with the given buttons; the button the user chose (Escape: the box's escape button).
QMessageBox::StandardButton Ask(QWidget* parent, const QString& text,
                                QMessageBox::StandardButtons buttons);

}  // namespace pelldrake::studio
