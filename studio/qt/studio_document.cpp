#include "studio/qt/studio_document.h"

#include <unistd.h>

#include <QUndoCommand>
#include <utility>
#include <vector>

#include "core/files/host_path.h"
#include "core/ini/launcher_keys.h"
#include "core/picture/bitmap_file.h"
#include "host/base_directory.h"
#include "host/disk_files.h"
#include "host/safe_write.h"
#include "host/disk_reads_posix.h"
#include "studio/model/new_compilation.h"

namespace pelldrake::studio {

namespace {

// The largest INI file the studio reads: far beyond what a compilation's holds, and what a
// hand-written file with long notes may hold. The launcher reads any size; a larger file is
// refused, never cut.
constexpr std::size_t kMaxIniBytes = 64u << 20;

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}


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
    readOnlyReasons.clear();
    readNotices.clear();
    // Only a file that is not there is absent: one that cannot be read is shown read-only, so
    // that a save never replaces what could not be read.
    const auto cannotRead = [this](const QString& what, const std::string& why) {
        readOnlyReasons << what + " cannot be read (" + QString::fromStdString(why) +
                               "): the compilation is shown read-only.";
    };
    const FolderListing listing = ListFolder(base);
    if (!listing.failure.empty()) {
        cannotRead("The folder", listing.failure);
    }
    // A PELLDRAKE.INI copied from a disc is the file the launcher reads: it is edited in place,
    // never joined by a second file.
    iniPath = ResolveHostPath(DiskFiles(), JoinHostPath(base, "Pelldrake.ini"));
    const WholeFile ini = ReadWholeFile(iniPath, kMaxIniBytes);
    iniReadable = ini.outcome == WholeFile::Outcome::kRead ||
                  ini.outcome == WholeFile::Outcome::kMissing;
    bytesOnDisk.reset();
    if (ini.outcome == WholeFile::Outcome::kRead) {
        bytesOnDisk = ini.bytes;
    } else if (!iniReadable) {
        cannotRead("Pelldrake.ini", ini.why);
    }
    if (access(base.c_str(), W_OK) != 0 || (bytesOnDisk && access(iniPath.c_str(), W_OK) != 0)) {
        readOnlyReasons.prepend(
            "This folder cannot be written to (a disc, or no permission): the compilation is "
            "shown read-only.");
    }
    state = DocumentState{bytesOnDisk.value_or(std::string()),
                          ReadCompilation(bytesOnDisk.value_or(std::string())), std::nullopt};
    const WholeFile picture = ReadWholeFile(PicturePath(), kMaxBitmapFileBytes);
    pictureOnDisk = picture.bytes;
    if (picture.outcome == WholeFile::Outcome::kFailed) {
        cannotRead("gameart.bmp", picture.why);
    } else if (picture.outcome == WholeFile::Outcome::kTooLarge) {
        readNotices << "gameart.bmp is not shown: " + QString::fromStdString(picture.why) +
                           ". An imported picture takes its place at the next save.";
    }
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

SaveReport StudioDocument::Save() {
    const SavedFile saved = Saved();
    if (!saved.refusals.empty()) {
        return SaveReport{false, "Nothing was saved: " +
                                     QString::fromStdString(saved.refusals.front().field + ": " +
                                                            saved.refusals.front().reason) +
                                     "."};
    }
    const FileWrite ini = ReplaceFile(iniPath, saved.bytes);
    if (!ini.InPlace()) {
        return SaveReport{false, "Pelldrake.ini was not saved: " + FromUtf8(ini.why) + "."};
    }
    SaveReport report{true, QString()};
    QStringList unconfirmed;
    if (ini.outcome == FileWrite::Outcome::kUnconfirmed) {
        unconfirmed << FromUtf8(ini.why);
    }
    bytesOnDisk = saved.bytes;
    // What was saved is the file the values stand on from now on.
    state.iniBytes = saved.bytes;
    // The picture is written only where one was imported or reframed since the last save: an
    // existing gameart.bmp is never rewritten otherwise.
    if (state.picture && state.picture != pictureSaved) {
        const std::string picture = PictureBytes();
        const FileWrite written = ReplaceFile(PicturePath(), picture);
        if (written.InPlace()) {
            pictureOnDisk = picture;
            pictureSaved = state.picture;
            if (written.outcome == FileWrite::Outcome::kUnconfirmed) {
                unconfirmed << FromUtf8(written.why);
            }
        } else {
            report = SaveReport{false, "Pelldrake.ini was saved, but gameart.bmp was not: " +
                                           FromUtf8(written.why) + "."};
        }
    }
    if (report.complete) {
        undoStack.setClean();
    }
    if (!unconfirmed.isEmpty()) {
        report.message += (report.message.isEmpty() ? "" : "\n\n") + QString("Saved, but ") +
                          unconfirmed.join("; ") +
                          ": the file may be lost if the system stops now. Save again, or check "
                          "the disk.";
    }
    Q_EMIT Changed();
    return report;
}

CopyReport StudioDocument::SaveCopyTo(const QString& newFolder, const CopyProgress& progress) {
    const SavedFile saved = Saved();
    if (!saved.refusals.empty()) {
        return CopyReport{false, "No copy was saved: " +
                                     QString::fromStdString(saved.refusals.front().field + ": " +
                                                            saved.refusals.front().reason) +
                                     "."};
    }
    if (!CanCopy()) {
        return CopyReport{false,
                          "No copy was saved: Pelldrake.ini could not be read, and a copy "
                          "without it would lose it."};
    }
    const std::string target = newFolder.toStdString();
    TreeCopy copy = CopyTree(folder.toStdString(), target, UnreadEntries::kLeaveOut, progress);
    if (copy.outcome == TreeCopy::Outcome::kCancelled) {
        return CopyReport{false, QString()};
    }
    if (copy.outcome == TreeCopy::Outcome::kFailed) {
        return CopyReport{false, "No copy was saved: " + FromUtf8(copy.why) + "."};
    }
    // The files a save would write go into the copy in their place, under the names they have.
    std::vector<std::pair<std::string, std::string>> written = {
        {JoinHostPath(target, HostBaseName(iniPath)), saved.bytes}};
    if (state.picture) {
        written.emplace_back(JoinHostPath(target, HostBaseName(PicturePath())), PictureBytes());
    }
    for (const auto& [path, bytes] : written) {
        const FileWrite file = ReplaceFile(path, bytes);
        copy.made.push_back(path);
        if (!file.InPlace()) {
            RemoveMade(copy.made);
            return CopyReport{false, "No copy was saved: " + FromUtf8(file.why) + "."};
        }
    }
    if (!copy.unread.empty()) {
        QStringList unread;
        for (const std::string& entry : copy.unread) {
            unread << FromUtf8(entry);
        }
        return CopyReport{false, "The copy in " + newFolder +
                                     " lacks what could not be read:\n" + unread.join("\n") +
                                     "\n\nThe studio stays on " + folder + "."};
    }
    if (const std::optional<QString> why = Open(newFolder)) {
        return CopyReport{false, "The copy was saved, but cannot be opened: " + *why + "."};
    }
    return CopyReport{true, QString()};
}

NewReport StudioDocument::CreateNew(const QString& newFolder, const QString& name,
                                    const QString& windowsPrograms) {
    NewReport report;
    const std::vector<NewFile> files = NewCompilationFiles(name.toStdString());
    if (name.trimmed().isEmpty()) {
        report.failure = "the compilation needs a name";
        return report;
    }
    if (files.empty()) {
        report.failure = "the name \"" + name + "\" cannot be written in Windows-1252";
        return report;
    }
    const std::string base = newFolder.toStdString();
    if (HoldsLauncherIni(DiskFiles(), base)) {
        report.failure = "'" + newFolder + "' holds a compilation already";
        return report;
    }
    // Each part of a new compilation is made only where nothing of its name stands, in any case
    // (a disc's MANUALS is the compilation's Manuals); what is there stays as it was.
    std::vector<std::string> made;
    const auto existing = [&](const std::string& relative) -> std::optional<std::string> {
        const std::string path = ResolveHostPath(DiskFiles(), JoinHostPath(base, relative));
        if (DiskFiles().Kind(path) == EntryKind::Missing) {
            return std::nullopt;
        }
        report.leftAsTheyWere << FromUtf8(relative);
        return path;
    };
    const auto fail = [&](const std::string& why) {
        RemoveMade(made);
        report.failure = FromUtf8(why);
        report.leftAsTheyWere.clear();
        return report;
    };
    for (const std::string& part : NewCompilationFolders()) {
        if (!existing(part)) {
            const std::string path = ResolveHostPath(DiskFiles(), JoinHostPath(base, part));
            if (const std::optional<std::string> why = MakeFolder(path)) {
                return fail(*why);
            }
            made.push_back(path);
        }
    }
    for (const NewFile& file : files) {
        if (!existing(file.path)) {
            const std::string path = ResolveHostPath(DiskFiles(), JoinHostPath(base, file.path));
            const FileWrite written = WriteNewFile(path, file.bytes);
            if (!written.InPlace()) {
                return fail(written.why);
            }
            made.push_back(path);
        }
    }
    for (const std::string& program : WindowsProgramsOfACompilation()) {
        if (existing(program)) {
            continue;
        }
        const std::string from = JoinHostPath(windowsPrograms.toStdString(), program);
        const TreeCopy copy =
            windowsPrograms.isEmpty()
                ? TreeCopy{}
                : CopyNewFile(from, JoinHostPath(base, program), [](auto, auto) { return true; });
        if (copy.outcome == TreeCopy::Outcome::kCopied) {
            made.insert(made.end(), copy.made.begin(), copy.made.end());
        } else {
            report.missingPrograms << FromUtf8(program);
        }
    }
    if (const std::optional<QString> why = Open(newFolder)) {
        return fail(why->toStdString());
    }
    return report;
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
    const WholeFile now = ReadWholeFile(iniPath, kMaxIniBytes);
    switch (now.outcome) {
        case WholeFile::Outcome::kRead:
            return now.bytes != bytesOnDisk;
        case WholeFile::Outcome::kMissing:
            return bytesOnDisk.has_value();
        case WholeFile::Outcome::kTooLarge:
        case WholeFile::Outcome::kFailed:
            break;
    }
    return true;
}

void StudioDocument::Reload() {
    Open(folder);
}

}  // namespace pelldrake::studio
