#include "studio/qt/studio_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>
#include <cstdlib>

#include "core/compilation_check/check_compilation.h"
#include "core/compilation_check/windows_file_kinds.h"
#include "core/layout/launcher_geometry.h"
#include "core/start/start_command.h"
#include "core/start/start_plan.h"
#include "core/text/text_encoding.h"
#include "core/files/host_path.h"
#include "host/copy_tree.h"
#include "host/disk_files.h"
#include "host/safe_write.h"
#include "host/disk_reads_posix.h"
#include "studio/model/game_import.h"
#include "studio/model/replaced_file.h"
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

// The names in folder, which a copied name must not take; none where it cannot be listed.
std::vector<std::string> EntryNames(const std::string& folder) {
    return ListFolder(folder).names;
}

// A copy's progress by bytes, in a window-modal dialog whose Cancel stops the copy.
class CopyProgressDialog {
public:
    CopyProgressDialog(const QString& what, QWidget* parent)
        : dialog(what, "Cancel", 0, kSteps, parent) {
        dialog.setWindowModality(Qt::WindowModal);
        dialog.setMinimumDuration(500);
        dialog.setValue(0);
    }

    CopyProgress Callback() {
        return [this](std::uint64_t done, std::uint64_t total) {
            dialog.setValue(total == 0 ? kSteps : static_cast<int>(done * kSteps / total));
            return !dialog.wasCanceled();
        };
    }

private:
    static constexpr int kSteps = 1000;
    QProgressDialog dialog;
};

}  // namespace

StudioWindow::StudioWindow(StudioDocument& document) : document(document) {
    setWindowTitle("Pelldrake Studio");
    BuildMenus();

    previewArea = new QWidget;
    auto* previewLayout = new QVBoxLayout(previewArea);
    previewLayout->addWidget(new QLabel("As the player will see it:"));
    preview = new PreviewHost;
    preview->setAccessibleName("Preview of the launcher");
    preview->OnPictureDragged([this](int drag, QPoint offset) { DragPicture(drag, offset); });
    previewLayout->addWidget(preview);
    previewLayout->addStretch();

    auto* top = new QSplitter(Qt::Horizontal);
    top->addWidget(BuildForm());
    top->addWidget(previewArea);
    // The preview keeps its size; the form takes what the window gives beyond it.
    top->setStretchFactor(0, 1);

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
    all->setStretchFactor(0, 3);
    all->setStretchFactor(1, 1);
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
    QAction* create = file->addAction("&New compilation...", this, [this] { NewCompilation(); });
    create->setShortcut(QKeySequence::New);
    file->insertAction(open, create);
    QAction* save = file->addAction("&Save", this, [this] { SaveDocument(); });
    save->setShortcut(QKeySequence::Save);
    saveCopy = file->addAction("Save a &copy to...", this, &StudioWindow::SaveCopy);
    documentActions = {save};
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
    auto* manualRow = new QHBoxLayout;
    manualRow->addWidget(manual);
    auto* chooseManual = new QPushButton("Choose...");
    chooseManual->setAccessibleName("Choose the manual");
    connect(chooseManual, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, "The compilation's manual");
        if (!file.isEmpty()) {
            ChooseManualFrom(file);
        }
    });
    manualRow->addWidget(chooseManual);
    auto* manualLabel = new QLabel("&Manual (in Manuals):");
    manualLabel->setBuddy(manual);
    compilation->addRow(manualLabel, manualRow);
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
    auto* addGame = new QPushButton("Add a &game from a folder...");
    connect(addGame, &QPushButton::clicked, this, &StudioWindow::AddGameFromFolder);
    layout->addWidget(addGame);

    layout->addWidget(BuildPictureControls());

    layout->addWidget(new QLabel("Keys the launcher does not show (kept as they are):"));
    unshown = new QListWidget;
    unshown->setAccessibleName("Keys the launcher does not show");
    unshown->setMaximumHeight(100);
    layout->addWidget(unshown);
    layout->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setWidget(form);
    scroll->setWidgetResizable(true);
    // The form scrolls down, never across.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumWidth(form->sizeHint().width() +
                            scroll->verticalScrollBar()->sizeHint().width() +
                            2 * scroll->frameWidth());
    return scroll;
}

