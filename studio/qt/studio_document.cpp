#include "studio/qt/studio_document.h"

#include <unistd.h>

#include <QUndoCommand>
#include <utility>

#include "core/files/host_path.h"
#include "core/ini/launcher_keys.h"
#include "host/base_directory.h"
#include "host/disk_files.h"
#include "host/replace_file.h"

namespace pelldrake::studio {

namespace {

// The largest INI file the studio reads; far beyond what a compilation's holds.
constexpr std::size_t kMaxIniBytes = 1u << 20;

// One edit: the state before and after it.
class EditCommand : public QUndoCommand {
public:
    EditCommand(StudioDocument& document, const QString& what, DocumentState before,
                DocumentState after, int mergeKey)
        : QUndoCommand(what),
          document(document),
          before(std::move(before)),
          after(std::move(after)),
          mergeKey(mergeKey) {}

    void undo() override { document.SetState(before); }
    void redo() override { document.SetState(after); }
    int id() const override { return mergeKey; }
    bool mergeWith(const QUndoCommand* other) override {
        after = static_cast<const EditCommand*>(other)->after;
        return true;
    }

private:
    StudioDocument& document;
    DocumentState before;
    DocumentState after;
    int mergeKey;
};

}  // namespace

std::optional<QString> StudioDocument::Open(const QString& path) {
    const std::string folderBytes = path.toStdString();
    if (const std::optional<FolderRefusal> refusal = EnterFolder(folderBytes)) {
        switch (refusal->reason) {
            case FolderRefusal::Reason::Missing:
                return "'" + path + "' does not exist";
            case FolderRefusal::Reason::NotAFolder:
                return "'" + path + "' is not a folder";
            case FolderRefusal::Reason::CannotEnter:
                return "'" + path +
                       "' cannot be opened: " + QString::fromStdString(refusal->systemText);
        }
    }
    const std::string base = CurrentDirectory();
    folder = QString::fromStdString(base);
    // A PELLDRAKE.INI copied from a disc is the file the launcher reads: it is edited in place,
    // never joined by a second file.
    iniPath = ResolveHostPath(DiskFiles(), JoinHostPath(base, "Pelldrake.ini"));
    bytesOnDisk = ReadRegularFile(iniPath, kMaxIniBytes);
    readOnly =
        access(base.c_str(), W_OK) != 0 || (bytesOnDisk && access(iniPath.c_str(), W_OK) != 0);
    state = DocumentState{bytesOnDisk.value_or(std::string()),
                          ReadCompilation(bytesOnDisk.value_or(std::string()))};
    undoStack.clear();
    Q_EMIT Changed();
    return std::nullopt;
}

void StudioDocument::Edit(const QString& what, const DocumentState& next, int mergeKey) {
    if (next == state) {
        return;
    }
    undoStack.push(new EditCommand(*this, what, state, next, mergeKey));
}

void StudioDocument::SetState(const DocumentState& next) {
    state = next;
    Q_EMIT Changed();
}

SavedFile StudioDocument::Saved() const {
    if (Encoding() != IniEncoding::kWindows1252) {
        return SavedFile{state.iniBytes,
                         {FieldRefusal{"File",
                                       "Pelldrake.ini must be converted to Windows-1252 "
                                       "first (Edit, Convert to Windows-1252)"}}};
    }
    return SaveCompilation(state.iniBytes, state.compilation);
}

std::optional<QString> StudioDocument::Save() {
    const SavedFile saved = Saved();
    if (!saved.refusals.empty()) {
        return QString::fromStdString(saved.refusals.front().field + ": " +
                                      saved.refusals.front().reason);
    }
    if (std::optional<std::string> why = ReplaceFile(iniPath, saved.bytes)) {
        return QString::fromStdString(*why);
    }
    bytesOnDisk = saved.bytes;
    // What was saved is the file the values stand on from now on.
    state.iniBytes = saved.bytes;
    undoStack.setClean();
    Q_EMIT Changed();
    return std::nullopt;
}

bool StudioDocument::ChangedOnDisk() const {
    return ReadRegularFile(iniPath, kMaxIniBytes) != bytesOnDisk;
}

void StudioDocument::Reload() {
    Open(folder);
}

}  // namespace pelldrake::studio
