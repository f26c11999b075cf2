#include "studio/qt/prompts.h"

namespace pelldrake::studio {

void Warn(QWidget* parent, const QString& text) {
    QMessageBox::warning(parent, kStudioName, text);
}

void Tell(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, kStudioName, text);
}

QMessageBox::StandardButton Ask(QWidget* parent, const QString& text,
                                QMessageBox::StandardButtons buttons) {
    return QMessageBox::question(parent, kStudioName, text, buttons);
}

}  // namespace pelldrake::studio