QWidget* StudioWindow::BuildPictureControls() {
    auto* box = new QGroupBox("Picture (gameart.bmp)");
    auto* layout = new QVBoxLayout(box);
    pictureState = new QLabel;
    pictureState->setWordWrap(true);
    layout->addWidget(pictureState);
    auto* import = new QPushButton("&Import a picture...");
    connect(import, &QPushButton::clicked, this, &StudioWindow::ImportPicture);
    layout->addWidget(import);

    auto* framing = new QHBoxLayout;
    pictureMode = new QComboBox;
    pictureMode->addItems(
        {"Fit: whole, on a background", "Fill: cropped to the frame", "As it is: cut or bare"});
    pictureMode->setAccessibleName("Picture framing");
    connect(pictureMode, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        Reframe("Frame the picture",
                [index](PictureEdit& edit) { edit.mode = static_cast<FrameMode>(index); });
    });
    auto* framingLabel = new QLabel("F&raming:");
    framingLabel->setBuddy(pictureMode);
    framing->addWidget(framingLabel);
    framing->addWidget(pictureMode);
    auto* background = new QPushButton("Background colour...");
    connect(background, &QPushButton::clicked, this, [this] {
        if (!document.State().picture) {
            return;
        }
        const QColor colour = QColorDialog::getColor(
            QColor::fromRgb(document.State().picture->background), this, "Background colour");
        if (colour.isValid()) {
            Reframe("Choose the background colour",
                    [colour](PictureEdit& edit) { edit.background = colour.rgb(); });
        }
    });
    framing->addWidget(background);
    layout->addLayout(framing);

    // A filled picture's visible part, moved a few pixels at a time from the keyboard: by these
    // buttons, or by the arrow keys while one of them has the focus. (The mouse drags it in the
    // preview.)
    auto* movesArea = new QWidget;
    auto* moves = new QHBoxLayout(movesArea);
    moves->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char* text;
        const char* name;
        Qt::Key key;
        int dx;
        int dy;
    } kMoves[] = {{"\u2190", "Show more of the picture's left", Qt::Key_Left, -8, 0},
                  {"\u2192", "Show more of the picture's right", Qt::Key_Right, 8, 0},
                  {"\u2191", "Show more of the picture's top", Qt::Key_Up, 0, -8},
                  {"\u2193", "Show more of the picture's bottom", Qt::Key_Down, 0, 8}};
    for (std::size_t i = 0; i < pictureMoves.size(); ++i) {
        const auto& move = kMoves[i];
        auto* button = new QPushButton(QString::fromUtf8(move.text));
        button->setAccessibleName(move.name);
        button->setToolTip(move.name);
        const int dx = move.dx;
        const int dy = move.dy;
        connect(button, &QPushButton::clicked, this, [this, dx, dy] { MovePicture(dx, dy); });
        auto* key = new QShortcut(QKeySequence(move.key), movesArea, nullptr, nullptr,
                                  Qt::WidgetWithChildrenShortcut);
        connect(key, &QShortcut::activated, button, &QPushButton::click);
        pictureMoves[i] = button;
        moves->addWidget(button);
    }
    moves->addStretch();
    layout->addWidget(movesArea);
    fieldOfKey[keys::kArtFile] = import;
    return box;
}

void StudioWindow::ImportPicture() {
    const QString file = QFileDialog::getOpenFileName(this, "Import a picture", QString(),
                                                      "Pictures (*.png *.jpg *.jpeg *.gif *.bmp)");
    if (!file.isEmpty()) {
        ImportPictureFrom(file);
    }
}

