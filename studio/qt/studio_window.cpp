/*
 * Puts the studio's window together around one document and keeps it in step with that document.
 * The constructor makes the helpers, the menus and the two pages, then connects the document's
 * signals to the methods that redraw. An edit goes to the document, and its Changed signal leads
 * back to ShowDocument, which sets the title, the page, the actions and the preview from the
 * document's state. The undo stack's clean state drives the title and the recent list as well.
 * Menu items mostly hand their work to the file actions and the importer; converting the ini file
 * is done here.
 */
#include "studio/qt/studio_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "studio/model/ini_encoding.h"
#include "studio/qt/compilation_form.h"
#include "studio/qt/file_actions.h"
#include "studio/qt/findings_panel.h"
#include "studio/qt/importer.h"
#include "studio/qt/picture_panel.h"
#include "studio/qt/preview_host.h"
#include "studio/qt/prompts.h"
#include "studio/qt/start_page.h"

namespace pelldrake::studio {

StudioWindow::StudioWindow(StudioDocument& document) : document(document) {
    setWindowTitle(kStudioName);
    files = new FileActions(document, *this);
    importer = new Importer(document, *this);
    // The menus connect to files and importer, so both exist by now. They also make the convert
    // action, which BuildFormArea dereferences further down.
    BuildMenus();

    auto* top = new QSplitter(Qt::Horizontal);
    // Built before the form area, though it stands to its right: BuildFormArea hands *preview to
    // the picture panel.
    previewArea = BuildPreviewArea();
    top->addWidget(BuildFormArea());
    top->addWidget(previewArea);
    // The preview keeps its size; the form takes what the window gives beyond it.
    top->setStretchFactor(0, 1);

    // Tells the panel whether a finding's place has a field to go to. It looks in the same two
    // maps that ShowField searches, and looks anew at each call.
    findings = new FindingsPanel(document, [this](const std::string& where) {
        return form->Fields().count(where) > 0 || picture->Fields().count(where) > 0;
    });
    connect(findings, &FindingsPanel::WhereChosen, this, &StudioWindow::ShowField);
    auto* all = new QSplitter(Qt::Vertical);
    all->addWidget(top);
    auto* findingsArea = new QWidget;
    auto* findingsLayout = new QVBoxLayout(findingsArea);
    findingsLayout->setContentsMargins(0, 0, 0, 0);
    findingsLayout->addWidget(new QLabel(tr("Findings, errors first:")));
    findingsLayout->addWidget(findings);
    all->addWidget(findingsArea);
    all->setStretchFactor(0, 3);
    all->setStretchFactor(1, 1);
    // Where no compilation is open, the start page stands in the form's place.
    editor = all;
    startPage = new StartPage(*files);
    pages = new QStackedWidget;
    pages->addWidget(startPage);
    pages->addWidget(editor);
    // The widgets above were made without a parent. Splitters, layouts and the stack adopt them,
    // and this call gives the whole tree to the window, which deletes it.
    setCentralWidget(pages);

    connect(&document, &StudioDocument::Changed, this, &StudioWindow::ShowDocument);
    connect(&document.UndoStack(), &QUndoStack::cleanChanged, this, &StudioWindow::ShowTitle);
    connect(&document.UndoStack(), &QUndoStack::cleanChanged, this, &StudioWindow::NoteRecent);
    // The signals tell only of later changes, so the first state is shown by hand. This comes last
    // because ShowDocument uses both pages, the preview and the menu actions.
    ShowDocument();
}

void StudioWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* create =
        file->addAction(tr("&New compilation..."), files, &FileActions::NewCompilation);
    create->setShortcut(QKeySequence::New);
    QAction* open = file->addAction(tr("&Open..."), files, &FileActions::Open);
    open->setShortcut(QKeySequence::Open);
    openRecent = file->addMenu(tr("Open &Recent"));
    connect(openRecent, &QMenu::aboutToShow, this, &StudioWindow::ShowRecentMenu);
    // Filled once now, so the submenu has its items before it is first opened; aboutToShow
    // rebuilds it each time after that.
    ShowRecentMenu();
    save = file->addAction(tr("&Save"), files, &FileActions::Save);
    save->setShortcut(QKeySequence::Save);
    saveCopy = file->addAction(tr("Save a &copy to..."), files, &FileActions::SaveCopy);
    makeImage = file->addAction(tr("Make &disc image..."), files, &FileActions::MakeDiscImage);
    file->addSeparator();
    QAction* quit = file->addAction(tr("&Quit"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    // Undo asks, for an edit that copied a game's folder or the manual in, whether the copy goes
    // too; otherwise it is the stack's own.
    QAction* undo = new QAction(tr("&Undo"), this);
    const QUndoStack& stack = document.UndoStack();
    // canUndoChanged reports changes only, so the state at the start is read here.
    undo->setEnabled(stack.canUndo());
    connect(&stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    // With the text "Add game" the item reads "Undo Add game"; with an empty text it is plain
    // "Undo".
    connect(&stack, &QUndoStack::undoTextChanged, undo, [undo](const QString& what) {
        undo->setText(what.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(what));
    });
    connect(undo, &QAction::triggered, importer, &Importer::Undo);
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = document.UndoStack().createRedoAction(this, tr("&Redo"));
    redo->setShortcut(QKeySequence::Redo);
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    convert = edit->addAction(tr("Convert to &Windows-1252"), this, &StudioWindow::ConvertIni);
}

QWidget* StudioWindow::BuildPreviewArea() {
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->addWidget(new QLabel(tr("As the player will see it:")));
    preview = new PreviewHost;
    preview->setAccessibleName(tr("Preview of the launcher"));
    layout->addWidget(preview);
    // The stretch takes the spare height, which keeps the heading and the preview together at the
    // top.
    layout->addStretch();
    return area;
}

QWidget* StudioWindow::BuildFormArea() {
    picture = new PicturePanel(document, *preview);
    form = new CompilationForm(document, *importer, *convert, picture);
    auto* scroll = new QScrollArea;
    scroll->setWidget(form);
    scroll->setWidgetResizable(true);
    // The form scrolls down, never across.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes from the preview's last control to the form's first field, not to a stop of no
    // name between them: the form scrolls to whichever field has the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    // With no horizontal bar, anything cut off at the side could not be reached, so the width has
    // room for the form, the vertical bar and a frame on both sides: a hint of 400, a bar of 16
    // and a frame of 1 give 418.
    scroll->setMinimumWidth(form->sizeHint().width() +
                            scroll->verticalScrollBar()->sizeHint().width() +
                            2 * scroll->frameWidth());
    return scroll;
}

void StudioWindow::ShowTitle() {
    const QString folder = document.IsOpen() ? document.Folder() : tr("no compilation");
    setWindowTitle((document.IsModified() ? "*" : "") + folder + " - " + kStudioName);
}

// Runs on every document change and whenever the clean state flips. The test below drops the calls
// made while edits are unsaved, so an unsaved name is not noted.
void StudioWindow::NoteRecent() {
    // Noted as it stands on the disk: its name as saved.
    if (document.IsOpen() && !document.IsModified()) {
        recent.Note(document.Folder(),
                    QString::fromStdString(document.State().compilation.name.value_or("")));
    }
}

void StudioWindow::ShowRecentMenu() {
    openRecent->clear();
    const QList<RecentCompilation> compilations = RecentCompilations::Read();
    for (int i = 0; i < compilations.size(); ++i) {
        const RecentCompilation& entry = compilations[i];
        // A folder that is gone, or a plain file in its place, leaves the entry listed but
        // disabled.
        const bool missing = !QFileInfo(entry.folder).isDir();
        QString text = (missing ? tr("%1 (missing)").arg(entry.Shown()) : entry.Shown()) + " - " +
                       entry.folder;
        // An & of a name is shown as it is; the number before it is the item's mnemonic.
        text.replace("&", "&&");
        // The number goes on after the doubling above, or its own & would be doubled too. A first
        // entry "A & B" becomes "&1 A && B - " and its folder.
        QAction* item = openRecent->addAction(QString("&%1 ").arg(i + 1) + text);
        item->setEnabled(!missing);
        // The action outlives this call, while entry refers into a local list, so the lambda keeps
        // its own copy of the folder.
        const QString folder = entry.folder;
        connect(item, &QAction::triggered, files, [this, folder] { files->OpenRecent(folder); });
    }
    if (compilations.isEmpty()) {
        openRecent->addAction(tr("None yet"))->setEnabled(false);
    }
}

void StudioWindow::ShowDocument() {
    ShowTitle();
    NoteRecent();
    // Until a compilation is open or made, there is nothing to edit or save: the start page
    // offers to make or open one.
    if (!document.IsOpen()) {
        startPage->ShowRecent();
    }
    pages->setCurrentWidget(document.IsOpen() ? editor : static_cast<QWidget*>(startPage));
    editor->setEnabled(document.IsOpen());
    previewArea->setVisible(document.IsOpen());
    save->setEnabled(document.IsOpen());
    saveCopy->setEnabled(document.IsOpen() && document.CanCopy());
    makeImage->setEnabled(document.IsOpen());
    // A file in Windows-1252 needs no conversion.
    convert->setEnabled(document.IsOpen() && document.Encoding() != IniEncoding::kWindows1252);
    if (document.IsOpen()) {
        // The preview is given the document's own bytes, so it shows edits before they are saved.
        // With no compilation open it is not updated, only hidden.
        preview->Show(PreviewSource{
            document.Folder().toStdString(), document.FileToSave().bytes, document.PictureBytes(),
            [this](const std::string& path) { return document.MadeByStudio(path); }});
    }
}

void StudioWindow::ConvertIni() {
    const ConvertedIni converted = ConvertToWindows1252(document.State().IniBytes());
    if (converted.outside) {
        Warn(this, tr("Pelldrake.ini holds \"%1\", which Windows-1252 does not have. Replace it "
                      "first.")
                       .arg(QString::fromStdString(*converted.outside)));
        // Nothing has been changed by this point: one character without a counterpart stops the
        // whole conversion.
        return;
    }
    DocumentState next = document.State();
    next.ini = ShareBytes(converted.bytes);
    // Read again from the converted bytes, so that the ini file and the compilation in the new
    // state agree. Both go to the document as a single edit.
    next.compilation = ReadCompilation(converted.bytes);
    document.Edit(tr("Convert to Windows-1252"), next);
}

void StudioWindow::ShowField(const std::string& where) {
    for (const auto* fields : {&form->Fields(), &picture->Fields()}) {
        const auto field = fields->find(where);
        // A place found in neither map, or whose field is hidden at the moment, leaves the focus
        // where it was.
        if (field != fields->end() && field->second->isVisible()) {
            field->second->setFocus(Qt::OtherFocusReason);
        }
    }
}

// Quit in the File menu calls close() and so passes through here too. Ignoring the event keeps the
// window open.
void StudioWindow::closeEvent(QCloseEvent* event) {
    if (files->MayDiscardChanges()) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace pelldrake::studio
