/*
 * Takes the user through making, opening, saving, copying and imaging a compilation, with dialogs
 * around one shared StudioDocument that does the loading and saving. Opening or making one first
 * settles unsaved changes through MayDiscardChanges, which may itself run Save; only then is the
 * document pointed at another folder. Save meets its obstacles in a fixed order and answers false
 * where it stops, and its callers here stop too. A disc image is made of the files on the disk, so
 * changes are saved first; altered names are then confirmed, a worker thread writes the image, and
 * the result is checked.
 */
#include "studio/qt/file_actions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include "core/files/host_path.h"
#include "host/disc_image_writer.h"
#include "host/disk_files.h"
#include "studio/model/disc_image_names.h"
#include "studio/qt/copy_progress.h"
#include "studio/qt/form_text.h"
#include "studio/qt/image_check.h"
#include "studio/qt/prompts.h"

namespace pelldrake::studio {

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// The window becomes the QObject parent, so Qt deletes this object along with it: it must come
// from new, or be gone before the window is. The document is only referred to, and has to outlive
// the calls made here.
FileActions::FileActions(StudioDocument& document, QWidget& window)
    : QObject(&window), document(document), window(window) {}

void FileActions::Open() {
    // Asked before the folder dialog, so that a user who keeps the changes is not made to choose a
    // folder first. Where the folder dialog is then cancelled, a save made on the way stands and
    // the compilation stays open.
    if (!MayDiscardChanges()) {
        return;
    }
    const QString folder = QFileDialog::getExistingDirectory(&window, tr("Open a compilation"));
    if (folder.isEmpty()) {
        return;
    }
    OpenChosen(folder);
}

void FileActions::OpenRecent(const QString& folder) {
    if (!MayDiscardChanges()) {
        return;
    }
    OpenChosen(folder);
}

// Does not ask about unsaved changes itself: Open and OpenRecent have settled them before they
// call it.
void FileActions::OpenChosen(const QString& folder) {
    // A folder without the launcher's INI file is no compilation yet: the studio says so, and
    // offers to make one there (beside what it holds, replacing nothing). One that is gone is
    // said to be gone.
    if (QFileInfo(folder).isDir() && !HoldsLauncherIni(DiskFiles(), folder.toStdString())) {
        const QMessageBox::StandardButton answer =
            Ask(&window,
                tr("'%1' holds no Pelldrake.ini: it is no compilation yet. Make a new compilation "
                   "there? Nothing it holds is replaced. (No opens it as it is, empty.)")
                    .arg(folder),
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Cancel matches neither branch, so the document stays as it was. The return below covers
        // all three answers, or the folder would be opened a second time after a Yes or a No.
        if (answer == QMessageBox::Yes) {
            MakeCompilationIn(folder);
        } else if (answer == QMessageBox::No) {
            OpenFolder(folder);
        }
        return;
    }
    OpenFolder(folder);
}

// The checks go from what cannot be overridden to what can: a read-only compilation or a refused
// value ends the save, while errors and a file changed on disk are put to the user.
// document.Save() is reached only when none of them has stopped it.
bool FileActions::Save() {
    if (document.ReadOnly()) {
        QString text = tr("The compilation cannot be saved here:\n%1")
                           .arg(document.ReadOnlyReasons().join("\n"));
        if (document.CanCopy()) {
            text += "\n\n" + tr("File, Save a copy to... puts it into a new folder.");
        }
        Warn(&window, text);
        return false;
    }
    const SavedFile& saved = document.FileToSave();
    // One refused value stops the whole save, and only the first is named: with three of them, the
    // user meets the next one at the next try.
    if (!saved.refusals.empty()) {
        Warn(&window, tr("Nothing was saved: %1: %2.")
                          .arg(ShownFieldName(saved.refusals.front().key),
                               ShownMessage(saved.refusals.front().reason)));
        return false;
    }
    const CheckReport& report = document.CurrentReport();
    // Only errors bring up the question. A report with warnings alone goes on to be saved without
    // a word.
    if (CountFindings(report, Severity::Error) > 0) {
        QStringList errors;
        for (const Finding& finding : report.findings) {
            // Said where, as the findings say it.
            if (finding.severity == Severity::Error) {
                errors << FromUtf8(FieldName(finding.where, ui::qt::LoadedWording())) + ": " +
                              ShownMessage(finding.message);
            }
        }
        // Compared with Save rather than with Cancel, so that closing the box also counts as not
        // saving.
        if (QMessageBox::warning(&window, kStudioName,
                                 tr("The compilation has errors the player would meet:\n\n%1\n\n"
                                    "Save anyway?")
                                     .arg(errors.join("\n")),
                                 QMessageBox::Save | QMessageBox::Cancel) != QMessageBox::Save) {
            return false;
        }
    }
    if (document.ChangedOnDisk()) {
        QMessageBox box(QMessageBox::Question, kStudioName,
                        tr("Pelldrake.ini was changed outside the studio since it was read. "
                           "Overwrite it with the studio's values, or reload it and give up the "
                           "studio's changes?"),
                        QMessageBox::Save | QMessageBox::Reset | QMessageBox::Cancel, &window);
        // The buttons say what the question offers.
        box.button(QMessageBox::Save)->setText(tr("&Overwrite"));
        // Only the caption changes: exec() still returns Reset for this button and Save for the
        // one named Overwrite, which is what the comparisons below rely on.
        box.button(QMessageBox::Reset)->setText(tr("&Reload"));
        box.button(QMessageBox::Cancel)->setText(tr("&Cancel"));
        box.setEscapeButton(QMessageBox::Cancel);
        const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
        if (answer == QMessageBox::Reset) {
            // A reload answers false although the user chose it: nothing was saved, so
            // MayDiscardChanges and MakeDiscImage stop here and the user has to start the action
            // again.
            document.Reload();
            return false;
        }
        if (answer != QMessageBox::Save) {
            return false;
        }
    }
    const SaveReport saveReport = document.Save();
    // The message and the result are separate: a save can have something to say and still be
    // complete, and callers go by complete alone.
    if (!saveReport.message.isEmpty()) {
        Warn(&window, saveReport.message);
    }
    return saveReport.complete;
}

void FileActions::SaveCopy() {
    const QString target =
        QFileDialog::getExistingDirectory(&window, tr("Save a copy to a new folder"));
    if (target.isEmpty()) {
        return;
    }
    // The document decides what is copied, and the lambda below only lends it a way to run that
    // copy. Run blocks until the copy's thread has ended. The lambda refers to this local dialog,
    // so it must not be kept after SaveCopyTo returns.
    CopyProgressDialog progress(tr("Copying the compilation to %1...").arg(target), &window);
    const CopyReport copy =
        document.SaveCopyTo(target, [&progress](const CopyRun& run) { return progress.Run(run); });
    if (!copy.message.isEmpty()) {
        Warn(&window, copy.message);
    }
}

void FileActions::MakeDiscImage() {
    if (!document.IsOpen()) {
        return;
    }
    // The image is made of the files on the disk: what is not saved would not be in it.
    if (document.IsModified()) {
        const QMessageBox::StandardButton answer =
            Ask(&window,
                tr("The disc image is made of the compilation as it is saved, and it has unsaved "
                   "changes. Save them first?"),
                QMessageBox::Save | QMessageBox::Cancel);
        // Three ways to stop: the user declined, Save did not write everything, or the document
        // still counts as modified afterwards. Going on in any of them would make an image that
        // lacks changes the user sees in the studio.
        if (answer != QMessageBox::Save || !Save() || document.IsModified()) {
            return;
        }
    }
    const std::string folder = document.Folder().toStdString();
    // This one listing serves both the name checks below and the writer, so the names the user is
    // warned about are those of the entries handed over to be written.
    const ImageSource source = ListImageSource(folder);
    if (!source.failure.empty()) {
        Warn(&window, tr("No disc image was made: %1.").arg(FromUtf8(source.failure)));
        return;
    }
    std::vector<ImageEntry> entries;
    for (const ImageSourceEntry& entry : source.entries) {
        entries.push_back({entry.path, entry.folder});
    }
    // DOS and DOSBox read the plain tree: what it renames, they find under the new name only.
    // Windows reads the Joliet tree: what it cuts, Windows finds under the cut name only.
    const std::vector<RenamedEntry> renamed = RenamedInPlainTree(entries);
    const std::vector<std::string> cut = CutInJoliet(entries);
    if (!renamed.empty() || !cut.empty()) {
        // A message box of every name of a large compilation would run off the screen.
        constexpr std::size_t kShownNames = 20;
        const auto shown = [](QStringList lines) {
            // Counts the names beyond the limit: 23 names give 3, so 20 are shown and then a line
            // for 3 more. With 20 or fewer the result is zero or negative and the list stays
            // whole.
            const int more = lines.size() - static_cast<int>(kShownNames);
            if (more > 0) {
                lines = lines.mid(0, kShownNames);
                lines << tr("and %n more", nullptr, more);
            }
            return lines.join("\n");
        };
        QStringList texts;
        if (!renamed.empty()) {
            QStringList names;
            for (const RenamedEntry& entry : renamed) {
                names << tr("%1 becomes %2").arg(FromUtf8(entry.path), FromUtf8(entry.plainPath));
            }
            texts << tr("DOS and DOSBox read the image's plain ISO 9660 tree, whose names are 8.3 "
                        "names of A-Z, 0-9 and _. These names change there:\n%1")
                         .arg(shown(names));
        }
        // Looked at only where the plain tree renames something, since these are slots whose paths
        // are affected by such a rename.
        const std::vector<RenamedDosBoxSlot> slots =
            DosBoxSlotsRenamed(document.State().compilation, entries);
        if (!slots.empty()) {
            QStringList lines;
            for (const RenamedDosBoxSlot& slot : slots) {
                // The slot number goes in first and the three texts in a single arg call, so that
                // a title or path that itself contains something like %3 is not taken for a
                // placeholder.
                lines << tr("Slot %1 (%2): DOSBox will not find %3 from the image, where it is %4.")
                             .arg(slot.slot)
                             .arg(FromUtf8(slot.title), FromUtf8(slot.given),
                                  FromUtf8(slot.plainPath));
            }
            texts << lines.join("\n") + "\n" +
                         tr("Give these folders and programs 8.3 names of A-Z, 0-9 and _ to start "
                            "them from the image.");
        }
        if (!cut.empty()) {
            QStringList names;
            for (const std::string& path : cut) {
                names << FromUtf8(path);
            }
            texts << tr("Windows reads the image's Joliet tree, whose names have up to %1 "
                        "characters. These names are cut there, and Windows finds them only "
                        "under the cut name:\n%2")
                         .arg(kJolietNameLength)
                         .arg(shown(names));
        }
        QString text = texts.join("\n\n");
        text += "\n\n" + tr("Make the disc image anyway?");
        // The renames, the slots and the cut names are gathered into one question, and any answer
        // but Yes ends it before a target is even asked for.
        if (Ask(&window, text, QMessageBox::Yes | QMessageBox::Cancel) != QMessageBox::Yes) {
            return;
        }
    }
    const std::string name = document.State().compilation.name.value_or("");
    const std::string label = PlainVolumeLabel(name);
    // The volume label also serves as the proposed file name: a label of GAMES would propose
    // GAMES.iso.
    const std::optional<QString> chosen = AskImagePath(FromUtf8(label) + ".iso");
    if (!chosen) {
        return;
    }
    // The save dialog asked before it let an existing file be chosen.
    const DiscImageOptions options{label, JolietVolumeLabel(name), QFileInfo::exists(*chosen)};
    const std::string target = chosen->toStdString();
    CopyProgressDialog progress(tr("Making the disc image %1...").arg(*chosen), &window,
                                tr("Cancelling: the disc image is not made..."));
    // Runs on the dialog's worker thread, so it must not touch widgets or the document; it uses
    // only locals prepared above. Capturing them by reference works because Run joins that thread
    // before it returns.
    const TreeCopy written = progress.Run([&](const CopyProgress& told) {
        const DiscImageWrite image = WriteDiscImage(folder, source.entries, target, options, told);
        TreeCopy run;
        run.why = image.why;
        // Translates the writer's outcome into the one Run understands. Whatever is neither
        // written nor cancelled counts as failed, so an outcome added later would be reported as a
        // failure until it is given a case here.
        run.outcome =
            image.outcome == DiscImageWrite::Outcome::kWritten     ? TreeCopy::Outcome::kCopied
            : image.outcome == DiscImageWrite::Outcome::kCancelled ? TreeCopy::Outcome::kCancelled
                                                                   : TreeCopy::Outcome::kFailed;
        if (run.outcome == TreeCopy::Outcome::kCopied) {
            // Names the image as something made, so that Run can remove it where the user
            // cancelled just as the writing ended. Without this entry the finished image would
            // stay behind although the outcome says cancelled.
            run.made.push_back(target);
        }
        return run;
    });
    // The user asked for this, so no message follows; a failure below does get one, with its
    // reason.
    if (written.outcome == TreeCopy::Outcome::kCancelled) {
        return;
    }
    if (written.outcome == TreeCopy::Outcome::kFailed) {
        Warn(&window, tr("No disc image was made: %1.").arg(FromUtf8(written.why)));
        return;
    }
    ShowImageFindings(*chosen);
}

void FileActions::ShowImageFindings(const QString& image) {
    std::string why;
    // No report means that the check itself could not be done, which differs from a report without
    // findings. The image has been written by then and is left in place.
    const std::optional<CheckReport> report = CheckMadeImage(image.toStdString(), &why);
    if (!report) {
        Warn(
            &window,
            tr("The disc image %1 was made, but cannot be checked: %2.").arg(image, FromUtf8(why)));
        return;
    }
    QStringList lines;
    // Goes over the findings once per severity, which puts errors before warnings and keeps the
    // report's own order within each.
    for (const Severity severity : {Severity::Error, Severity::Warning}) {
        for (const Finding& finding : report->findings) {
            if (finding.severity != severity) {
                continue;
            }
            // Said as the findings below the form say it: a field's name, or the file's path.
            const QString named = ShownFieldName(finding.where);
            // A name that differs from the raw key is a field's shown name and is used as it is.
            // Where the two are equal, no field name was found for it, so it is presented as a
            // file's path. An empty place is not labelled as a file.
            const QString where = finding.where.empty() || named != FromUtf8(finding.where)
                                      ? named
                                      : tr("File (%1)").arg(named);
            const QString message = ShownMessage(finding.message);
            lines << (severity == Severity::Error ? tr("Error - %1: %2") : tr("Warning - %1: %2"))
                         .arg(where, message);
        }
    }
    const QString made = tr("The disc image %1 was made.").arg(image);
    if (lines.isEmpty()) {
        Tell(&window, made + "\n\n" + tr("The check of the image finds nothing to fix."));
    } else if (CountFindings(*report, Severity::Error) > 0) {
        // One error among the lines is enough to turn the whole message into a warning; warnings
        // alone are told as plain information.
        Warn(&window, made + "\n\n" +
                          tr("The check of the image finds what the player would meet:\n\n%1")
                              .arg(lines.join("\n")));
    } else {
        Tell(&window,
             made + "\n\n" + tr("The check of the image finds:\n\n%1").arg(lines.join("\n")));
    }
}

std::optional<QString> FileActions::AskImagePath(const QString& name) {
    // Canonical paths have symbolic links resolved, so a link that leads into the compilation is
    // recognised below as being inside it.
    const QString compilation = QFileInfo(document.Folder()).canonicalFilePath();
    // absolutePath() gives the folder that holds the compilation: for /games/pack and GAMES.iso
    // the proposal is /games/GAMES.iso.
    QString proposal = QFileInfo(document.Folder()).absolutePath() + "/" + name;
    for (;;) {
        const QString chosen = QFileDialog::getSaveFileName(&window, tr("Make a disc image"),
                                                            proposal, tr("Disc images (*.iso)"));
        if (chosen.isEmpty()) {
            return std::nullopt;
        }
        // Resolves the folder of the chosen file, not the file: canonicalFilePath() is empty for a
        // path that does not exist, and a new image does not exist yet.
        const QString into = QFileInfo(QFileInfo(chosen).absolutePath()).canonicalFilePath();
        // The slash keeps neighbours apart: with the compilation in /games/pack, /games/pack/sub
        // is refused but /games/pack2 is allowed. The folder itself has no such slash after it,
        // hence the separate comparison.
        if (into != compilation && !into.startsWith(compilation + "/")) {
            return chosen;
        }
        Warn(&window, tr("The disc image cannot go into the compilation's own folder: it would "
                         "be written into the image. Choose another folder."));
        // The dialog comes up again at the refused path, so the file name typed there is kept.
        proposal = chosen;
    }
}

QString FileActions::WindowsProgramsFolder() {
    const QByteArray named = qgetenv("PELLDRAKE_WINDOWS_PROGRAMS");
    // A variable that is unset and one set to nothing both read as empty, and both fall through to
    // the installed folder.
    if (!named.isEmpty()) {
        return QString::fromLocal8Bit(named);
    }
    // Relative to the program's own folder, so an installation can be moved as a whole: a studio
    // in /opt/x/bin looks in /opt/x/share/pelldrake/windows.
    return QCoreApplication::applicationDirPath() + "/../share/pelldrake/windows";
}

void FileActions::NewCompilation() {
    if (!MayDiscardChanges()) {
        return;
    }
    const QString folder =
        QFileDialog::getExistingDirectory(&window, tr("A folder for the new compilation"));
    if (folder.isEmpty()) {
        return;
    }
    // A compilation is opened, never made anew over its own files.
    if (HoldsLauncherIni(DiskFiles(), folder.toStdString())) {
        // Opens through OpenFolder directly, as OpenChosen would only test again for the INI file
        // just found. The unsaved changes were settled at the top.
        if (QMessageBox::question(&window, kStudioName,
                                  tr("'%1' holds a compilation already: its Pelldrake.ini stays "
                                     "as it is. Open that compilation?")
                                      .arg(folder),
                                  QMessageBox::Open | QMessageBox::Cancel) == QMessageBox::Open) {
            OpenFolder(folder);
        }
        return;
    }
    if (!QDir(folder).isEmpty() &&
        QMessageBox::question(&window, kStudioName,
                              tr("'%1' is not empty. Make the compilation there anyway, beside "
                                 "what it holds? Nothing it holds is replaced.")
                                  .arg(folder)) != QMessageBox::Yes) {
        return;
    }
    MakeCompilationIn(folder);
}

// The name is asked for before anything is laid out, so cancelling here leaves the folder
// untouched. Callers have already settled unsaved changes and made sure that the folder holds no
// launcher INI file.
void FileActions::MakeCompilationIn(const QString& folder) {
    QString name;
    for (;;) {
        const std::optional<QString> given = AskText(&window, tr("The compilation's name:"), name);
        if (!given) {
            return;
        }
        // Kept outside the loop so that the next prompt starts from what was typed. A name of
        // blanks alone is refused, but the trimming serves only that test: CreateNew gets the name
        // as given.
        name = *given;
        if (!name.trimmed().isEmpty()) {
            break;
        }
        Warn(&window, tr("The compilation needs a name: the launcher shows it as its title."));
    }
    const NewReport made = document.CreateNew(folder, name, WindowsProgramsFolder());
    if (made.failure) {
        Warn(&window, tr("No compilation was made: %1.").arg(*made.failure));
        return;
    }
    // From here on the compilation exists. Files left alone and programs not found are reported
    // together in one message, and neither undoes it.
    QStringList said;
    if (!made.leftAsTheyWere.isEmpty()) {
        said << tr("These were there already and are left as they were: %1.")
                    .arg(made.leftAsTheyWere.join(", "));
    }
    if (!made.missingPrograms.isEmpty()) {
        said << tr("The compilation was made without %1: the studio's Windows programs were not "
                   "found in %2. Copy the launcher there by hand.")
                    .arg(made.missingPrograms.join(", "), WindowsProgramsFolder());
    }
    if (!said.isEmpty()) {
        Tell(&window, said.join("\n\n"));
    }
}

bool FileActions::MayDiscardChanges() {
    if (!document.IsModified()) {
        return true;
    }
    QString text = tr("The compilation has unsaved changes. Save them?");
    if (!document.CopiedIn().isEmpty()) {
        text += "\n\n" + tr("What was copied into the compilation stays there either way:\n%1")
                             .arg(document.CopiedIn().join("\n"));
    }
    const QMessageBox::StandardButton answer = AskToSave(&window, text);
    if (answer == QMessageBox::Save) {
        // Passes on Save's own answer: a save that was cancelled, refused or incomplete keeps the
        // caller from replacing the document.
        return Save();
    }
    // Only an explicit Discard lets the changes go; any other answer left at this point counts as
    // no.
    return answer == QMessageBox::Discard;
}

// Does not ask about unsaved changes, so whoever calls it has to settle them first, as the callers
// here do with MayDiscardChanges.
bool FileActions::OpenFolder(const QString& folder) {
    // The document returns a reason only where opening failed, so a value here means failure and
    // an empty optional means success.
    if (const std::optional<QString> why = document.Open(folder)) {
        Warn(&window, tr("The compilation cannot be opened: %1.").arg(*why));
        return false;
    }
    return true;
}

}  // namespace pelldrake::studio
