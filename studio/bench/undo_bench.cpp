// What undo costs once a large photo is imported: a 2000 x 2000 photo imported as the picture,
// then ten edits of the form, each its own step, then all ten undone. Prints the time of the ten
// edits and of the ten undos, and how much the process's memory grew from the import to the end.
// Usage: undo_bench COMPILATION_FOLDER SCRATCH_FOLDER
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "studio/qt/file_actions.h"
#include "studio/qt/picture_panel.h"
#include "studio/qt/studio_document.h"
#include "studio/qt/studio_window.h"

namespace {

// The resident memory of this process, in mebibytes.
double ResidentMebibytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0;
}

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Usage: %s COMPILATION_FOLDER SCRATCH_FOLDER\n", argv[0]);
        return 2;
    }
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    pelldrake::studio::StudioDocument document;
    pelldrake::studio::StudioWindow window(document);
    if (!window.Files().OpenFolder(QString::fromLocal8Bit(argv[1]))) {
        return 1;
    }
    window.show();
    QApplication::processEvents();

    // A photo's worth of detail, so that its file is as large as a real one's.
    QImage photo(2000, 2000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            row[x] = qRgb((x * 7 + y * 3) % 256, (x * y) % 251, (x ^ y) % 256);
        }
    }
    const QString file = QString::fromLocal8Bit(argv[2]) + "/photo.png";
    if (!photo.save(file)) {
        return 1;
    }
    if (!window.Picture().ImportPictureFrom(file)) {
        return 1;
    }
    QApplication::processEvents();
    const double importedMemory = ResidentMebibytes();

    // Ten fields, so that each edit is a step of its own.
    std::vector<QLineEdit*> fields;
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        if (field->isVisibleTo(&window) && field->isEnabled() && fields.size() < 10 &&
            field->accessibleName().startsWith("Slot")) {
            fields.push_back(field);
        }
    }
    const auto edits = std::chrono::steady_clock::now();
    for (QLineEdit* field : fields) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, "x");
        QApplication::sendEvent(field, &press);
        QApplication::processEvents();
    }
    const double editMilliseconds = Since(edits);
    const auto undos = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        document.UndoStack().undo();
        QApplication::processEvents();
    }
    const double undoMilliseconds = Since(undos);
    std::printf("ten steps after a 2000 x 2000 photo: edits %.0f ms, undos %.0f ms, memory grew "
                "%.1f MiB (%zu steps)\n",
                editMilliseconds, undoMilliseconds, ResidentMebibytes() - importedMemory,
                fields.size());
    document.UndoStack().setClean();
    return 0;
}
