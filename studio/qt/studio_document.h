#pragma once

// The compilation being edited: its folder, the INI file's bytes as read, the values, the undo
// stack that every edit goes through, and the check's findings on the values as they stand. The
// window's parts observe it and never each other: Changed after every change of the state,
// FindingsChanged once the findings follow it.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QUndoStack>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/compilation_check/check_report.h"
#include "host/copy_tree.h"
#include "studio/model/compilation.h"
#include "studio/model/document_state.h"
#include "studio/model/ini_encoding.h"

namespace pelldrake::studio {

// How a save went: complete where everything a save writes is in place; message says what the
// user must know (a failure, or a file the disk did not confirm), where anything.
struct SaveReport {
    bool complete = false;
    QString message;
};

// How Save a copy went: opened where the studio now edits the copy; message says why there is
// no copy, or what a copy that was kept but not opened lacks.
struct CopyReport {
    bool opened = false;
    QString message;
};

// How New compilation went: failure says why nothing was made; otherwise what was there already
// and is left as it was, and the Windows programs the studio could not lay out.
struct NewReport {
    std::optional<QString> failure;
    QStringList leftAsTheyWere;
    QStringList missingPrograms;
};

// A game's folder or a manual copied into the compilation: its path, and every file, link and
// folder the copy made (what may be taken away again without touching anything else).
struct ImportedCopy {
    QString path;
    std::vector<std::string> made;
};

class StudioDocument : public QObject {
    Q_OBJECT

public:
    StudioDocument();
    ~StudioDocument() override;

    // Opens the compilation in folder; why it cannot be opened, else none. A folder without
    // Pelldrake.ini opens as a new compilation; one whose files cannot be read opens read-only,
    // saying why. The process's current folder stays as it is.
    std::optional<QString> Open(const QString& folder);

    bool IsOpen() const { return !folder.isEmpty(); }
    // The compilation's folder, an absolute path.
    const QString& Folder() const { return folder; }
    // The INI file's path: the one the launcher would read, however its name is written.
    const std::string& IniPath() const { return iniPath; }
    // Where the picture the launcher loads is (or will be) written.
    const std::string& PicturePath() const { return picturePath; }
    // Why the compilation cannot be saved in place (a disc, no permission, a file that cannot be
    // read), each a sentence; none where it can.
    const QStringList& ReadOnlyReasons() const { return readOnlyReasons; }
    bool ReadOnly() const { return !readOnlyReasons.isEmpty(); }
    // Whether a copy can be made from what was read: not where Pelldrake.ini is there but could
    // not be read, as the copy would lose it.
    bool CanCopy() const { return iniReadable; }
    // What the user should know of the files as they were read, though they can be saved.
    const QStringList& ReadNotices() const { return readNotices; }

    const DocumentState& State() const { return state; }
    IniEncoding Encoding() const { return DetectIniEncoding(state.IniBytes()); }

    // Makes next the state as one undoable edit named what. Consecutive edits with the same
    // mergeKey (not kNoMerge), such as the keys typed into one field, undo as one. copied is what
    // was copied into the compilation for the edit, if anything was.
    void Edit(const QString& what, const DocumentState& next, int mergeKey = kNoMerge,
              std::optional<ImportedCopy> copied = std::nullopt);
    QUndoStack& UndoStack() { return undoStack; }
    // What was copied in for the edit that Undo would undo, where it is still there; none else.
    std::optional<ImportedCopy> CopyOfEditToUndo() const;
    // Undoes the last edit and takes away what was copied in for it: the edit is gone from the
    // undo history then, as Redo could not bring the copy back.
    void UndoRemovingCopy();
    bool IsModified() const { return !undoStack.isClean(); }

    // The INI file a save would write now, or the refusals that keep it from being written.
    const SavedFile& FileToSave() const { return fileToSave; }
    // The picture the launcher would show after a save: the imported one, framed, or the one on
    // the disk.
    const std::string& PictureBytes() const;

    // The check's findings, and what each slot would start, on the values as they stand where
    // FindingsCurrent(), else on the values of a moment ago (the check of a large compilation
    // runs beside the window, and its findings follow).
    const CheckReport& Report() const { return report; }
    bool FindingsCurrent() const { return reportGeneration == generation; }
    // The findings on the values as they stand, waiting for the check where it has not ended.
    const CheckReport& CurrentReport();

    // What was copied into the compilation since it was opened: kept whatever is undone, and
    // named when the studio closes with unsaved changes.
    const QStringList& CopiedIn() const { return copiedIn; }
    // Whether the studio writes the file or folder at path (absolute) itself: the INI file, the
    // picture, and what was copied in, with all it holds.
    bool MadeByStudio(const std::string& path) const;
    void NoteCopiedIn(const QString& path) { copiedIn << path; }

    // Writes the INI file safely, and the imported picture where it changed since the last save.
    SaveReport Save();
    // Copies the whole compilation into newFolder (missing or empty, not inside the compilation),
    // with the INI file and the picture as they would be saved, and opens the copy where it is
    // whole. A copy that fails or is cancelled leaves nothing behind. The copy of the folder is
    // handed to run, which runs it with a progress of its own (on another thread: the copy
    // touches nothing of the document) and returns what it did.
    using CopyRunner =
        std::function<TreeCopy(const std::function<TreeCopy(const CopyProgress&)>& copy)>;
    CopyReport SaveCopyTo(const QString& newFolder, const CopyRunner& run);
    // Lays out a new compilation called name in folder, which must not hold one, making only what
    // is not there yet, and opens it; the Windows launcher comes from windowsPrograms, where it is
    // not empty. What fails half-way is taken away again.
    NewReport CreateNew(const QString& folder, const QString& name, const QString& windowsPrograms);
    // Whether the file on disk is no longer the one read or last saved: someone else wrote it, or
    // it cannot be read now.
    bool ChangedOnDisk() const;
    // Reads the file again, the edits given up.
    void Reload();

    // For the undo commands only.
    void SetState(const DocumentState& next);
    bool RemovingCopy() const { return removingCopy; }

Q_SIGNALS:
    void Changed();
    void FindingsChanged();

private:
    struct PendingFindings;

    // What follows from the state: the file to save, and the check, started beside the window.
    void StateChanged();
    void StartCheck();
    // Takes the findings of the check that ended, where they are for the state as it stands.
    void TakeFindings();

    QString folder;
    std::string iniPath;
    std::string picturePath;
    std::optional<std::string> bytesOnDisk;  // as read or last written; none: no file
    bool iniReadable = true;
    QStringList readOnlyReasons;
    QStringList readNotices;
    std::string pictureOnDisk;
    std::optional<PictureEdit> pictureSaved;  // the imported picture the disk holds, if any
    QStringList copiedIn;
    bool removingCopy = false;  // while an edit is undone together with its copy
    DocumentState state;
    SavedFile fileToSave;
    QUndoStack undoStack;

    CheckReport report;
    int generation = 0;        // of the state: counts its changes
    int reportGeneration = 0;  // of the state report was made for
    std::shared_ptr<PendingFindings> pending;
    QThreadPool checker;
};

}  // namespace pelldrake::studio
