// The yardstick of the startup benchmark: the least a Qt Widgets program does to show a dialog.
// Escape ends it, as it ends the launcher.
#include <QApplication>
#include <QDialog>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Empty Qt Dialog"));
    dialog.setFixedSize(618, 496);
    return dialog.exec() == QDialog::Accepted ? 0 : 0;
}
