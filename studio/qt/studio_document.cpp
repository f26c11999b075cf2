#include "studio/qt/studio_document.h"

#include <unistd.h>

#include <QUndoCommand>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/files/host_path.h"
#include "core/ini/launcher_keys.h"
#include "core/picture/bitmap_file.h"
#include "host/base_directory.h"
#include "host/disk_files.h"
#include "host/replace_file.h"
#include "studio/model/new_compilation.h"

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
                          ReadCompilation(bytesOnDisk.value_or(std::string())), std::nullopt};
    pictureOnDisk = ReadRegularFile(PicturePath(), kMaxBitmapFileBytes).value_or(std::string());
    pictureSaved.reset();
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
    // The picture is written only where one was imported or reframed since the last save: an
    // existing gameart.bmp is never rewritten otherwise.
    if (state.picture && state.picture != pictureSaved) {
        const std::string picture = PictureBytes();
        if (std::optional<std::string> why = ReplaceFile(PicturePath(), picture)) {
            return QString::fromStdString(*why);
        }
        pictureOnDisk = picture;
        pictureSaved = state.picture;
    }
    // What was saved is the file the values stand on from now on.
    state.iniBytes = saved.bytes;
    undoStack.setClean();
    Q_EMIT Changed();
    return std::nullopt;
}

std::optional<QString> StudioDocument::SaveCopyTo(const QString& newFolder) {
    namespace fs = std::filesystem;
    const SavedFile saved = Saved();
    if (!saved.refusals.empty()) {
        return QString::fromStdString(saved.refusals.front().field + ": " +
                                      saved.refusals.front().reason);
    }
    const fs::path target(newFolder.toStdString());
    std::error_code error;
    if (fs::exists(target, error) && !fs::is_empty(target, error)) {
        return "'" + newFolder + "' is not empty";
    }
    fs::create_directories(target, error);
    if (!error) {
        fs::copy(folder.toStdString(), target, fs::copy_options::recursive, error);
    }
    // A copy of a disc takes its read-only modes with it; the copy is the publisher's to edit.
    for (auto entry = fs::recursive_directory_iterator(target, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (!entry->is_symlink(error)) {
            fs::permissions(entry->path(), fs::perms::owner_write, fs::perm_options::add, error);
        }
    }
    if (error) {
        return "cannot copy the compilation to '" + newFolder +
               "': " + QString::fromStdString(error.message());
    }
    const std::string copiedIni = (target / fs::path(iniPath).filename()).string();
    if (std::optional<std::string> why = ReplaceFile(copiedIni, saved.bytes)) {
        return QString::fromStdString(*why);
    }
    if (state.picture) {
        const std::string copiedPicture = (target / fs::path(PicturePath()).filename()).string();
        if (std::optional<std::string> why = ReplaceFile(copiedPicture, PictureBytes())) {
            return QString::fromStdString(*why);
        }
    }
    return Open(newFolder);
}

std::optional<QString> StudioDocument::CreateNew(const QString& newFolder, const QString& name,
                                                 const QString& windowsPrograms,
                                                 QString* missingPrograms) {
    namespace fs = std::filesystem;
    const std::vector<NewFile> files = NewCompilationFiles(name.toStdString());
    if (files.empty()) {
        return "the name \"" + name + "\" cannot be written in Windows-1252";
    }
    const fs::path target(newFolder.toStdString());
    std::error_code error;
    for (const std::string& made : NewCompilationFolders()) {
        fs::create_directories(target / made, error);
        if (error) {
            return "cannot make " + QString::fromStdString((target / made).string()) + ": " +
                   QString::fromStdString(error.message());
        }
    }
    for (const NewFile& file : files) {
        if (std::optional<std::string> why =
                ReplaceFile((target / file.path).string(), file.bytes)) {
            return QString::fromStdString(*why);
        }
    }
    QStringList missing;
    for (const std::string& program : WindowsProgramsOfACompilation()) {
        const fs::path from = fs::path(windowsPrograms.toStdString()) / program;
        if (windowsPrograms.isEmpty() ||
            !fs::copy_file(from, target / program, fs::copy_options::overwrite_existing, error)) {
            missing << QString::fromStdString(program);
        }
    }
    if (missingPrograms != nullptr) {
        *missingPrograms = missing.join(", ");
    }
    return Open(newFolder);
}

const std::string& StudioDocument::PictureBytes() const {
    if (!state.picture) {
        return pictureOnDisk;
    }
    if (renderedFrom != state.picture) {
        rendered = RenderPicture(*state.picture);
        renderedFrom = state.picture;
    }
    return rendered;
}

std::string StudioDocument::PicturePath() const {
    // A GAMEART.BMP copied from a disc is the file the launcher loads, and is replaced in place.
    return ResolveHostPath(DiskFiles(), JoinHostPath(folder.toStdString(), keys::kArtFile));
}

bool StudioDocument::ChangedOnDisk() const {
    return ReadRegularFile(iniPath, kMaxIniBytes) != bytesOnDisk;
}

void StudioDocument::Reload() {
    Open(folder);
}

}  // namespace pelldrake::studio
