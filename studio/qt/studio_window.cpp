#include "studio/qt/studio_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>
#include <cstdlib>

#include "core/compilation_check/check_compilation.h"
#include "core/ini/profile_parser.h"
#include "core/start/start_command.h"
#include "core/start/start_plan.h"
#include "core/text/text_encoding.h"
#include "host/disk_files.h"
#include "studio/qt/preview_dialog.h"

namespace pelldrake::studio {

namespace {

const char* const kFieldLabels[kSlotFields] = {"Title", "Kind", "Folder", "Program", "Parameters"};

constexpr int kKindDirect = 0;
constexpr int kKindDosBox = 1;

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Sets a field's text where it differs, so that the cursor stays where the user is typing.
void ShowText(QLineEdit* field, const Value& value) {
    const QString text = FromUtf8(value.value_or(std::string()));
    if (field->text() != text) {
        field->setText(text);
    }
}

std::string CommandLine(const StartCommand& start) {
    std::string line = "\"" + start.file + "\"";
    if (!start.parameters.empty()) {
        line += " " + start.parameters;
    }
    return DisplayText(line);
}

std::string PlannedLine(const std::optional<HostStartPlan>& plan) {
    if (!plan) {
        return "";
    }
    if (!plan->start) {
        return plan->problem;
    }
    std::string line = plan->start->program;
    for (const std::string& argument : plan->start->arguments) {
        line += " " + argument;
    }
    return DisplayText(line);
}

}  // namespace

StudioWindow::StudioWindow(StudioDocument& document) : document(document) {
    setWindowTitle("Pelldrake Studio");
    BuildMenus();

    auto* previewArea = new QWidget;
    auto* previewLayout = new QVBoxLayout(previewArea);
    previewLayout->addWidget(new QLabel("As the player will see it:"));
    preview = new PreviewHost;
    preview->setAccessibleName("Preview of the launcher");
    previewLayout->addWidget(preview);
    previewLayout->addStretch();

    auto* top = new QSplitter(Qt::Horizontal);
    top->addWidget(BuildForm());
    top->addWidget(previewArea);

    findings = new QListWidget;
    findings->setAccessibleName("Findings");
    connect(findings, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        ShowFindingsField(item->data(Qt::UserRole).toString().toStdString());
    });
    connect(findings, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        ShowFindingsField(item->data(Qt::UserRole).toString().toStdString());
    });
    auto* all = new QSplitter(Qt::Vertical);
    all->addWidget(top);
    auto* findingsArea = new QWidget;
    auto* findingsLayout = new QVBoxLayout(findingsArea);
    findingsLayout->setContentsMargins(0, 0, 0, 0);
    findingsLayout->addWidget(new QLabel("Findings, errors first:"));
    findingsLayout->addWidget(findings);
    all->addWidget(findingsArea);
    setCentralWidget(all);

    connect(&document, &StudioDocument::Changed, this, &StudioWindow::Refresh);
    connect(&document.UndoStack(), &QUndoStack::cleanChanged, this, [this] { Refresh(); });
    Refresh();
}

void StudioWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    QAction* open = file->addAction("&Open...", this, [this] {
        if (!MayDiscardChanges()) {
            return;
        }
        const QString folder = QFileDialog::getExistingDirectory(this, "Open a compilation");
        if (!folder.isEmpty()) {
            OpenFolder(folder);
        }
    });
    open->setShortcut(QKeySequence::Open);
    QAction* save = file->addAction("&Save", this, [this] { SaveDocument(); });
    save->setShortcut(QKeySequence::Save);
    file->addSeparator();
    QAction* quit = file->addAction("&Quit", this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);

    QMenu* edit = menuBar()->addMenu("&Edit");
    QAction* undo = document.UndoStack().createUndoAction(this, "&Undo");
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = document.UndoStack().createRedoAction(this, "&Redo");
    redo->setShortcut(QKeySequence::Redo);
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    convertAction = edit->addAction("Convert to &Windows-1252", this, [this] {
        const ConvertedIni converted = ConvertToWindows1252(document.State().iniBytes);
        if (converted.outside) {
            QMessageBox::warning(this, "Pelldrake Studio",
                                 "Pelldrake.ini holds \"" + FromUtf8(*converted.outside) +
                                     "\", which Windows-1252 does not have. Replace it first.");
            return;
        }
        DocumentState next = document.State();
        next.iniBytes = converted.bytes;
        next.compilation = ReadCompilation(converted.bytes);
        document.Edit("Convert to Windows-1252", next);
    });
}

