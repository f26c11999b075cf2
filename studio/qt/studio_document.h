#pragma once

// The compilation being edited: its folder, the INI file's bytes as read, the values, and the
// undo stack that every edit goes through. The form, the preview and the findings observe it.

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <optional>
#include <string>

#include "studio/model/compilation.h"
#include "studio/model/ini_encoding.h"
#include "studio/qt/picture_render.h"

namespace pelldrake::studio {

// What an edit changes: the file the values are saved into (as read, or converted to
// Windows-1252) and the values.
struct DocumentState {
    std::string iniBytes;
    Compilation compilation;
    // An imported picture, to be written as gameart.bmp at the next save; none keeps the file.
    std::optional<PictureEdit> picture;

    bool operator==(const DocumentState& other) const {
        return iniBytes == other.iniBytes && compilation == other.compilation &&
               picture == other.picture;
    }
};

class StudioDocument : public QObject {
    Q_OBJECT

public:
    // Opens the compilation in folder, which becomes the current directory as it does for the
    // launcher; why it cannot be opened, else none. A folder without Pelldrake.ini opens as a
    // new compilation.
    std::optional<QString> Open(const QString& folder);

    bool IsOpen() const { return !folder.isEmpty(); }
    const QString& Folder() const { return folder; }
    // The INI file's path: the one the launcher would read, however its name is written.
    const std::string& IniPath() const { return iniPath; }
    // A folder the studio cannot write to (a disc, no permission).
    bool ReadOnly() const { return readOnly; }

    const DocumentState& State() const { return state; }
    IniEncoding Encoding() const { return DetectIniEncoding(state.iniBytes); }

    // Makes next the state as one undoable edit named what. Consecutive edits with the same
    // mergeKey (not -1), such as the keys typed into one field, undo as one.
    void Edit(const QString& what, const DocumentState& next, int mergeKey = -1);
    QUndoStack& UndoStack() { return undoStack; }
    bool IsModified() const { return !undoStack.isClean(); }

    // The file a save would write now, or the refusals that keep it from being written.
    SavedFile Saved() const;
    // The picture the launcher would show after a save: the imported one, framed, or the one on
    // the disk.
    const std::string& PictureBytes() const;
    // Where the picture the launcher loads is (or will be) written.
    std::string PicturePath() const;

    // Writes the INI file safely; why it could not, else none.
    std::optional<QString> Save();
    // Copies the whole compilation into newFolder (missing or empty), with the INI file as it
    // would be saved, and opens the copy; why it could not, else none.
    std::optional<QString> SaveCopyTo(const QString& newFolder);
    // Lays out a new compilation called name in folder (its files are added to what is there)
    // and opens it; the Windows launcher comes from windowsPrograms, where it is not empty.
    // Why it could not, else none; a missing Windows launcher is said in missingPrograms.
    std::optional<QString> CreateNew(const QString& folder, const QString& name,
                                     const QString& windowsPrograms, QString* missingPrograms);
    // Whether the file on disk is no longer the one read or last saved: someone else wrote it.
    bool ChangedOnDisk() const;
    // Reads the file again, the edits given up.
    void Reload();

    // For the undo commands only.
    void SetState(const DocumentState& next);

Q_SIGNALS:
    void Changed();

private:
    QString folder;
    std::string iniPath;
    std::optional<std::string> bytesOnDisk;  // as read or last written; none: no file
    std::string pictureOnDisk;
    std::optional<PictureEdit> pictureSaved;  // the imported picture the disk holds, if any
    // The last picture rendered, and from what.
    mutable std::optional<PictureEdit> renderedFrom;
    mutable std::string rendered;
    bool readOnly = false;
    DocumentState state;
    QUndoStack undoStack;
};

}  // namespace pelldrake::studio
