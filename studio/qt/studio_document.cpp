#include "studio/qt/studio_document.h"

#include <unistd.h>

#include <QMetaObject>
#include <QUndoCommand>
#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

#include "core/compilation_check/check_compilation.h"
#include "core/files/host_path.h"
#include "core/ini/launcher_keys.h"
#include "core/picture/bitmap_file.h"
#include "core/start/start_plan.h"
#include "host/disk_files.h"
#include "host/disk_reads_posix.h"
#include "host/safe_write.h"
#include "studio/model/cached_files.h"
#include "studio/model/files_as_saved.h"
#include "studio/model/new_compilation.h"
#include "studio/qt/form_text.h"

namespace pelldrake::studio {

namespace {

// The largest INI file the studio reads: far beyond what a compilation's holds, and what a
// hand-written file with long notes may hold. The launcher reads any size; a larger file is
// refused, never cut.
constexpr std::size_t kMaxIniBytes = 64u << 20;

// How long a change waits for its check before the window goes on and the findings follow: a
// frame, so that a small compilation's findings come with the key that changed them.
constexpr int kFrameMilliseconds = 16;

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// One edit: the state before and after it.
class EditCommand : public QUndoCommand {
public:
    EditCommand(StudioDocument& document, const QString& what, DocumentState before,
                DocumentState after, int mergeKey, std::optional<ImportedCopy> copied)
        : QUndoCommand(what),
          document(document),
          before(std::move(before)),
          after(std::move(after)),
          mergeKey(mergeKey),
          copied(std::move(copied)) {}

    void undo() override {
        document.SetState(before);
        // The stack drops an edit that is obsolete once it is undone: its copy is gone.
        setObsolete(copied && document.RemovingCopy());
    }
    void redo() override { document.SetState(after); }
    int id() const override { return mergeKey; }
    bool mergeWith(const QUndoCommand* other) override {
        after = static_cast<const EditCommand*>(other)->after;
        return true;
    }