QWidget* StudioWindow::BuildForm() {
    auto* form = new QWidget;
    auto* layout = new QVBoxLayout(form);

    notice = new QLabel;
    notice->setWordWrap(true);
    notice->setAccessibleName("Notice");
    convert = new QPushButton("Convert to Windows-1252");
    connect(convert, &QPushButton::clicked, convertAction, &QAction::trigger);
    layout->addWidget(notice);
    layout->addWidget(convert);

    auto* compilation = new QFormLayout;
    name = new QLineEdit;
    name->setAccessibleName("Compilation name");
    manual = new QLineEdit;
    manual->setAccessibleName("Manual");
    compilation->addRow("Compilation &name:", name);
    compilation->addRow("&Manual (in Manuals):", manual);
    layout->addLayout(compilation);
    fieldOfKey[keys::kName] = name;
    fieldOfKey[keys::kGameManual] = manual;
    connect(name, &QLineEdit::textEdited, this, [this](const QString& text) {
        DocumentState next = document.State();
        next.compilation.name = text.toStdString();
        document.Edit("Edit the compilation's name", next, 1000);
    });
    connect(manual, &QLineEdit::textEdited, this, [this](const QString& text) {
        DocumentState next = document.State();
        next.compilation.manual = text.toStdString();
        document.Edit("Edit the manual", next, 1001);
    });

    for (int slot = 1; slot <= keys::kMaxSlots; ++slot) {
        SlotEditor& editor = slotEditors[slot - 1];
        const QString number = QString::number(slot);
        editor.box = new QGroupBox("Slot " + number);
        auto* fields = new QFormLayout(editor.box);
        for (int field = 0; field < kSlotFields; ++field) {
            const auto which = static_cast<SlotField>(field);
            if (which == SlotField::kProg) {
                editor.kind = new QComboBox;
                editor.kind->addItems({"Direct start", "DOSBox"});
                editor.kind->setAccessibleName("Slot " + number + " kind");
                fields->addRow("Kind:", editor.kind);
                fieldOfKey[SlotFieldKey(slot, which)] = editor.kind;
                connect(editor.kind, qOverload<int>(&QComboBox::activated), this,
                        [this, slot](int index) {
                            EditSlot(slot, SlotField::kProg, index == kKindDosBox ? "dosbox" : "");
                        });
                continue;
            }
            auto* edit = new QLineEdit;
            edit->setAccessibleName("Slot " + number + " " +
                                    QString(kFieldLabels[field]).toLower());
            fields->addRow(QString(kFieldLabels[field]) + ":", edit);
            editor.fields[field] = edit;
            fieldOfKey[SlotFieldKey(slot, which)] = edit;
            connect(edit, &QLineEdit::textEdited, this,
                    [this, slot, which](const QString& text) { EditSlot(slot, which, text); });
        }
        editor.starts = new QLabel;
        editor.starts->setWordWrap(true);
        editor.starts->setTextInteractionFlags(Qt::TextSelectableByMouse);
        fields->addRow(editor.starts);
        auto* buttons = new QHBoxLayout;
        editor.up = new QPushButton("Move up");
        editor.down = new QPushButton("Move down");
        editor.remove = new QPushButton("Remove");
        for (QPushButton* button : {editor.up, editor.down, editor.remove}) {
            button->setAccessibleName(button->text() + " slot " + number);
            buttons->addWidget(button);
        }
        connect(editor.up, &QPushButton::clicked, this, [this, slot] {
            DocumentState next = document.State();
            next.compilation = WithSlotMoved(next.compilation, slot, slot - 1);
            document.Edit("Move slot " + QString::number(slot) + " up", next);
        });
        connect(editor.down, &QPushButton::clicked, this, [this, slot] {
            DocumentState next = document.State();
            next.compilation = WithSlotMoved(next.compilation, slot, slot + 1);
            document.Edit("Move slot " + QString::number(slot) + " down", next);
        });
        connect(editor.remove, &QPushButton::clicked, this, [this, slot] {
            DocumentState next = document.State();
            next.compilation = WithSlotRemoved(next.compilation, slot);
            document.Edit("Remove slot " + QString::number(slot), next);
        });
        fields->addRow(buttons);
        layout->addWidget(editor.box);
    }
    addSlot = new QPushButton("&Add a slot");
    connect(addSlot, &QPushButton::clicked, this, [this] {
        DocumentState next = document.State();
        next.compilation = WithSlotAdded(next.compilation);
        document.Edit("Add a slot", next);
    });
    layout->addWidget(addSlot);

    layout->addWidget(new QLabel("Keys the launcher does not show (kept as they are):"));
    unshown = new QListWidget;
    unshown->setAccessibleName("Keys the launcher does not show");
    unshown->setMaximumHeight(100);
    layout->addWidget(unshown);
    layout->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setWidget(form);
    scroll->setWidgetResizable(true);
    return scroll;
}

