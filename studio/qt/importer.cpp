/*
 * Brings a game's folder or a manual into the open compilation, and on undo offers to take the
 * copied files away again. Both ways in take the same path: a source already in its place is used
 * as it stands, while any other gets a name agreed with the user and is copied with progress. Only
 * then is one document edit made, which carries the record of the copy. The disk therefore changes
 * before the document does, and that record is what lets the undo ask about the files later.
 */
#include "studio/qt/importer.h"

#include <QFileDialog>
#include <QWidget>

#include "core/compilation_check/check_folder_contents.h"
#include "core/compilation_check/windows_file_kinds.h"
#include "core/files/host_path.h"
#include "core/start/start_command.h"
#include "host/copy_tree.h"
#include "host/disk_files.h"
#include "host/disk_reads_posix.h"
#include "host/safe_write.h"
#include "studio/model/game_import.h"
#include "studio/qt/copy_progress.h"
#include "studio/qt/form_text.h"
#include "studio/qt/prompts.h"

namespace pelldrake::studio {

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// The names in folder, which a copied name must not take; none where it cannot be listed.
std::vector<std::string> EntryNames(const std::string& folder) {
    return ListFolder(folder).names;
}

}  // namespace

// The window becomes the QObject parent and destroys an importer still alive when it goes itself.
// The document is held by reference and must outlive each use.
Importer::Importer(StudioDocument& document, QWidget& window)
    : QObject(&window), document(document), window(window) {}

void Importer::ChooseManual() {
    // Where the manuals are, as a publisher who picks one there expects.
    const std::string manuals =
        ResolveHostPath(DiskFiles(), JoinHostPath(document.Folder().toStdString(), kManualsFolder));
    const QString file = QFileDialog::getOpenFileName(&window, tr("The compilation's manual"),
                                                      QString::fromStdString(manuals));
    // A cancelled dialog gives an empty name, and then nothing changes.
    if (!file.isEmpty()) {
        ChooseManualFrom(file);
    }
}

void Importer::AddGameFromFolder() {
    // Tested before the dialog opens, so that nobody picks a folder for a slot that cannot be had.
    if (!document.IsOpen() || document.State().compilation.slotCount >= keys::kMaxSlots) {
        Tell(&window, tr("The launcher shows at most seven games: remove one first."));
        return;
    }
    const QString source = QFileDialog::getExistingDirectory(&window, tr("The game's folder"));
    if (!source.isEmpty()) {
        AddGame(source);
    }
}