    const std::optional<ImportedCopy>& Copied() const { return copied; }

private:
    StudioDocument& document;
    DocumentState before;
    DocumentState after;
    int mergeKey;
    std::optional<ImportedCopy> copied;
};

// What the check of one state needs, taken from the window's thread to the check's.
struct CheckSnapshot {
    std::string baseDir;
    std::optional<std::string> iniBytes;  // none: no INI file
    SharedBytes importedPicture;          // none: the picture on the disk
    std::string pathVariable;
    UserFolders user;
};

// The check of a state, by paths rooted at the compilation's folder, each fact of the disk read
// once however many rules ask for it.
CheckReport RunCheck(const CheckSnapshot& snapshot) {
    const DiskFiles disk;
    const RootedFiles rooted(snapshot.baseDir, disk);
    const CaseBlindFiles caseBlind(rooted);
    const CachedFiles asLauncherNames(caseBlind);
    const FilesAsSaved asSaved(asLauncherNames, keys::kArtFile,
                               snapshot.importedPicture ? *snapshot.importedPicture : "");
    const CachedFiles asHostNames(disk);
    CheckInput input;
    input.iniBytes = snapshot.iniBytes;
    input.files =
        snapshot.importedPicture ? static_cast<const HostFiles*>(&asSaved) : &asLauncherNames;
    input.baseDir = snapshot.baseDir;
    input.planLinuxStart = [&](const GameEntry& entry) {
        return PlanGameStart(asHostNames, entry, snapshot.baseDir, snapshot.pathVariable.c_str(),
                             snapshot.user);
    };
    return CheckCompilation(input);
}

}  // namespace

// The findings of the check that ended last, until the window takes them.
struct StudioDocument::PendingFindings {
    std::mutex mutex;
    std::optional<CheckReport> report;
    int generation = 0;
    std::atomic<int> latest{0};  // the newest state's: an older check need not run
};

StudioDocument::StudioDocument() : pending(std::make_shared<PendingFindings>()) {
    // One check at a time, the newest state's; older ones are passed over.
    checker.setMaxThreadCount(1);
    StateChanged();
}

StudioDocument::~StudioDocument() {
    checker.clear();
    checker.waitForDone();
}

std::optional<QString> StudioDocument::Open(const QString& path) {
    const std::string folderBytes = path.toStdString();
    if (const std::optional<FolderRefusal> refusal = RefuseFolder(folderBytes)) {
        switch (refusal->reason) {
            case FolderRefusal::Reason::Missing:
                return tr("'%1' does not exist").arg(path);
            case FolderRefusal::Reason::NotAFolder:
                return tr("'%1' is not a folder").arg(path);
            case FolderRefusal::Reason::CannotEnter:
                return tr("'%1' cannot be opened: %2")
                    .arg(path, QString::fromStdString(refusal->systemText));
        }
    }
    const std::string base = CanonicalPath(folderBytes);
    folder = QString::fromStdString(base);
    readOnlyReasons.clear();
    readNotices.clear();
    copiedIn.clear();
    // Only a file that is not there is absent: one that cannot be read is shown read-only, so
    // that a save never replaces what could not be read.
    const auto cannotRead = [this](const QString& what, const std::string& why) {
        readOnlyReasons << tr("%1 cannot be read (%2): the compilation is shown read-only.")
                               .arg(what, QString::fromStdString(why));
    };
    const FolderListing listing = ListFolder(base);
    if (!listing.failure.empty()) {
        cannotRead(tr("The folder"), listing.failure);
    }
    // A PELLDRAKE.INI or GAMEART.BMP copied from a disc is the file the launcher reads: it is
    // edited in place, never joined by a second file.
    iniPath = ResolveHostPath(DiskFiles(), JoinHostPath(base, "Pelldrake.ini"));
    picturePath = ResolveHostPath(DiskFiles(), JoinHostPath(base, keys::kArtFile));
    const WholeFile ini = ReadWholeFile(iniPath, kMaxIniBytes);
    iniReadable =
        ini.outcome == WholeFile::Outcome::kRead || ini.outcome == WholeFile::Outcome::kMissing;
    bytesOnDisk.reset();
    if (ini.outcome == WholeFile::Outcome::kRead) {
        bytesOnDisk = ini.bytes;
    } else if (!iniReadable) {
        cannotRead("Pelldrake.ini", ini.why);
    }
    if (access(base.c_str(), W_OK) != 0 || (bytesOnDisk && access(iniPath.c_str(), W_OK) != 0)) {
        readOnlyReasons.prepend(
            tr("This folder cannot be written to (a disc, or no permission): the compilation is "
               "shown read-only."));
    }
    const WholeFile picture = ReadWholeFile(picturePath, kMaxBitmapFileBytes);
    pictureOnDisk = picture.bytes;
    if (picture.outcome == WholeFile::Outcome::kFailed) {
        cannotRead("gameart.bmp", picture.why);
    } else if (picture.outcome == WholeFile::Outcome::kTooLarge) {
        readNotices << tr("gameart.bmp is not shown: %1. An imported picture takes its place at "
                          "the next save.")
                           .arg(QString::fromStdString(picture.why));
    }
    pictureSaved.reset();
    const std::string bytes = bytesOnDisk.value_or(std::string());
    undoStack.clear();
    SetState(DocumentState{ShareBytes(bytes), ReadCompilation(bytes), std::nullopt});
    return std::nullopt;
}

void StudioDocument::Edit(const QString& what, const DocumentState& next, int mergeKey,
                          std::optional<ImportedCopy> copied) {
    if (next == state) {
        return;
    }
    undoStack.push(new EditCommand(*this, what, state, next, mergeKey, std::move(copied)));
}

std::optional<ImportedCopy> StudioDocument::CopyOfEditToUndo() const {
    const auto* edit = dynamic_cast<const EditCommand*>(undoStack.command(undoStack.index() - 1));
    if (edit == nullptr || !edit->Copied() ||
        DiskFiles().Kind(edit->Copied()->path.toStdString()) == EntryKind::Missing) {
        return std::nullopt;
    }
    return edit->Copied();
}

void StudioDocument::UndoRemovingCopy() {
    const std::optional<ImportedCopy> copied = CopyOfEditToUndo();
    removingCopy = true;
    undoStack.undo();
    removingCopy = false;
    if (copied) {
        RemoveMade(copied->made);
        copiedIn.removeAll(copied->path);
    }
}

bool StudioDocument::MadeByStudio(const std::string& path) const {
    if (path == iniPath || path == picturePath) {
        return true;
    }
    const QString asked = QString::fromStdString(path);
    return std::any_of(copiedIn.begin(), copiedIn.end(), [&](const QString& copied) {
        return asked == copied || asked.startsWith(copied + "/");
    });
}

void StudioDocument::SetState(const DocumentState& next) {
    state = next;
    StateChanged();
}

void StudioDocument::StateChanged() {
    ++generation;
    if (Encoding() != IniEncoding::kWindows1252) {
        fileToSave =
            SavedFile{state.IniBytes(),
                      {FieldRefusal{"", Message(TRANSLATABLE("Message",
                                                             "Pelldrake.ini must be converted to "
                                                             "Windows-1252 first (Edit, Convert to "
                                                             "Windows-1252)"))}}};
    } else {
        fileToSave = SaveCompilation(state.IniBytes(), state.compilation);
    }
    // The check runs while the window shows the change, and its findings come with the change
    // where it ends within a frame.
    StartCheck();
    Q_EMIT Changed();
    if (checker.waitForDone(kFrameMilliseconds)) {
        TakeFindings();
    }
}

const std::string& StudioDocument::PictureBytes() const {
    return state.picture ? *state.picture->bitmap : pictureOnDisk;
}

void StudioDocument::StartCheck() {
    if (!IsOpen()) {
        report = CheckReport{};
        reportGeneration = generation;
        Q_EMIT FindingsChanged();
        return;
    }
    const char* pathVariable = std::getenv("PATH");
    // Where there is no INI file and nothing to write into one yet, the check says so, as it
    // does of a folder without one.
    const std::optional<std::string> iniBytes = bytesOnDisk || !fileToSave.bytes.empty()
                                                    ? std::optional<std::string>(fileToSave.bytes)
                                                    : std::nullopt;
    CheckSnapshot snapshot{folder.toStdString(), iniBytes,
                           state.picture ? state.picture->bitmap : SharedBytes(),
                           pathVariable != nullptr ? pathVariable : "",
                           UserFoldersFrom(std::getenv("HOME"), std::getenv("XDG_CACHE_HOME"))};
    const int checked = generation;
    pending->latest = checked;
    checker.start([this, snapshot = std::move(snapshot), checked, pending = pending] {
        if (pending->latest != checked) {
            return;
        }
        CheckReport made = RunCheck(snapshot);
        {
            const std::lock_guard<std::mutex> lock(pending->mutex);
            pending->report = std::move(made);
            pending->generation = checked;
        }
        // The document outlives every check (it waits for them as it goes), and a call queued
        // for it is dropped with it.
        QMetaObject::invokeMethod(
            this, [this] { TakeFindings(); }, Qt::QueuedConnection);
    });
}

void StudioDocument::TakeFindings() {
    {
        const std::lock_guard<std::mutex> lock(pending->mutex);
        if (!pending->report || pending->generation != generation) {
            return;
        }
        report = std::move(*pending->report);
        pending->report.reset();
    }
    reportGeneration = generation;
    Q_EMIT FindingsChanged();
}

const CheckReport& StudioDocument::CurrentReport() {
    if (!FindingsCurrent()) {
        checker.waitForDone();
        TakeFindings();
    }
    return report;
}

SaveReport StudioDocument::Save() {
    const SavedFile& saved = fileToSave;
    if (!saved.refusals.empty()) {
        return SaveReport{false, tr("Nothing was saved: %1: %2.")
                                     .arg(ShownFieldName(saved.refusals.front().key),
                                          ShownMessage(saved.refusals.front().reason))};
    }
    const FileWrite ini = ReplaceFile(iniPath, saved.bytes);
    if (!ini.InPlace()) {
        return SaveReport{false, tr("Pelldrake.ini was not saved: %1.").arg(FromUtf8(ini.why))};
    }
    SaveReport outcome{true, QString()};
    QStringList unconfirmed;
    if (ini.outcome == FileWrite::Outcome::kUnconfirmed) {
        unconfirmed << FromUtf8(ini.why);
    }
    bytesOnDisk = saved.bytes;
    // The picture is written only where one was imported or reframed since the last save: an
    // existing gameart.bmp is never rewritten otherwise.
    if (state.picture && state.picture->edit != pictureSaved) {
        const std::string& picture = *state.picture->bitmap;
        const FileWrite written = ReplaceFile(picturePath, picture);
        if (written.InPlace()) {
            pictureOnDisk = picture;
            pictureSaved = state.picture->edit;
            if (written.outcome == FileWrite::Outcome::kUnconfirmed) {
                unconfirmed << FromUtf8(written.why);
            }
        } else {
            outcome = SaveReport{false, tr("Pelldrake.ini was saved, but gameart.bmp was not: %1.")
                                            .arg(FromUtf8(written.why))};
        }
    }
    if (!unconfirmed.isEmpty()) {
        outcome.message += (outcome.message.isEmpty() ? "" : "\n\n") +
                           tr("Saved, but %1: the file may be lost if the system stops now. Save "
                              "again, or check the disk.")
                               .arg(unconfirmed.join("; "));
    }
    // What was saved is the file the values stand on from now on.
    DocumentState afterSave = state;
    afterSave.ini = ShareBytes(fileToSave.bytes);
    SetState(afterSave);
    if (outcome.complete) {
        undoStack.setClean();
    }
    return outcome;
}

CopyReport StudioDocument::SaveCopyTo(const QString& newFolder, const CopyRunner& run) {
    const SavedFile& saved = fileToSave;
    if (!saved.refusals.empty()) {
        return CopyReport{false, tr("No copy was saved: %1: %2.")
                                     .arg(ShownFieldName(saved.refusals.front().key),
                                          ShownMessage(saved.refusals.front().reason))};
    }
    if (!CanCopy()) {
        return CopyReport{false,
                          tr("No copy was saved: Pelldrake.ini could not be read, and a copy "
                             "without it would lose it.")};
    }
    const std::string source = folder.toStdString();
    const std::string target = newFolder.toStdString();
    TreeCopy copy = run([&source, &target](const CopyProgress& progress) {
        return CopyTree(source, target, UnreadEntries::kLeaveOut, progress);
    });
    if (copy.outcome == TreeCopy::Outcome::kCancelled) {
        return CopyReport{false, QString()};
    }
    if (copy.outcome == TreeCopy::Outcome::kFailed) {
        return CopyReport{false, tr("No copy was saved: %1.").arg(FromUtf8(copy.why))};
    }
    // The files a save would write go into the copy in their place, under the names they have.
    std::vector<std::pair<std::string, std::string>> written = {
        {JoinHostPath(target, HostBaseName(iniPath)), saved.bytes}};
    if (state.picture) {
        written.emplace_back(JoinHostPath(target, HostBaseName(picturePath)), PictureBytes());
    }
    for (const auto& [path, bytes] : written) {
        const FileWrite file = ReplaceFile(path, bytes);
        copy.made.push_back(path);
        if (!file.InPlace()) {
            RemoveMade(copy.made);
            return CopyReport{false, tr("No copy was saved: %1.").arg(FromUtf8(file.why))};
        }
    }
    if (!copy.unread.empty()) {
        QStringList unread;
        for (const std::string& entry : copy.unread) {
            unread << FromUtf8(entry);
        }
        return CopyReport{false, tr("The copy in %1 lacks what could not be read:\n%2\n\nThe "
                                    "studio stays on %3.")
                                     .arg(newFolder, unread.join("\n"), folder)};
    }
    if (const std::optional<QString> why = Open(newFolder)) {
        return CopyReport{false, tr("The copy was saved, but cannot be opened: %1.").arg(*why)};
    }
    return CopyReport{true, QString()};
}

NewReport StudioDocument::CreateNew(const QString& newFolder, const QString& name,
                                    const QString& windowsPrograms) {
    NewReport report;
    const std::vector<NewFile> files = NewCompilationFiles(name.toStdString());
    if (name.trimmed().isEmpty()) {
        report.failure = tr("the compilation needs a name");
        return report;
    }
    if (files.empty()) {
        report.failure = tr("the name \"%1\" cannot be written in Windows-1252").arg(name);
        return report;
    }
    const std::string base = newFolder.toStdString();
    if (HoldsLauncherIni(DiskFiles(), base)) {
        report.failure = tr("'%1' holds a compilation already").arg(newFolder);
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
