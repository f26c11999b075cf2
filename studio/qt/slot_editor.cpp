/*
 * Builds the form for one slot and turns what the user does in it into edits of the shared
 * StudioDocument. The document holds the values and the widgets only mirror them: a handler takes
 * the current State(), derives a changed Compilation and hands a whole new state to document.Edit.
 * No handler here refreshes the widgets afterwards; that takes a call to ShowValues, and
 * ShowStarts fills in the commands from a check's report.
 */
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
const char* const kKindNames[] = {
    QT_TRANSLATE_NOOP("pelldrake::studio::SlotEditor", "Direct start"),
    QT_TRANSLATE_NOOP("pelldrake::studio::SlotEditor", "DOSBox")};

}  // namespace

// Keeps a reference to document, which must outlive this widget. The rows follow the order of
// SlotField, whose numeric values also index fields and the slot's stored values.
SlotEditor::SlotEditor(StudioDocument& document, int slot)
    : QGroupBox(tr("Slot %1").arg(slot)), document(document), slot(slot) {
    const QString number = QString::number(slot);
    auto* form = new QFormLayout(this);
    for (int field = 0; field < kSlotFields; ++field) {
        const auto which = static_cast<SlotField>(field);
        const QString label = QString::fromStdString(SlotFieldLabel(which, ui::qt::LoadedWording()));
        if (which == SlotField::kProg) {
            kind = new ChoiceBox;
            // The entries must stay in SlotKind's order, since the index is cast to a SlotKind
            // here and back to an index in ShowValues.
            kind->addItems({tr(kKindNames[0]), tr(kKindNames[1])});
            const QString kindName = QString::fromStdString(
                FieldName(SlotFieldKey(slot, SlotField::kProg), ui::qt::LoadedWording()));
            kind->setAccessibleName(kindName);
            // A screen reader on Linux names a box by its value and its label: the label says
            // which slot's kind it is.
            auto* kindLabel = new QLabel(label + ":");
            kindLabel->setAccessibleName(kindName);
            // addRow sets the buddy itself only for a label given as text; a ready-made QLabel
            // needs it set by hand.
            kindLabel->setBuddy(kind);
            form->addRow(kindLabel, kind);
            fieldOfKey[SlotFieldKey(slot, which)] = kind;
            // activated fires only on the user's choice, so setCurrentIndex in ShowValues does not
            // come back as an edit.
            connect(kind, qOverload<int>(&QComboBox::activated), this, [this](int index) {
                Edit(SlotField::kProg,
                     QString::fromStdString(ProgOfKind(static_cast<SlotKind>(index))));
            });
            // Leaves fields[kProg] null, which ShowValues has to skip.
            continue;
        }
        auto* edit = new QLineEdit;
        edit->setAccessibleName(QString::fromStdString(
            FieldName(SlotFieldKey(slot, which), ui::qt::LoadedWording())));
        form->addRow(label + ":", edit);
        fields[field] = edit;
        fieldOfKey[SlotFieldKey(slot, which)] = edit;
        // textEdited, unlike textChanged, stays silent when code sets the text.
        connect(edit, &QLineEdit::textEdited, this,
                [this, which](const QString& text) { Edit(which, text); });
    }
    starts = new QLabel;
    starts->setWordWrap(true);
    starts->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(starts);

    auto* buttons = new QHBoxLayout;
    up = new QPushButton(tr("Move up"));
    up->setAccessibleName(tr("Move up slot %1").arg(number));
    down = new QPushButton(tr("Move down"));
    down->setAccessibleName(tr("Move down slot %1").arg(number));
    auto* remove = new QPushButton(tr("Remove"));
    remove->setAccessibleName(tr("Remove slot %1").arg(number));
    for (QPushButton* button : {up, down, remove}) {
        buttons->addWidget(button);
    }
    // The handlers capture only this, so this-> is needed to reach the members behind the
    // constructor's parameters of the same names.
    connect(up, &QPushButton::clicked, this, [this] {
        EditCompilation(
            tr("Move slot %1 up").arg(this->slot),
            WithSlotMoved(this->document.State().compilation, this->slot, this->slot - 1));
    });
    connect(down, &QPushButton::clicked, this, [this] {
        EditCompilation(
            tr("Move slot %1 down").arg(this->slot),
            WithSlotMoved(this->document.State().compilation, this->slot, this->slot + 1));
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        EditCompilation(tr("Remove slot %1").arg(this->slot),
                        WithSlotRemoved(this->document.State().compilation, this->slot));
    });
    // Adding the nested layout also makes this box the buttons' parent, and so their owner.
    form->addRow(buttons);
}

// Slots count from 1 but are stored from 0, so slot 3 reads slots[2]. With a slotCount of 3 it is
// shown and can move up but not down; with 2 it is hidden, though its values are still read.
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
        slotKind == SlotKind::kDosBox ? tr("the DOS command, such as GAME.EXE")
                                      : tr("the program or document to open"));
    up->setEnabled(slot > 1);
    down->setEnabled(slot < compilation.slotCount);
}

void SlotEditor::ShowStarts(const SlotReport& slotStarts) {
    // Both texts go into one arg call, so a "%2" inside the Windows command is not taken for a
    // placeholder. Without a Linux start, nothing follows its label.
    starts->setText(tr("Windows runs: %1\nLinux runs: %2")
                        .arg(QString::fromStdString(WindowsCommandText(slotStarts.windowsStart)),
                             QString::fromStdString(slotStarts.linuxStart
                                                        ? LinuxCommandText(*slotStarts.linuxStart)
                                                        : std::string())));
}

// Replaces only the compilation in a copy of the state, so everything else in it is kept.
void SlotEditor::Edit(SlotField field, const QString& text) {
    Compilation next = WithSlotValue(document.State().compilation, slot, field, text.toStdString());
    DocumentState state = document.State();
    state.compilation = std::move(next);
    // A whole text per field, as other languages do not put the field's label after the slot's.
    static const char* const kEdits[kSlotFields] = {
        QT_TR_NOOP("Edit slot %1 title"), QT_TR_NOOP("Edit slot %1 kind"),
        QT_TR_NOOP("Edit slot %1 folder"), QT_TR_NOOP("Edit slot %1 program"),
        QT_TR_NOOP("Edit slot %1 parameters")};
    // The field's value picks the text, so kEdits must follow SlotField's order: kProg of slot 3
    // gives "Edit slot 3 kind".
    document.Edit(tr(kEdits[static_cast<int>(field)]).arg(slot), state,
                  SlotFieldMergeKey(slot, field));
}

// Used for moves and removals, which pass no merge key, unlike typing in a field.
void SlotEditor::EditCompilation(const QString& what, Compilation next) {
    DocumentState state = document.State();
    state.compilation = std::move(next);
    document.Edit(what, state);
}

}  // namespace pelldrake::studio