std::optional<QString> StudioWindow::AskCopiedName(const QString& question, QString proposal,
                                                   bool dosName,
                                                   const std::vector<std::string>& taken) {
    for (;;) {
        bool ok = false;
        proposal = QInputDialog::getText(this, "Pelldrake Studio", question, QLineEdit::Normal,
                                         proposal, &ok);
        if (!ok) {
            return std::nullopt;
        }
        const std::optional<std::string> refusal =
            CopiedNameRefusal(proposal.toStdString(), dosName, taken);
        if (!refusal) {
            return proposal;
        }
        QMessageBox::warning(this, "Pelldrake Studio",
                             "\"" + proposal + "\" cannot be used: " + FromUtf8(*refusal) + ".");
    }
}

bool StudioWindow::ChooseManualFrom(const QString& file) {
    const std::string base = document.Folder().toStdString();
    // The launcher finds Manuals regardless of case, and so does the studio: a disc's MANUALS is
    // the compilation's.
    const std::string manuals = ResolveHostPath(DiskFiles(), JoinHostPath(base, kManualsFolder));
    const std::string from = CanonicalPath(file.toStdString());
    std::string name;
    const std::optional<std::vector<std::string>> inManuals =
        ComponentsBelow(CanonicalPath(manuals), from);
    if (inManuals && inManuals->size() == 1) {
        name = inManuals->front();
    } else {
        const std::optional<QString> chosen =
            AskCopiedName("The manual's name in Manuals:", FromUtf8(NameForCompilation(HostBaseName(from))),
                          false, EntryNames(manuals));
        if (!chosen) {
            return false;
        }
        name = chosen->toStdString();
        if (DiskFiles().Kind(manuals) == EntryKind::Missing) {
            if (const std::optional<std::string> why = MakeFolder(manuals)) {
                QMessageBox::warning(this, "Pelldrake Studio",
                                     "The manual was not copied: " + FromUtf8(*why) + ".");
                return false;
            }
        }
        const std::string to = JoinHostPath(manuals, name);
        CopyProgressDialog progress("Copying " + *chosen + "...", this);
        const TreeCopy copy = CopyNewFile(from, to, progress.Callback());
        if (copy.outcome != TreeCopy::Outcome::kCopied) {
            if (copy.outcome == TreeCopy::Outcome::kFailed) {
                QMessageBox::warning(this, "Pelldrake Studio",
                                     "The manual was not copied: " + FromUtf8(copy.why) + ".");
            }
            return false;
        }
        copied << FromUtf8(to);
    }
    DocumentState next = document.State();
    next.compilation.manual = name;
    document.Edit("Choose the manual", next);
    return true;
}

bool StudioWindow::ImportPictureFrom(const QString& file) {
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(this, "Pelldrake Studio", "'" + file + "' cannot be read.");
        return false;
    }
    PictureEdit edit;
    edit.sourceBytes = source.readAll().toStdString();
    if (!DecodePicture(edit.sourceBytes)) {
        QMessageBox::warning(
            this, "Pelldrake Studio",
            "'" + file + "' is no picture the studio can read (PNG, JPEG, GIF or BMP).");
        return false;
    }
    DocumentState next = document.State();
    next.picture = edit;
    document.Edit("Import the picture", next);
    return true;
}

void StudioWindow::Reframe(const QString& what, const std::function<void(PictureEdit&)>& change,
                           int mergeKey) {
    DocumentState next = document.State();
    if (!next.picture) {
        return;
    }
    change(*next.picture);
    document.Edit(what, next, mergeKey);
}

std::optional<StudioWindow::FilledPicture> StudioWindow::CurrentFilledPicture() const {
    const std::optional<PictureEdit>& picture = document.State().picture;
    if (!picture || picture->mode != FrameMode::kFill) {
        return std::nullopt;
    }
    const std::optional<QImage> source = DecodePicture(picture->sourceBytes);
    if (!source) {
        return std::nullopt;
    }
    return FilledPicture{source->size(), picture->shiftX, picture->shiftY};
}

