#pragma once

// The studio's message boxes, each under the studio's name.

#include <QMessageBox>
#include <QString>
#include <optional>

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

// Asks for a line of text, proposal first, in a prompt wide enough for its title and the
// proposal; none where the user cancels or closes it.
std::optional<QString> AskText(QWidget* parent, const QString& question, const QString& proposal);

// Whether a copy the studio made is to be removed (Yes, "Remove the Copy"), kept (No, "Keep the
// Copy", the default) or nothing done (Cancel).
QMessageBox::StandardButton AskToRemoveCopy(QWidget* parent, const QString& text);

// Whether unsaved changes are to be saved (Save), given up (Discard) or kept for now (Cancel),
// each button with its mnemonic.
QMessageBox::StandardButton AskToSave(QWidget* parent, const QString& text);

}  // namespace pelldrake::studio
