#include "studio/qt/file_actions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include "core/files/host_path.h"
#include "host/disk_files.h"
#include "studio/qt/copy_progress.h"
#include "studio/qt/form_text.h"
#include "studio/qt/prompts.h"

namespace pelldrake::studio {

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

FileActions::FileActions(StudioDocument& document, QWidget& window)
    : QObject(&window), document(document), window(window) {}

void FileActions::Open() {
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
        if (answer == QMessageBox::Yes) {
            MakeCompilationIn(folder);
        } else if (answer == QMessageBox::No) {
            OpenFolder(folder);
        }
        return;
    }
    OpenFolder(folder);
}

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
    if (!saved.refusals.empty()) {
        Warn(&window, tr("Nothing was saved: %1: %2.")
                          .arg(ShownFieldName(saved.refusals.front().key),
                               ShownMessage(saved.refusals.front().reason)));
        return false;
    }
    const CheckReport& report = document.CurrentReport();
    if (CountFindings(report, Severity::Error) > 0) {
        QStringList errors;
        for (const Finding& finding : report.findings) {
            // Said where, as the findings say it.
            if (finding.severity == Severity::Error) {
                errors << FromUtf8(FieldName(finding.where, ui::qt::LoadedWording())) + ": " + ShownMessage(finding.message);
            }
        }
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
        box.button(QMessageBox::Reset)->setText(tr("&Reload"));
        box.button(QMessageBox::Cancel)->setText(tr("&Cancel"));
        box.setEscapeButton(QMessageBox::Cancel);
        const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
        if (answer == QMessageBox::Reset) {
            document.Reload();
            return false;
        }
        if (answer != QMessageBox::Save) {
            return false;
        }
    }
    const SaveReport saveReport = document.Save();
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
    CopyProgressDialog progress(tr("Copying the compilation to %1...").arg(target), &window);
    const CopyReport copy =
        document.SaveCopyTo(target, [&progress](const CopyRun& run) { return progress.Run(run); });
    if (!copy.message.isEmpty()) {
        Warn(&window, copy.message);
    }
}

QString FileActions::WindowsProgramsFolder() {
    const QByteArray named = qgetenv("PELLDRAKE_WINDOWS_PROGRAMS");
    if (!named.isEmpty()) {
        return QString::fromLocal8Bit(named);
    }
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

void FileActions::MakeCompilationIn(const QString& folder) {
    QString name;
    for (;;) {
        const std::optional<QString> given = AskText(&window, tr("The compilation's name:"), name);
        if (!given) {
            return;
        }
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
        return Save();
    }
    return answer == QMessageBox::Discard;
}

bool FileActions::OpenFolder(const QString& folder) {
    if (const std::optional<QString> why = document.Open(folder)) {
        Warn(&window, tr("The compilation cannot be opened: %1.").arg(*why));
        return false;
    }
    return true;
}

}  // namespace pelldrake::studio