void StudioWindow::ShowPictureAt(FrameShift shift, int mergeKey) {
    Reframe(
        "Move the picture",
        [shift](PictureEdit& edit) {
            edit.shiftX = shift.x;
            edit.shiftY = shift.y;
        },
        mergeKey);
}

void StudioWindow::MovePicture(int dx, int dy) {
    if (const std::optional<FilledPicture> picture = CurrentFilledPicture()) {
        const PixelSize frame = PictureFrameSize();
        ShowPictureAt(HeldFillShift(picture->size.width(), picture->size.height(), frame.width,
                                    frame.height, picture->shiftX + dx, picture->shiftY + dy));
    }
}

void StudioWindow::DragPicture(int drag, QPoint offset) {
    if (!dragStart || dragStart->first != drag) {
        const std::optional<FilledPicture> picture = CurrentFilledPicture();
        if (!picture) {
            return;
        }
        dragStart.emplace(drag, *picture);
    }
    // Each drag is one step to undo: its moves merge, a drag after it does not.
    const FilledPicture& start = dragStart->second;
    const PixelSize frame = PictureFrameSize();
    ShowPictureAt(DraggedFillShift(start.size.width(), start.size.height(), frame.width,
                                   frame.height, start.shiftX, start.shiftY, offset.x(),
                                   offset.y()),
                  kDragMergeKey + drag % 2);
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
    // Until a compilation is open or made, there is nothing to edit or save.
    centralWidget()->setEnabled(document.IsOpen());
    previewArea->setVisible(document.IsOpen());
    for (QAction* action : documentActions) {
        action->setEnabled(document.IsOpen());
    }
    saveCopy->setEnabled(document.IsOpen() && document.CanCopy());
    RefreshForm();
    // The file a save would write, once for the findings and the preview.
    const SavedFile saved = document.Saved();
    RefreshFindings(saved);
    preview->Show(
        PreviewSource{document.Folder().toStdString(), saved.bytes, document.PictureBytes()});
}

void StudioWindow::RefreshForm() {
    const DocumentState& state = document.State();
    const Compilation& compilation = state.compilation;
    QStringList notices = document.ReadOnlyReasons() + document.ReadNotices();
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

    const std::optional<PictureEdit>& picture = state.picture;
    pictureState->setText(picture ? "An imported picture, written as gameart.bmp at the next save."
                                  : "gameart.bmp as it is in the folder; an imported picture "
                                    "takes its place at the next save.");
    pictureMode->setEnabled(picture.has_value());
    if (picture) {
        pictureMode->setCurrentIndex(static_cast<int>(picture->mode));
    }
    for (QPushButton* move : pictureMoves) {
        move->setEnabled(picture && picture->mode == FrameMode::kFill);
    }
    preview->AllowPictureDragging(picture && picture->mode == FrameMode::kFill);

    unshown->clear();
    for (const UnshownKey& key : UnshownKeys(state.iniBytes, compilation)) {
        unshown->addItem(FromUtf8(key.key + "=" + key.value + "  (" + key.why + ")"));
    }
}

