#include "studio/qt/slot_try.h"

#include <unistd.h>

#include <QMessageBox>
#include <QPushButton>
#include <QSocketNotifier>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cerrno>

#include "core/ini/launcher_values.h"
#include "host/base_directory.h"
#include "host/copy_tree.h"
#include "host/disk_reads_posix.h"
#include "studio/qt/prompts.h"
#include "ui/posix/process_posix.h"

namespace pelldrake::studio {

namespace {

// At most this many paths are named in a message; the rest are counted.
constexpr int kPathsNamed = 15;

QString PathLines(const std::vector<std::string>& paths, const std::vector<ListedEntry>& after) {
    QStringList lines;
    for (const std::string& path : paths) {
        if (lines.size() == kPathsNamed) {
            const int more = static_cast<int>(paths.size()) - kPathsNamed;
            lines << SlotTry::tr("and %n more", nullptr, more);
            break;
        }
        bool folder = false;
        for (const ListedEntry& entry : after) {
            folder = folder || (entry.path == path && entry.folder);
        }
        lines << QString::fromStdString(path) + (folder ? "/" : "");
    }
    return lines.join('\n');
}

// The game of entry started as the launcher starts it: the launcher's own starts, which tell the
// user what went wrong (a file that is not there, a desktop opener that opens nothing).
ui::Process StartAsTheLauncher(const GameEntry& entry, const std::string& baseDir) {
    if (IsDosBoxStart(entry.prog)) {
        return ui::platform::StartDosBox(
            DosBoxStart{baseDir, ShortPathName(baseDir), entry.path, entry.exe, entry.cmd});
    }
    return ui::platform::ShellOpen(ComposeDirectStart(entry.path, entry.exe, baseDir, entry.cmd));
}

}  // namespace

bool SlotTry::Start(QWidget* owner, int slot, const GameEntry& entry, const std::string& baseDir,
                    std::function<bool(const std::string& path)> madeByStudio) {
    // Listed before the start, so that whatever the game writes from its first moment is seen.
    std::vector<ListedEntry> before = ListTree(baseDir).entries;
    ui::Process process = StartAsTheLauncher(entry, baseDir);
    if (!process.IsValid()) {
        return false;
    }
    const int endNotice = ui::posix::OpenEndNotice(process);
    if (endNotice < 0 && errno != ESRCH) {
        // Without a way to learn of the game's end, its files are not looked at.
        return true;
    }
    new SlotTry(owner, slot, baseDir, std::move(before), std::move(madeByStudio),
                std::move(process), endNotice);
    return true;
}

SlotTry::SlotTry(QWidget* owner, int slot, std::string folder, std::vector<ListedEntry> before,
                 std::function<bool(const std::string& path)> madeByStudio, ui::Process process,
                 int endNotice)
    : QObject(owner),
      owner(owner),
      slot(slot),
      folder(std::move(folder)),
      before(std::move(before)),
      madeByStudio(std::move(madeByStudio)),
      process(std::move(process)),
      endNotice(endNotice) {
    if (endNotice < 0) {
        // Ended before it could be watched.
        QMetaObject::invokeMethod(
            this, [this] { Ended(); }, Qt::QueuedConnection);
        return;
    }
    notifier = new QSocketNotifier(endNotice, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] { Ended(); });
}

SlotTry::~SlotTry() {
    if (endNotice >= 0) {
        close(endNotice);
    }
}

void SlotTry::Ended() {
    if (notifier != nullptr) {
        notifier->setEnabled(false);
    }
    // It has ended: this only reaps an emulator, which is our child.
    process.Wait();
    const std::vector<ListedEntry> after = ListTree(folder).entries;
    FolderChanges changes = CompareListings(before, after);
    // A save or a copy the studio made while the game ran is the publisher's, not the game's.
    if (madeByStudio) {
        for (std::vector<std::string>* paths : {&changes.added, &changes.changed}) {
            paths->erase(std::remove_if(paths->begin(), paths->end(),
                                        [this](const std::string& path) {
                                            return madeByStudio(folder + "/" + path);
                                        }),
                         paths->end());
        }
    }
    if (changes.None() || owner == nullptr) {
        deleteLater();
        return;
    }
    QStringList parts;
    if (!changes.added.empty()) {
        parts << tr("Trying slot %1 added to the compilation's folder:\n\n%2")
                     .arg(QString::number(slot), PathLines(changes.added, after));
    }
    if (!changes.changed.empty()) {
        const QString lines = PathLines(changes.changed, after);
        parts << (changes.added.empty()
                      ? tr("Trying slot %1 changed what was there before, which the studio cannot "
                           "undo:\n\n%2")
                            .arg(QString::number(slot), lines)
                      : tr("It also changed what was there before, which the studio cannot "
                           "undo:\n\n%1")
                            .arg(lines));
    }
    // Asked while the game's files are fresh in mind; what the studio did not make stays unless
    // the publisher says otherwise, so that closing the question keeps everything.
    QPointer<QMessageBox> box = new QMessageBox(owner->window());
    box->setWindowTitle(kStudioName);
    box->setTextFormat(Qt::PlainText);
    if (changes.added.empty()) {
        box->setIcon(QMessageBox::Information);
        box->setText(parts.join("\n\n"));
        box->setStandardButtons(QMessageBox::Ok);
    } else {
        box->setIcon(QMessageBox::Question);
        box->setText(parts.join("\n\n") + "\n\n" +
                     tr("Remove what it added, so that it does not ship?"));
        box->setStandardButtons(QMessageBox::Discard | QMessageBox::Ignore);
        box->button(QMessageBox::Discard)->setText(tr("&Remove"));
        box->button(QMessageBox::Ignore)->setText(tr("&Keep"));
        box->setDefaultButton(QMessageBox::Ignore);
        box->setEscapeButton(QMessageBox::Ignore);
    }
    QPointer<SlotTry> alive(this);
    const std::vector<std::string> added = changes.added;
    const std::string base = folder;
    const int answer = box->exec();
    delete box;
    if (answer == QMessageBox::Discard) {
        std::vector<std::string> paths;
        for (const std::string& path : added) {
            paths.push_back(base + "/" + path);
        }
        // Only what was not there before, the innermost first; a folder that holds anything
        // else by now stays.
        RemoveMade(paths);
    }
    if (alive) {
        deleteLater();
    }
}

}  // namespace pelldrake::studio
