#pragma once

// The studio's window: the menus, the title and the question before closing, and its parts put
// together - the form with the picture's controls on the left, the launcher's dialog as the
// player will see it on the right, the check's findings below - and, where no compilation is
// open, the start page in their place. The parts observe the document and never each other.

#include <QMainWindow>

#include "studio/qt/recent_compilations.h"
#include "studio/qt/studio_document.h"

class QAction;
class QMenu;
class QStackedWidget;
class QWidget;

namespace pelldrake::studio {

class CompilationForm;
class FileActions;
class FindingsPanel;
class Importer;
class PicturePanel;
class PreviewHost;
class StartPage;

class StudioWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit StudioWindow(StudioDocument& document);

    FileActions& Files() const { return *files; }
    Importer& Imports() const { return *importer; }
    PicturePanel& Picture() const { return *picture; }
    FindingsPanel& Findings() const { return *findings; }
    PreviewHost& Preview() const { return *preview; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    QWidget* BuildPreviewArea();
    QWidget* BuildFormArea();
    // Shows where the document stands: what can be done with it, and the preview.
    void ShowDocument();
    // The compilation's folder in the title, marked while it has unsaved changes.
    void ShowTitle();
    // Notes the compilation open, as it stands on the disk, as the most recent one.
    void NoteRecent();
    // File, Open Recent: the recent compilations as the settings hold them now.
    void ShowRecentMenu();
    void ConvertIni();
    // Leads to the field where is edited in, where the form shows one.
    void ShowField(const std::string& where);

    StudioDocument& document;
    FileActions* files = nullptr;
    Importer* importer = nullptr;
    PicturePanel* picture = nullptr;
    PreviewHost* preview = nullptr;
    CompilationForm* form = nullptr;
    FindingsPanel* findings = nullptr;
    QWidget* previewArea = nullptr;  // the preview and its heading
    QAction* convert = nullptr;
    QAction* save = nullptr;
    QAction* saveCopy = nullptr;
    QAction* makeImage = nullptr;

    // The start page, or the compilation's form, preview and findings: the editor.
    QStackedWidget* pages = nullptr;
    StartPage* startPage = nullptr;
    QWidget* editor = nullptr;
    QMenu* openRecent = nullptr;
    RecentCompilations recent;
};

}  // namespace pelldrake::studio