void StudioWindow::RefreshFindings(const SavedFile& saved) {
    report = CheckReport{};
    if (document.IsOpen()) {
        const std::string baseDir = document.Folder().toStdString();
        // The check sees the picture that a save would write in place of the old one.
        const ReplacedFile files(LauncherFiles(), keys::kArtFile, document.PictureBytes());
        CheckInput input;
        input.iniBytes = saved.bytes;
        input.files =
            document.State().picture ? static_cast<const HostFiles*>(&files) : &LauncherFiles();
        input.baseDir = baseDir;
        input.planLinuxStart = [baseDir](const GameEntry& entry) {
            return PlanGameStart(DiskFiles(), entry, baseDir, std::getenv("PATH"));
        };
        report = CheckCompilation(input);
    }
    findings->clear();
    // A field with a finding is marked, and says it when the pointer rests on it.
    std::map<QWidget*, QStringList> marks;
    for (const Finding& finding : report.findings) {
        const auto field = fieldOfKey.find(finding.where);
        if (field != fieldOfKey.end()) {
            marks[field->second] << FromUtf8(finding.message);
        }
    }
    for (const auto& [key, field] : fieldOfKey) {
        const auto mark = marks.find(field);
        field->setStyleSheet(mark != marks.end() ? "border: 1px solid #c00000;" : "");
        field->setToolTip(mark != marks.end() ? mark->second.join("\n") : QString());
    }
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
        QString text = "The compilation cannot be saved here:\n" +
                       document.ReadOnlyReasons().join("\n");
        if (document.CanCopy()) {
            text += "\n\nFile, Save a copy to... puts it into a new folder.";
        }
        QMessageBox::warning(this, "Pelldrake Studio", text);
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
    const SaveReport saveReport = document.Save();
    if (!saveReport.message.isEmpty()) {
        QMessageBox::warning(this, "Pelldrake Studio", saveReport.message);
    }
    return saveReport.complete;
}

void StudioWindow::SaveCopy() {
    const QString target = QFileDialog::getExistingDirectory(this, "Save a copy to a new folder");
    if (target.isEmpty()) {
        return;
    }
    CopyProgressDialog progress("Copying the compilation to " + target + "...", this);
    const CopyReport copy = document.SaveCopyTo(target, progress.Callback());
    if (!copy.message.isEmpty()) {
        QMessageBox::warning(this, "Pelldrake Studio", copy.message);
    }
}

// The Windows programs a new compilation takes: where PELLDRAKE_WINDOWS_PROGRAMS names them (a
// build tree's), else where the package installs them beside the studio.
QString StudioWindow::WindowsProgramsFolder() {
    const QByteArray named = qgetenv("PELLDRAKE_WINDOWS_PROGRAMS");
    if (!named.isEmpty()) {
        return QString::fromLocal8Bit(named);
    }
    return QCoreApplication::applicationDirPath() + "/../share/pelldrake/windows";
}

void StudioWindow::NewCompilation() {
    if (!MayDiscardChanges()) {
        return;
    }
    const QString folder =
        QFileDialog::getExistingDirectory(this, "A folder for the new compilation");
    if (folder.isEmpty()) {
        return;
    }
    // A compilation is opened, never made anew over its own files.
    if (HoldsLauncherIni(DiskFiles(), folder.toStdString())) {
        if (QMessageBox::question(this, "Pelldrake Studio",
                                  "'" + folder +
                                      "' holds a compilation already: its Pelldrake.ini stays as "
                                      "it is. Open that compilation?",
                                  QMessageBox::Open | QMessageBox::Cancel) == QMessageBox::Open) {
            OpenFolder(folder);
        }
        return;
    }
    if (!QDir(folder).isEmpty() &&
        QMessageBox::question(this, "Pelldrake Studio",
                              "'" + folder +
                                  "' is not empty. Make the compilation there anyway, "
                                  "beside what it holds? Nothing it holds is replaced.") !=
            QMessageBox::Yes) {
        return;
    }
    QString name;
    for (;;) {
        bool ok = false;
        name = QInputDialog::getText(this, "Pelldrake Studio", "The compilation's name:",
                                     QLineEdit::Normal, name, &ok);
        if (!ok) {
            return;
        }
        if (!name.trimmed().isEmpty()) {
            break;
        }
        QMessageBox::warning(this, "Pelldrake Studio",
                             "The compilation needs a name: the launcher shows it as its title.");
    }
    const NewReport made = document.CreateNew(folder, name, WindowsProgramsFolder());
    if (made.failure) {
        QMessageBox::warning(this, "Pelldrake Studio",
                             "No compilation was made: " + *made.failure + ".");
        return;
    }
    QStringList said;
    if (!made.leftAsTheyWere.isEmpty()) {
        said << "These were there already and are left as they were: " +
                    made.leftAsTheyWere.join(", ") + ".";
    }
    if (!made.missingPrograms.isEmpty()) {
        said << "The compilation was made without " + made.missingPrograms.join(", ") +
                    ": the studio's Windows programs were not found in " +
                    WindowsProgramsFolder() + ". Copy the launcher there by hand.";
    }
    if (!said.isEmpty()) {
        QMessageBox::information(this, "Pelldrake Studio", said.join("\n\n"));
    }
}

