#pragma once

// What the window shows where no compilation is open: New compilation, Open, and the
// compilations opened last, each opened by activating it.

#include <QWidget>

class QListWidget;

namespace pelldrake::studio {

class FileActions;

class StartPage : public QWidget {
    Q_OBJECT

public:
    // Its buttons and list act through files, as the File menu does.
    explicit StartPage(FileActions& files);

    // Lists the recent compilations as the settings hold them now: each by name and folder, one
    // whose folder is gone marked as missing and not to be opened.
    void ShowRecent();

private:
    QListWidget* recent = nullptr;
};

}  // namespace pelldrake::studio
