// The yardsticks of the startup benchmark: the least a Qt Widgets program does to show a dialog,
// and the same with one line of text ("--text"), which brings in the font machinery every
// dialog with words needs. Escape ends it, as it ends the launcher.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <cstring>

int main(int argc, char** argv) {
    const bool withText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Empty Qt Dialog"));
    dialog.setFixedSize(618, 496);
    if (withText) {
        new QLabel(QStringLiteral("Starten"), &dialog);
    }
    dialog.exec();
    return 0;
}