bool Importer::AddGame(const QString& source) {
    // Both paths are put into the same form because ComponentsBelow compares them further down. A
    // folder of the compilation reached by another spelling could otherwise pass for an outside
    // one and be copied.
    const std::string from = CanonicalPath(source.toStdString());
    const std::string base = CanonicalPath(document.Folder().toStdString());
    std::vector<GameFile> files;
    for (const std::string& name : ListFolder(from).names) {
        const std::string path = JoinHostPath(from, name);
        // Only files directly in the folder count towards the proposal, subfolders are not
        // entered, and of each file just the head is read.
        if (DiskFiles().Kind(path) == EntryKind::File) {
            files.push_back(GameFile{name, ReadFileHead(path, kProgramHeadBytes)});
        }
    }
    // The title comes from the folder's own name. The slot's folder stays empty here, as it is
    // known only once one of the branches below has settled it.
    AddedGame game{NameForCompilation(HostBaseName(from)), ProposeGame(files), std::string()};
    std::optional<ImportedCopy> copied;

    // A folder inside the compilation is used where it is; any other is copied in, under a name
    // the publisher sees first.
    const std::optional<std::vector<std::string>> inside = ComponentsBelow(base, from);
    // For a compilation in /work/disc, the source /work/disc/GAMES/ONE gives the components GAMES
    // and ONE, which become the slot's folder without a copy. An empty list would leave the slot
    // no folder to name.
    if (inside && !inside->empty()) {
        game.folder = WindowsFolderPath(*inside);
    } else {
        const std::vector<std::string> taken = EntryNames(base);
        // The proposed kind decides which rule the name must meet. For DOSBox the suggestion is
        // already made with the taken names in view; otherwise the title is offered as it is, and
        // AskCopiedName turns it down if it cannot be used.
        const bool dosBox = game.proposed.dosBox;
        const std::optional<QString> name = AskCopiedName(
            dosBox ? tr("The game's folder in the compilation (a DOS name, for DOSBox):")
                   : tr("The game's folder in the compilation:"),
            FromUtf8(dosBox ? SuggestDosFolderName(game.title, taken) : game.title), dosBox, taken);
        if (!name) {
            return false;
        }
        ImportedCopy copy;
        if (const std::optional<QString> why = CopyIntoCompilation(source, *name, copy)) {
            // An empty reason is the user's own cancel, which needs no warning. Either way no edit
            // is made.
            if (!why->isEmpty()) {
                Warn(&window, tr("The game was not added: %1.").arg(*why));
            }
            return false;
        }
        game.folder = name->toStdString();
        // Set only where something was copied. A game used in place leaves this empty, so Undo
        // does not offer to delete a folder the publisher put there.
        copied = std::move(copy);
    }
    const std::optional<Compilation> added = WithGameAdded(document.State().compilation, game);
    if (!added) {
        return false;
    }
    // The whole state is taken over and only the compilation replaced, so an imported picture
    // waiting for the next save stays. The edit does not merge, as each added game needs an undo
    // step of its own with its own copy.
    DocumentState next = document.State();
    next.compilation = *added;
    document.Edit(tr("Add the game %1").arg(FromUtf8(game.title)), next, kNoMerge,
                  std::move(copied));
    return true;
}

std::optional<QString> Importer::CopyIntoCompilation(const QString& source, const QString& name,
                                                     ImportedCopy& copied) {
    const std::string to = JoinHostPath(document.Folder().toStdString(), name.toStdString());
    const std::string from = source.toStdString();
    CopyProgressDialog progress(tr("Copying %1...").arg(name), &window);
    const TreeCopy copy = progress.Run([&from, &to](const CopyProgress& told) {
        // One entry that cannot be read fails the whole copy, so a game with files missing is not
        // added as if it were complete.
        return CopyTree(from, to, UnreadEntries::kFail, told);
    });
    switch (copy.outcome) {
        case TreeCopy::Outcome::kCopied:
            document.NoteCopiedIn(FromUtf8(to));
            copied = ImportedCopy{FromUtf8(to), copy.made};
            return std::nullopt;
        case TreeCopy::Outcome::kCancelled:
            // An empty string, not an absent one: none would tell AddGame that the copy succeeded.
            return QString();
        case TreeCopy::Outcome::kFailed:
            break;
    }
    // Worded to stand inside AddGame's "The game was not added: %1.", hence no full stop at its
    // end.
    return tr("%1, and what was copied is removed again. Make what cannot be read readable, or "
              "take it out of the game's folder, and add the game again")
        .arg(FromUtf8(copy.why));
}

std::optional<QString> Importer::AskCopiedName(const QString& question, QString proposal,
                                               bool dosName,
                                               const std::vector<std::string>& taken) {
    for (;;) {
        const std::optional<QString> given = AskText(&window, question, proposal);
        if (!given) {
            return std::nullopt;
        }
        // The refused text becomes the next proposal, so the user corrects what was typed instead
        // of starting again from the first suggestion.
        proposal = *given;
        const std::optional<Message> refusal =
            CopiedNameRefusal(proposal.toStdString(), dosName, taken);
        if (!refusal) {
            return proposal;
        }
        Warn(&window, tr("\"%1\" cannot be used: %2.").arg(proposal, ShownMessage(*refusal)));
    }
}

