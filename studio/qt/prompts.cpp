#include "studio/qt/prompts.h"

#include <QCoreApplication>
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

std::optional<QString> AskText(QWidget* parent, const QString& question, const QString& proposal) {
    QInputDialog prompt(parent);
    prompt.setWindowTitle(kStudioName);
    prompt.setLabelText(question);
    prompt.setTextValue(proposal);
    // The window system's title bar and the field both want room: a prompt of Qt's own width cuts
    // the studio's name in its title and a long file name in its field.
    const QFontMetrics metrics(prompt.font());
    const int wanted =
        std::max({metrics.horizontalAdvance(proposal), metrics.horizontalAdvance(question),
                  metrics.horizontalAdvance(kStudioName) * 2}) +
        8 * metrics.averageCharWidth();
    prompt.resize(std::max(prompt.sizeHint().width(), wanted), prompt.sizeHint().height());
    if (prompt.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return prompt.textValue();
}

namespace {

struct NamedButton {
    QMessageBox::StandardButton button;
    const char* text;  // with its mnemonic, marked for the catalogue
};

// A question whose three buttons say what they do, each with its mnemonic; the last one is the
// escape button (Cancel).
QMessageBox::StandardButton AskWithNamedButtons(QWidget* parent, const QString& text,
                                                const NamedButton (&buttons)[3],
                                                QMessageBox::StandardButton defaultButton) {
    QMessageBox box(QMessageBox::Question, kStudioName, text,
                    buttons[0].button | buttons[1].button | buttons[2].button, parent);
    for (const NamedButton& named : buttons) {
        box.button(named.button)->setText(QCoreApplication::translate("Prompts", named.text));
    }
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(buttons[2].button);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

QMessageBox::StandardButton AskToRemoveCopy(QWidget* parent, const QString& text) {
    return AskWithNamedButtons(
        parent, text,
        {{QMessageBox::Yes, QT_TRANSLATE_NOOP("Prompts", "&Remove the Copy")},
         {QMessageBox::No, QT_TRANSLATE_NOOP("Prompts", "&Keep the Copy")},
         {QMessageBox::Cancel, QT_TRANSLATE_NOOP("Prompts", "&Cancel")}},
        QMessageBox::No);
}

QMessageBox::StandardButton AskToSave(QWidget* parent, const QString& text) {
    return AskWithNamedButtons(parent, text,
                               {{QMessageBox::Save, QT_TRANSLATE_NOOP("Prompts", "&Save")},
                                {QMessageBox::Discard, QT_TRANSLATE_NOOP("Prompts", "&Discard")},
                                {QMessageBox::Cancel, QT_TRANSLATE_NOOP("Prompts", "&Cancel")}},
                               QMessageBox::Save);
}

}  // namespace pelldrake::studio