void StudioWindow::EditSlot(int slot, SlotField field, const QString& text) {
    DocumentState next = document.State();
    next.compilation = WithSlotValue(next.compilation, slot, field, text.toStdString());
    document.Edit("Edit slot " + QString::number(slot) + " " +
                      QString(kFieldLabels[static_cast<int>(field)]).toLower(),
                  next, slot * kSlotFields + static_cast<int>(field));
}

bool StudioWindow::OpenFolder(const QString& folder) {
    if (const std::optional<QString> why = document.Open(folder)) {
        QMessageBox::warning(this, "Pelldrake Studio",
                             "The compilation cannot be opened: " + *why + ".");
        return false;
    }
    return true;
}

void StudioWindow::Refresh() {
    const QString folder = document.IsOpen() ? document.Folder() : "no compilation";
    setWindowTitle((document.IsModified() ? "*" : "") + folder + " - Pelldrake Studio");
    RefreshForm();
    RefreshFindings();
    const SavedFile saved = document.Saved();
    preview->Show(
        PreviewSource{document.Folder().toStdString(), saved.bytes,
                      ReadRegularFile(std::string(keys::kArtFile), 64u << 20).value_or("")});
}

void StudioWindow::RefreshForm() {
    const DocumentState& state = document.State();
    const Compilation& compilation = state.compilation;
    QStringList notices;
    if (document.ReadOnly()) {
        notices << "This folder cannot be written to (a disc, or no permission): the compilation "
                   "is shown read-only.";
    }
    const IniEncoding encoding = document.Encoding();
    if (encoding != IniEncoding::kWindows1252) {
        notices << FromUtf8(EncodingNotice(encoding)) +
                       " It must be converted to Windows-1252 before it can be saved.";
    }
    notice->setText(notices.join("\n"));
    notice->setVisible(!notices.isEmpty());
    convert->setVisible(encoding != IniEncoding::kWindows1252);

    ShowText(name, compilation.name);
    ShowText(manual, compilation.manual);
    for (int slot = 1; slot <= keys::kMaxSlots; ++slot) {
        SlotEditor& editor = slotEditors[slot - 1];
        const auto& values = compilation.slots[slot - 1];
        editor.box->setVisible(slot <= compilation.slotCount);
        for (int field = 0; field < kSlotFields; ++field) {
            if (editor.fields[field] != nullptr) {
                ShowText(editor.fields[field], values[field]);
            }
        }
        const Value& prog = values[static_cast<int>(SlotField::kProg)];
        editor.kind->setCurrentIndex(IsDosBoxStart(prog.value_or("")) ? kKindDosBox : kKindDirect);
        editor.fields[static_cast<int>(SlotField::kExe)]->setPlaceholderText(
            editor.kind->currentIndex() == kKindDosBox ? "the DOS command, such as GAME.EXE"
                                                       : "the program or document to open");
        editor.up->setEnabled(slot > 1);
        editor.down->setEnabled(slot < compilation.slotCount);
    }
    addSlot->setEnabled(compilation.slotCount < keys::kMaxSlots);

    unshown->clear();
    for (const UnshownKey& key : UnshownKeys(state.iniBytes, compilation)) {
        unshown->addItem(FromUtf8(key.key + "=" + key.value + "  (" + key.why + ")"));
    }
}