bool Importer::ChooseManualFrom(const QString& file) {
    const std::string base = document.Folder().toStdString();
    // The launcher finds Manuals regardless of case, and so does the studio: a disc's MANUALS is
    // the compilation's.
    const std::string manuals = ResolveHostPath(DiskFiles(), JoinHostPath(base, kManualsFolder));
    const std::string from = CanonicalPath(file.toStdString());
    std::string name;
    std::optional<ImportedCopy> copied;
    const std::optional<std::vector<std::string>> inManuals =
        ComponentsBelow(CanonicalPath(manuals), from);
    // Exactly one component means a file directly in Manuals. Manuals/old/guide.pdf gives two and
    // is copied up into Manuals, because the compilation stores the manual as a bare name without
    // a folder.
    if (inManuals && inManuals->size() == 1) {
        name = inManuals->front();
    } else {
        const std::optional<QString> chosen = AskCopiedName(
            tr("The manual's name in Manuals:"), FromUtf8(NameForCompilation(HostBaseName(from))),
            false, EntryNames(manuals));
        if (!chosen) {
            return false;
        }
        name = chosen->toStdString();
        // The folder is made only after the name is agreed, so giving up at the question leaves no
        // empty Manuals behind.
        if (DiskFiles().Kind(manuals) == EntryKind::Missing) {
            if (const std::optional<std::string> why = MakeFolder(manuals)) {
                Warn(&window, tr("The manual was not copied: %1.").arg(FromUtf8(*why)));
                return false;
            }
        }
        const std::string to = JoinHostPath(manuals, name);
        CopyProgressDialog progress(tr("Copying %1...").arg(*chosen), &window);
        const TreeCopy copy = progress.Run(
            [&from, &to](const CopyProgress& told) { return CopyNewFile(from, to, told); });
        if (copy.outcome != TreeCopy::Outcome::kCopied) {
            if (copy.outcome == TreeCopy::Outcome::kFailed) {
                Warn(&window, tr("The manual was not copied: %1.").arg(FromUtf8(copy.why)));
            }
            return false;
        }
        document.NoteCopiedIn(FromUtf8(to));
        copied = ImportedCopy{FromUtf8(to), copy.made};
    }
    DocumentState next = document.State();
    next.compilation.manual = name;
    document.Edit(tr("Choose the manual"), next, kNoMerge, std::move(copied));
    return true;
}

void Importer::Undo() {
    const std::optional<ImportedCopy> copy = document.CopyOfEditToUndo();
    if (!copy) {
        // With no copy tied to the edit there is nothing to ask, and it is undone at once.
        document.UndoStack().undo();
        return;
    }
    std::uint64_t bytes = 0;
    for (const std::string& made : copy->made) {
        // A file whose size cannot be had counts as nothing: sizes of 300 and 200 bytes and one
        // unknown make 500.
        bytes += DiskFiles().Size(made).value_or(0);
    }
    const std::string path = copy->path.toStdString();
    const bool folder = DiskFiles().Kind(path) == EntryKind::Folder;
    // A whole sentence for a folder and one for a file, as the two bend the sentence differently
    // in other languages.
    const QString text =
        (folder ? tr("Undo \"%1\"? The folder \"%2\" (%3) was copied into the compilation for it, "
                     "and would stay there unused, to ship with the compilation. Remove the copy "
                     "as well? Redo cannot bring it back then.")
                : tr("Undo \"%1\"? The file \"%2\" (%3) was copied into the compilation for it, "
                     "and would stay there unused, to ship with the compilation. Remove the copy "
                     "as well? Redo cannot bring it back then."))
            .arg(document.UndoStack().undoText(), FromUtf8(HostBaseName(path)),
                 FromUtf8(SizeText(bytes)));
    // Yes undoes the edit and removes the copy, No undoes it and leaves the files. Any other
    // answer, such as closing the question, changes neither document nor disk.
    switch (AskToRemoveCopy(&window, text)) {
        case QMessageBox::Yes:
            document.UndoRemovingCopy();
            break;
        case QMessageBox::No:
            document.UndoStack().undo();
            break;
        default:
            break;
    }
}

}  // namespace pelldrake::studio
