#pragma once

// The compilation as a whole, as the File menu handles it: made anew, opened, saved, saved as a
// copy elsewhere, and the question whether unsaved changes may go. Every prompt on the way
// writes nothing where it is cancelled or closed.

#include <QObject>
#include <QString>
#include <optional>

#include "studio/qt/studio_document.h"

class QWidget;

namespace pelldrake::studio {

class FileActions : public QObject {
    Q_OBJECT

public:
    // window is where its dialogs show.
    FileActions(StudioDocument& document, QWidget& window);

    // File, New compilation...: asks for a folder and a name, and lays the compilation out.
    void NewCompilation();
    // File, Open...: asks for a folder and opens it, once unsaved changes may go.
    void Open();
    // File, Open Recent, and the start page: opens folder as Open opens a folder chosen, once
    // unsaved changes may go.
    void OpenRecent(const QString& folder);
    // Opens folder, saying why where it cannot; false then.
    bool OpenFolder(const QString& folder);
    // File, Save: saves, after the warnings the user must see; false where not all was written.
    bool Save();
    // File, Save a copy to...: asks for a folder and copies the compilation there.
    void SaveCopy();
    // File, Make disc image...: writes the compilation as saved into an ISO 9660 image, after
    // saying which names the plain tree changes and what that does to DOSBox slots, and shows
    // the check's findings on the image.
    void MakeDiscImage();
    // Whether unsaved changes may go, after asking (and saving, where the user asks for it).
    bool MayDiscardChanges();

    // The Windows programs a new compilation takes: where PELLDRAKE_WINDOWS_PROGRAMS names them
    // (a build tree's), else where the package installs them beside the studio.
    static QString WindowsProgramsFolder();

private:
    // Opens folder, chosen by the user: where it holds no compilation, after asking whether to
    // make one there.
    void OpenChosen(const QString& folder);
    // Asks where the image goes, proposing name beside the compilation; none where the user
    // cancels. Never a path inside the compilation, which would go into the image.
    std::optional<QString> AskImagePath(const QString& name);
    // Checks the image made at image and shows what the check finds.
    void ShowImageFindings(const QString& image);
    // Asks for the name and lays a new compilation out in folder, which holds none.
    void MakeCompilationIn(const QString& folder);

    StudioDocument& document;
    QWidget& window;
};

}  // namespace pelldrake::studio
