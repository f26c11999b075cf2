#include "ui/qt/compilation_chooser_qt.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>

#include "ui/platform.h"

namespace pelldrake::ui::qt {

std::optional<std::string> ChooseCompilationFolder(
    const std::string& startFolder,
    const std::function<bool(const std::string&)>& holdsCompilation) {
    QString folder = QFile::decodeName(QByteArray::fromStdString(startFolder));
    for (;;) {
        QFileDialog chooser(nullptr,
                            QCoreApplication::translate("CompilationChooser",
                                                        "Pelldrake: the compilation's folder"),
                            folder);
        chooser.setFileMode(QFileDialog::Directory);
        chooser.setOption(QFileDialog::ShowDirsOnly);
        chooser.setLabelText(QFileDialog::Accept,
                             QCoreApplication::translate("CompilationChooser", "Open"));
        if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        folder = chooser.selectedFiles().front();
        // The bytes the file system knows the folder by, whatever its names' encoding.
        const std::string chosen = QFile::encodeName(folder).toStdString();
        if (holdsCompilation(chosen)) {
            return chosen;
        }
        // The folder as the user picked it: its name's bytes need not be UTF-8.
        platform::ShowMessage(QCoreApplication::translate(
                                  "CompilationChooser",
                                  "There is no Pelldrake.ini in \"%1\". Choose the folder of a "
                                  "compilation: the one that holds Pelldrake.ini.")
                                  .arg(folder)
                                  .toStdString(),
                              "Pelldrake", MessageIcon::Exclamation);
    }
}

}  // namespace pelldrake::ui::qt
