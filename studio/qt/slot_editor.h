#pragma once

// One slot of the form: its title, kind, folder, program and parameters, what it starts on
// Windows and on Linux, and the buttons that move or remove it.

#include <QGroupBox>
#include <array>
#include <map>
#include <string>

#include "core/compilation_check/check_report.h"
#include "studio/qt/studio_document.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pelldrake::studio {

class SlotEditor : public QGroupBox {
    Q_OBJECT

public:
    SlotEditor(StudioDocument& document, int slot);

    // Shows the slot's values as they stand.
    void ShowValues();
    // Shows what the slot starts, as the check found it.
    void ShowStarts(const SlotReport& starts);
    // Each key of the slot that the form edits, with its field.
    const std::map<std::string, QWidget*>& Fields() const { return fieldOfKey; }

private:
    void Edit(SlotField field, const QString& text);
    void EditCompilation(const QString& what, Compilation next);

    StudioDocument& document;
    const int slot;
    std::array<QLineEdit*, kSlotFields> fields{};  // kProg's stays null: the kind sets it
    QComboBox* kind = nullptr;
    QLabel* starts = nullptr;
    QPushButton* up = nullptr;
    QPushButton* down = nullptr;
    std::map<std::string, QWidget*> fieldOfKey;
};

}  // namespace pelldrake::studio