void StudioWindow::AddGameFromFolder() {
    if (!document.IsOpen() || document.State().compilation.slotCount >= keys::kMaxSlots) {
        QMessageBox::information(this, "Pelldrake Studio",
                                 "The launcher shows at most seven games: remove one first.");
        return;
    }
    const QString source = QFileDialog::getExistingDirectory(this, "The game's folder");
    if (!source.isEmpty()) {
        AddGame(source);
    }
}

bool StudioWindow::AddGame(const QString& source) {
    const std::string from = CanonicalPath(source.toStdString());
    const std::string base = CanonicalPath(document.Folder().toStdString());
    std::vector<GameFile> files;
    for (const std::string& name : ListFolder(from).names) {
        const std::string path = JoinHostPath(from, name);
        if (DiskFiles().Kind(path) == EntryKind::File) {
            files.push_back(GameFile{name, ReadFileHead(path, kProgramHeadBytes)});
        }
    }
    AddedGame game{NameForCompilation(HostBaseName(from)), ProposeGame(files), std::string()};

    // A folder inside the compilation is used where it is; any other is copied in, under a name
    // the publisher sees first.
    const std::optional<std::vector<std::string>> inside = ComponentsBelow(base, from);
    if (inside && !inside->empty()) {
        game.folder = WindowsFolderPath(*inside);
    } else {
        const std::vector<std::string> taken = EntryNames(base);
        const bool dosBox = game.proposed.dosBox;
        const std::optional<QString> name = AskCopiedName(
            dosBox ? "The game's folder in the compilation (a DOS name, for DOSBox):"
                   : "The game's folder in the compilation:",
            FromUtf8(dosBox ? SuggestDosFolderName(game.title, taken) : game.title), dosBox,
            taken);
        if (!name) {
            return false;
        }
        if (const std::optional<QString> why = CopyIntoCompilation(source, *name)) {
            if (!why->isEmpty()) {
                QMessageBox::warning(this, "Pelldrake Studio",
                                     "The game was not added: " + *why + ".");
            }
            return false;
        }
        game.folder = name->toStdString();
    }
    const std::optional<Compilation> added = WithGameAdded(document.State().compilation, game);
    if (!added) {
        return false;
    }
    DocumentState next = document.State();
    next.compilation = *added;
    document.Edit("Add the game " + FromUtf8(game.title), next);
    return true;
}

std::optional<QString> StudioWindow::CopyIntoCompilation(const QString& source,
                                                         const QString& name) {
    const std::string to = JoinHostPath(document.Folder().toStdString(), name.toStdString());
    CopyProgressDialog progress("Copying " + name + "...", this);
    const TreeCopy copy =
        CopyTree(source.toStdString(), to, UnreadEntries::kFail, progress.Callback());
    switch (copy.outcome) {
        case TreeCopy::Outcome::kCopied:
            copied << FromUtf8(to);
            return std::nullopt;
        case TreeCopy::Outcome::kCancelled:
            return QString();
        case TreeCopy::Outcome::kFailed:
            break;
    }
    return FromUtf8(copy.why) + ", and what was copied is removed again";
}

bool StudioWindow::MayDiscardChanges() {
    if (!document.IsModified()) {
        return true;
    }
    QString text = "The compilation has unsaved changes. Save them?";
    if (!copied.isEmpty()) {
        text += "\n\nWhat was copied into the compilation stays there either way:\n" +
                copied.join("\n");
    }
    const auto answer =
        QMessageBox::question(this, "Pelldrake Studio", text,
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
