// How long the studio takes from a key typed into a field to the end of the preview's and the
// findings' repaint, on a compilation of seven slots: prints the median and the slowest tenth in
// milliseconds. Runs on whatever Qt platform QT_QPA_PLATFORM names (xcb for a real display).
// Usage: key_latency_bench COMPILATION_FOLDER [KEYS (default 60)]
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "studio/qt/file_actions.h"
#include "studio/qt/studio_document.h"
#include "studio/qt/studio_window.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Usage: %s COMPILATION_FOLDER [KEYS]\n", argv[0]);
        return 2;
    }
    const int keys = argc > 2 ? std::atoi(argv[2]) : 60;
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    pelldrake::studio::StudioDocument document;
    pelldrake::studio::StudioWindow window(document);
    if (!window.Files().OpenFolder(QString::fromLocal8Bit(argv[1]))) {
        return 1;
    }
    window.show();
    QApplication::processEvents();

    QLineEdit* title = nullptr;
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        if (field->accessibleName() == "Slot 7 title") {
            title = field;
        }
    }
    if (title == nullptr) {
        std::fprintf(stderr, "no field for slot 7's title\n");
        return 1;
    }
    title->setFocus();
    std::vector<double> milliseconds;
    for (int i = 0; i < keys; ++i) {
        const auto start = std::chrono::steady_clock::now();
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar('a' + i % 26)));
        QApplication::sendEvent(title, &press);
        // The paints the edit asked for, of the preview and the findings, happen here; findings
        // that follow the key from a check beside the window are waited for.
        window.repaint();
        QApplication::processEvents();
        if (!document.FindingsCurrent()) {
            while (!document.FindingsCurrent()) {
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            }
            window.repaint();
        }
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("key to repaint: median %.1f ms, slowest tenth from %.1f ms (%d keys, 7 slots)\n",
                milliseconds[milliseconds.size() / 2], milliseconds[milliseconds.size() * 9 / 10],
                keys);
    document.UndoStack().setClean();
    return 0;
}
