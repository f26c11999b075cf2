#include "studio/qt/slot_editor.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "core/compilation_check/check_text_output.h"
#include "studio/qt/choice_box.h"
#include "studio/qt/form_text.h"

namespace pelldrake::studio {

namespace {

// The Kind box's entries, in the order of SlotKind.
const char* const kKindNames[] = {"Direct start", "DOSBox"};

}  // namespace

SlotEditor::SlotEditor(StudioDocument& document, int slot)
    : QGroupBox("Slot " + QString::number(slot)), document(document), slot(slot) {
    const QString number = QString::number(slot);
    auto* form = new QFormLayout(this);
    for (int field = 0; field < kSlotFields; ++field) {
        const auto which = static_cast<SlotField>(field);
        const QString label = QString::fromStdString(SlotFieldLabel(which));
        if (which == SlotField::kProg) {
            kind = new ChoiceBox;
            kind->addItems({kKindNames[0], kKindNames[1]});
            kind->setAccessibleName("Slot " + number + " kind");
            // A screen reader on Linux names a box by its value and its label: the label says
            // which slot's kind it is.
            auto* kindLabel = new QLabel(label + ":");
            kindLabel->setAccessibleName("Slot " + number + " kind");
            kindLabel->setBuddy(kind);
            form->addRow(kindLabel, kind);
            fieldOfKey[SlotFieldKey(slot, which)] = kind;
            connect(kind, qOverload<int>(&QComboBox::activated), this, [this](int index) {
                Edit(SlotField::kProg,
                     QString::fromStdString(ProgOfKind(static_cast<SlotKind>(index))));
            });
            continue;
        }
        auto* edit = new QLineEdit;
        edit->setAccessibleName("Slot " + number + " " + label.toLower());
        form->addRow(label + ":", edit);
        fields[field] = edit;
        fieldOfKey[SlotFieldKey(slot, which)] = edit;
        connect(edit, &QLineEdit::textEdited, this,
                [this, which](const QString& text) { Edit(which, text); });
    }
    starts = new QLabel;
    starts->setWordWrap(true);
    starts->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(starts);

    auto* buttons = new QHBoxLayout;
    up = new QPushButton("Move up");
    down = new QPushButton("Move down");
    auto* remove = new QPushButton("Remove");
    for (QPushButton* button : {up, down, remove}) {
        button->setAccessibleName(button->text() + " slot " + number);
        buttons->addWidget(button);
    }
    connect(up, &QPushButton::clicked, this, [this] {
        EditCompilation("Move slot " + QString::number(this->slot) + " up",
                        WithSlotMoved(this->document.State().compilation, this->slot, this->slot - 1));
    });
    connect(down, &QPushButton::clicked, this, [this] {
        EditCompilation("Move slot " + QString::number(this->slot) + " down",
                        WithSlotMoved(this->document.State().compilation, this->slot, this->slot + 1));
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        EditCompilation("Remove slot " + QString::number(this->slot),
                        WithSlotRemoved(this->document.State().compilation, this->slot));
    });
    form->addRow(buttons);
}

void SlotEditor::ShowValues() {
    const Compilation& compilation = document.State().compilation;
    const auto& values = compilation.slots[slot - 1];
    setVisible(slot <= compilation.slotCount);
    for (int field = 0; field < kSlotFields; ++field) {
        if (fields[field] != nullptr) {
            ShowText(fields[field], values[field]);
        }
    }
    const SlotKind slotKind = KindOfProg(values[static_cast<int>(SlotField::kProg)]);
    kind->setCurrentIndex(static_cast<int>(slotKind));
    fields[static_cast<int>(SlotField::kExe)]->setPlaceholderText(
        slotKind == SlotKind::kDosBox ? "the DOS command, such as GAME.EXE"
                                      : "the program or document to open");
    up->setEnabled(slot > 1);
    down->setEnabled(slot < compilation.slotCount);
}

void SlotEditor::ShowStarts(const SlotReport& slotStarts) {
    starts->setText("Windows runs: " +
                    QString::fromStdString(WindowsCommandText(slotStarts.windowsStart)) +
                    "\nLinux runs: " +
                    QString::fromStdString(slotStarts.linuxStart
                                               ? LinuxCommandText(*slotStarts.linuxStart)
                                               : std::string()));
}

void SlotEditor::Edit(SlotField field, const QString& text) {
    Compilation next = WithSlotValue(document.State().compilation, slot, field, text.toStdString());
    DocumentState state = document.State();
    state.compilation = std::move(next);
    document.Edit("Edit slot " + QString::number(slot) + " " +
                      QString::fromStdString(SlotFieldLabel(field)).toLower(),
                  state, SlotFieldMergeKey(slot, field));
}

void SlotEditor::EditCompilation(const QString& what, Compilation next) {
    DocumentState state = document.State();
    state.compilation = std::move(next);
    document.Edit(what, state);
}

}  // namespace pelldrake::studio
