#include "ui/qt/compilation_chooser_qt.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "ui/platform.h"
#include "ui/posix/image_play_posix.h"

namespace pelldrake::ui::qt {

namespace {

// A folder chooser that takes a disc image's file as well: a compilation is its folder or its
// image.
class CompilationChooser : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList selected = selectedFiles();
        if (!selected.isEmpty()) {
            const QFileInfo file(selected.front());
            if (file.isFile() &&
                posix::IsImageName(QFile::encodeName(file.fileName()).toStdString())) {
                QDialog::accept();
                return;
            }
        }
        QFileDialog::accept();
    }
};

}  // namespace

std::optional<std::string> ChooseCompilationFolder(
    const std::string& startFolder,
    const std::function<bool(const std::string&)>& holdsCompilation) {
    QString folder = QFile::decodeName(QByteArray::fromStdString(startFolder));
    for (;;) {
        CompilationChooser chooser(
            nullptr,
            QCoreApplication::translate("CompilationChooser",
                                        "Pelldrake: the compilation's folder or disc image"),
            folder);
        chooser.setFileMode(QFileDialog::Directory);
        // The desktop's own chooser would not let a file be picked where a folder is asked for.
        chooser.setOption(QFileDialog::DontUseNativeDialog);
        chooser.setNameFilter(
            QCoreApplication::translate("CompilationChooser", "Disc images (*.iso *.cue *.bin)"));
        chooser.setLabelText(QFileDialog::Accept,
                             QCoreApplication::translate("CompilationChooser", "Open"));
        if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        const QString picked = chooser.selectedFiles().front();
        // The bytes the file system knows the folder by, whatever its names' encoding.
        const std::string chosen = QFile::encodeName(picked).toStdString();
        if (holdsCompilation(chosen)) {
            return chosen;
        }
        const bool image = QFileInfo(picked).isFile();
        folder = image ? QFileInfo(picked).absolutePath() : picked;
        // The folder or image as the user picked it: its name's bytes need not be UTF-8.
        platform::ShowMessage(
            (image ? QCoreApplication::translate(
                         "CompilationChooser",
                         "There is no Pelldrake.ini on \"%1\", or the disc image cannot be read. "
                         "Choose the disc image of a compilation, or its folder: the one that "
                         "holds Pelldrake.ini.")
                   : QCoreApplication::translate(
                         "CompilationChooser",
                         "There is no Pelldrake.ini in \"%1\". Choose the folder of a "
                         "compilation: the one that holds Pelldrake.ini."))
                .arg(picked)
                .toStdString(),
            "Pelldrake", MessageIcon::Exclamation);
    }
}

}  // namespace pelldrake::ui::qt