void StudioWindow::RefreshFindings() {
    const SavedFile saved = document.Saved();
    report = CheckReport{};
    if (document.IsOpen()) {
        const std::string baseDir = document.Folder().toStdString();
        CheckInput input;
        input.iniBytes = saved.bytes;
        input.files = &LauncherFiles();
        input.baseDir = baseDir;
        input.planLinuxStart = [baseDir](const GameEntry& entry) {
            return PlanGameStart(DiskFiles(), entry, baseDir, std::getenv("PATH"));
        };
        report = CheckCompilation(input);
    }
    findings->clear();
    // What keeps the file from being saved is an error like any other, and comes first.
    for (const FieldRefusal& refusal : saved.refusals) {
        auto* item = new QListWidgetItem("Error - " + FromUtf8(refusal.field) +
                                         ": cannot be saved: " + FromUtf8(refusal.reason) + ".");
        findings->addItem(item);
    }
    for (const Severity severity : {Severity::Error, Severity::Warning}) {
        for (const Finding& finding : report.findings) {
            if (finding.severity != severity) {
                continue;
            }
            const bool isField = fieldOfKey.count(finding.where) > 0;
            auto* item = new QListWidgetItem(
                QString(severity == Severity::Error ? "Error - " : "Warning - ") +
                FromUtf8(isField ? FieldName(finding.where) : "File (" + finding.where + ")") +
                ": " + FromUtf8(finding.message));
            item->setData(Qt::UserRole, FromUtf8(finding.where));
            findings->addItem(item);
        }
    }
    for (const SlotReport& slot : report.slots) {
        if (slot.slot >= 1 && slot.slot <= keys::kMaxSlots) {
            slotEditors[slot.slot - 1].starts->setText(
                "Windows runs: " + FromUtf8(CommandLine(slot.windowsStart)) +
                "\nLinux runs: " + FromUtf8(PlannedLine(slot.linuxStart)));
        }
    }
}

void StudioWindow::ShowFindingsField(const std::string& where) {
    const auto field = fieldOfKey.find(where);
    if (field != fieldOfKey.end() && field->second->isVisible()) {
        field->second->setFocus(Qt::OtherFocusReason);
    }
}

bool StudioWindow::SaveDocument() {
    if (document.ReadOnly()) {
        QMessageBox::warning(this, "Pelldrake Studio",
                             "This folder cannot be written to: the compilation is read-only.");
        return false;
    }
    const SavedFile saved = document.Saved();
    if (!saved.refusals.empty()) {
        QMessageBox::warning(this, "Pelldrake Studio",
                             "Nothing was saved: " + FromUtf8(saved.refusals.front().field) + ": " +
                                 FromUtf8(saved.refusals.front().reason) + ".");
        return false;
    }
    if (CountFindings(report, Severity::Error) > 0) {
        QStringList errors;
        for (const Finding& finding : report.findings) {
            if (finding.severity == Severity::Error) {
                errors << FromUtf8(finding.message);
            }
        }
        if (QMessageBox::warning(this, "Pelldrake Studio",
                                 "The compilation has errors the player would meet:\n\n" +
                                     errors.join("\n") + "\n\nSave anyway?",
                                 QMessageBox::Save | QMessageBox::Cancel) != QMessageBox::Save) {
            return false;
        }
    }
    if (document.ChangedOnDisk()) {
        const auto answer = QMessageBox::question(
            this, "Pelldrake Studio",
            "Pelldrake.ini was changed outside the studio since it was read. Overwrite it with "
            "the studio's values, or reload it and give up the studio's changes?",
            QMessageBox::Save | QMessageBox::Reset | QMessageBox::Cancel);
        if (answer == QMessageBox::Reset) {
            document.Reload();
            return false;
        }
        if (answer != QMessageBox::Save) {
            return false;
        }
    }
    if (const std::optional<QString> why = document.Save()) {
        QMessageBox::warning(this, "Pelldrake Studio",
                             "Pelldrake.ini was not saved: " + *why + ".");
        return false;
    }
    return true;
}

bool StudioWindow::MayDiscardChanges() {
    if (!document.IsModified()) {
        return true;
    }
    const auto answer = QMessageBox::question(
        this, "Pelldrake Studio", "The compilation has unsaved changes. Save them?",
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save) {
        return SaveDocument();
    }
    return answer == QMessageBox::Discard;
}

void StudioWindow::closeEvent(QCloseEvent* event) {
    if (MayDiscardChanges()) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace pelldrake::studio
