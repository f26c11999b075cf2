#pragma once

// A slot tried from the preview, from its start to the end of what it started: the compilation's
// folder is listed before the start and again once the program has ended, and what the program
// wrote there is shown to the publisher, who may take away the files it added before they ship.

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/start/start_command.h"
#include "studio/model/folder_changes.h"
#include "ui/platform.h"

class QSocketNotifier;
class QWidget;

namespace pelldrake::studio {

class SlotTry : public QObject {
    Q_OBJECT

public:
    // Starts the game of slot (its values entry) of the compilation in baseDir as the Linux
    // launcher starts it, telling the user what it tells, and watches it while owner lives; false
    // where nothing could be started.
    // What madeByStudio says the studio made itself meanwhile is left out.
    static bool Start(QWidget* owner, int slot, const GameEntry& entry, const std::string& baseDir,
                      std::function<bool(const std::string& path)> madeByStudio);

    ~SlotTry() override;

private:
    SlotTry(QWidget* owner, int slot, std::string folder, std::vector<ListedEntry> before,
            std::function<bool(const std::string& path)> madeByStudio, ui::Process process,
            int endNotice);

    // The program has ended: what it changed is told, and what it added taken away if the user
    // says so.
    void Ended();

    QPointer<QWidget> owner;
    int slot;
    std::string folder;
    std::vector<ListedEntry> before;
    std::function<bool(const std::string& path)> madeByStudio;
    ui::Process process;
    int endNotice;
    QSocketNotifier* notifier = nullptr;
};

}  // namespace pelldrake::studio
