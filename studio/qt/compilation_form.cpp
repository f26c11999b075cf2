/*
 * Builds the form once and then keeps it in step with the document, which holds the values. Typing
 * or a button copies the document's state, changes the copy and hands it back through Edit; the
 * document's Changed signal then brings the values to the fields. Findings take a path of their
 * own, through FindingsChanged, and are matched to fields by the INI key each field edits.
 */
#include "studio/qt/compilation_form.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "studio/qt/findings_panel.h"
#include "studio/qt/form_text.h"
#include "studio/qt/importer.h"
#include "studio/qt/slot_editor.h"

namespace pelldrake::studio {

CompilationForm::CompilationForm(StudioDocument& document, Importer& importer,
                                 QAction& convertAction, QWidget* pictureControls)
    : document(document) {
    // The widgets below are made without a parent: adding them to this layout makes them children
    // of the form, which deletes them with itself. That goes for pictureControls too.
    auto* layout = new QVBoxLayout(this);

    notice = new QLabel;
    notice->setWordWrap(true);
    notice->setAccessibleName(tr("Notice"));
    convert = new QPushButton(tr("Convert to Windows-1252"));
    connect(convert, &QPushButton::clicked, &convertAction, &QAction::trigger);
    layout->addWidget(notice);
    layout->addWidget(convert);

    auto* compilation = new QFormLayout;
    name = new QLineEdit;
    name->setAccessibleName(tr("Compilation name"));
    manual = new QLineEdit;
    manual->setAccessibleName(tr("Manual"));
    compilation->addRow(tr("Compilation &name:"), name);
    auto* manualRow = new QHBoxLayout;
    manualRow->addWidget(manual);
    auto* chooseManual = new QPushButton(tr("Choose..."));
    chooseManual->setAccessibleName(tr("Choose the manual"));
    connect(chooseManual, &QPushButton::clicked, &importer, &Importer::ChooseManual);
    manualRow->addWidget(chooseManual);
    // The row's field is a layout, for which QFormLayout sets no buddy, so the label is made by
    // hand to let its shortcut reach the line edit.
    auto* manualLabel = new QLabel(tr("&Manual (in Manuals):"));
    manualLabel->setBuddy(manual);
    compilation->addRow(manualLabel, manualRow);
    layout->addLayout(compilation);
    fieldOfKey[keys::kName] = name;
    fieldOfKey[keys::kGameManual] = manual;
    // textEdited comes from the user's typing and not from setText, so a value the form itself
    // puts into the field does not return as a new edit.
    connect(name, &QLineEdit::textEdited, this, [this](const QString& text) {
        EditValue(tr("Edit the compilation's name"), &Compilation::name, text, EditSource::kName);
    });
    connect(manual, &QLineEdit::textEdited, this, [this](const QString& text) {
        EditValue(tr("Edit the manual"), &Compilation::manual, text, EditSource::kManual);
    });

    // Slots count from 1 and the array from 0. Each editor adds its own keys to fieldOfKey, so the
    // map is complete before the first findings are shown.
    for (int slot = 1; slot <= keys::kMaxSlots; ++slot) {
        SlotEditor* editor = new SlotEditor(document, slot);
        slotEditors[slot - 1] = editor;
        fieldOfKey.insert(editor->Fields().begin(), editor->Fields().end());
        layout->addWidget(editor);
    }
    addSlot = new QPushButton(tr("&Add a slot"));
    connect(addSlot, &QPushButton::clicked, this, [this] {
        // this-> is needed because the constructor's parameter of the same name hides the member,
        // and the lambda captures only this.
        DocumentState next = this->document.State();
        next.compilation = WithSlotAdded(next.compilation);
        this->document.Edit(tr("Add a slot"), next);
    });
    layout->addWidget(addSlot);
    addGame = new QPushButton(tr("Add a &game from a folder..."));
    connect(addGame, &QPushButton::clicked, &importer, &Importer::AddGameFromFolder);
    layout->addWidget(addGame);

    layout->addWidget(pictureControls);

    layout->addWidget(new QLabel(tr("Keys the launcher does not show (kept as they are):")));
    unshown = new QListWidget;
    unshown->setAccessibleName(tr("Keys the launcher does not show"));
    unshown->setMaximumHeight(100);
    layout->addWidget(unshown);
    layout->addStretch();

    connect(&document, &StudioDocument::Changed, this, &CompilationForm::ShowValues);
    connect(&document, &StudioDocument::FindingsChanged, this, &CompilationForm::ShowFindings);
    // Both are called once by hand, as the signals tell only of later changes.
    ShowValues();
    ShowFindings();
}

void CompilationForm::ShowValues() {
    const DocumentState& state = document.State();
    const Compilation& compilation = state.compilation;
    QStringList shown = document.ReadOnlyReasons() + document.ReadNotices();
    const IniEncoding encoding = document.Encoding();
    if (encoding != IniEncoding::kWindows1252) {
        shown << ShownMessage(EncodingNotice(encoding)) + " " +
                     tr("It must be converted to Windows-1252 before it can be saved.");
    }
    notice->setText(shown.join("\n"));
    notice->setVisible(!shown.isEmpty());
    convert->setVisible(encoding != IniEncoding::kWindows1252);

    ShowText(name, compilation.name);
    ShowText(manual, compilation.manual);
    for (SlotEditor* editor : slotEditors) {
        editor->ShowValues();
    }
    addSlot->setEnabled(compilation.slotCount < keys::kMaxSlots);
    // A game is copied into the compilation's folder, which a read-only one cannot take.
    addGame->setEnabled(!document.ReadOnly());

    QStringList keys;
    for (const studio::UnshownKey& key : studio::UnshownKeys(state.IniBytes(), compilation)) {
        keys << QString::fromStdString(key.key + "=" + key.value + "  (") +
                    ShownMessage(key.why) + ")";
    }
    // The list is refilled only when its lines differ. ShowValues runs at every change of the
    // document, and clearing the list each time would lose the user's selection and scroll
    // position.
    QStringList shownKeys;
    for (int i = 0; i < unshown->count(); ++i) {
        shownKeys << unshown->item(i)->text();
    }
    if (keys != shownKeys) {
        unshown->clear();
        unshown->addItems(keys);
    }
}

void CompilationForm::ShowFindings() {
    const CheckReport& report = document.Report();
    FindingsPanel::MarkFields(fieldOfKey, report);
    for (const SlotReport& slot : report.slots) {
        // The number comes from the report and is used as an index, so one outside 1 to kMaxSlots
        // is passed over.
        if (slot.slot >= 1 && slot.slot <= keys::kMaxSlots) {
            slotEditors[slot.slot - 1]->ShowStarts(slot);
        }
    }
}

// Serves both text fields: value points to the member of Compilation to replace, with the text in
// UTF-8. Unlike the button that adds a slot, it passes Edit a merge key made from source, so the
// name and the manual must each keep a source of their own.
void CompilationForm::EditValue(const QString& what, Value Compilation::*value, const QString& text,
                                EditSource source) {
    DocumentState next = document.State();
    next.compilation.*value = text.toStdString();
    document.Edit(what, next, MergeKeyOf(source));
}

}  // namespace pelldrake::studio
