#include "studio/qt/prompts.h"

#include <QFontMetrics>
#include <QInputDialog>
#include <QPushButton>
#include <algorithm>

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

std::optional<QString> AskText(QWidget* parent, const QString& question,
                               const QString& proposal) {
    QInputDialog prompt(parent);
    prompt.setWindowTitle(kStudioName);
    prompt.setLabelText(question);
    prompt.setTextValue(proposal);
    // The window system's title bar and the field both want room: a prompt of Qt's own width cuts
    // the studio's name in its title and a long file name in its field.
    const QFontMetrics metrics(prompt.font());
    const int wanted = std::max({metrics.horizontalAdvance(proposal),
                                 metrics.horizontalAdvance(question),
                                 metrics.horizontalAdvance(kStudioName) * 2}) +
                       8 * metrics.averageCharWidth();
    prompt.resize(std::max(prompt.sizeHint().width(), wanted), prompt.sizeHint().height());
    if (prompt.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return prompt.textValue();
}

QMessageBox::StandardButton AskToRemoveCopy(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, kStudioName, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.button(QMessageBox::Yes)->setText("&Remove the Copy");
    box.button(QMessageBox::No)->setText("&Keep the Copy");
    box.button(QMessageBox::Cancel)->setText("&Cancel");
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::Cancel);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton AskToSave(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, kStudioName, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.button(QMessageBox::Save)->setText("&Save");
    box.button(QMessageBox::Discard)->setText("&Discard");
    box.button(QMessageBox::Cancel)->setText("&Cancel");
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace pelldrake::studio
