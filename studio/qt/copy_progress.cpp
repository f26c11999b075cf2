#include "studio/qt/copy_progress.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMetaObject>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>

#include "studio/qt/prompts.h"

namespace pelldrake::studio {

namespace {

// How long a copy runs before its dialog comes up: a short copy shows none.
constexpr int kShowAfterMilliseconds = 500;
// How often the dialog looks at the copy's progress.
constexpr int kLookMilliseconds = 40;

}  // namespace

// What the copy's thread and the window's thread share: each atomic is written by one side only.
struct CopyProgressDialog::Shared {
    std::atomic<std::uint64_t> done{0};   // the copy's
    std::atomic<std::uint64_t> total{0};  // the copy's
    std::atomic<bool> ended{false};       // the copy's: it has returned
    std::atomic<bool> stop{false};        // the window's: the user cancelled
};

CopyProgressDialog::CopyProgressDialog(const QString& what, QWidget* parent,
                                       const QString& cancelling)
    : QProgressDialog(what, tr("Cancel"), 0, kSteps, parent),
      shared(std::make_unique<Shared>()),
      cancelling(cancelling) {
    setWindowTitle(kStudioName);
    setWindowModality(Qt::WindowModal);
    setMinimumDuration(kShowAfterMilliseconds);
    // The dialog goes when the copy has ended, not when the bytes are all there: the copy's last
    // steps (and a cancelled copy's taking away) are still the copy's, and the window waits for
    // them.
    setAutoReset(false);
    setAutoClose(false);
    // Cancel stops the copy; it does not take the dialog away, as QProgressDialog's own would.
    // (QProgressDialog connects the two by name, and only their names undo it.)
    disconnect(this, SIGNAL(canceled()), this, SLOT(cancel()));
    connect(this, &QProgressDialog::canceled, this, [this] { Stop(); });
    setValue(0);
}

CopyProgressDialog::~CopyProgressDialog() = default;

TreeCopy CopyProgressDialog::Run(const CopyRun& copy) {
    Shared& state = *shared;
    QEventLoop loop;
    TreeCopy result;
    running = true;
    std::thread worker([&] {
        // Called on this thread only, as the copy promises; it touches nothing but atomics.
        const CopyProgress progress = [&state](std::uint64_t done, std::uint64_t total) {
            state.done.store(done);
            state.total.store(total);
            return !state.stop.load();
        };
        result = copy(progress);
        state.ended.store(true);
        // Wakes the window's thread at once, rather than at its next look; the loop outlives the
        // call, as the window's thread waits for this thread before it goes.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });

    // The window takes no input while the copy runs: once the dialog shows, the dialog keeps it
    // from the window (window-modal); until then, input waits for the copy or for the dialog.
    bool takingInput = false;
    QElapsedTimer clock;
    clock.start();
    QTimer look;
    look.setInterval(kLookMilliseconds);
    connect(&look, &QTimer::timeout, &loop, [&] {
        const std::uint64_t total = state.total.load();
        const std::uint64_t done = std::min(state.done.load(), total);
        if (total > 0) {
            setValue(static_cast<int>(done * kSteps / total));
        }
        if (!isVisible() && clock.elapsed() >= kShowAfterMilliseconds) {
            forceShow();
        }
        if (state.ended.load() || isVisible() != takingInput) {
            loop.quit();
        }
    });
    look.start();
    while (!state.ended.load()) {
        takingInput = isVisible();
        loop.exec(takingInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    }
    look.stop();
    worker.join();
    running = false;
    hide();
    // QProgressDialog's own timer would show it once its minimum duration is up, over whatever
    // the window shows after a copy that ended sooner: a message about the copy, say.
    reset();
    // Cancelled as the copy ended, it is still cancelled: what it made goes.
    if (state.stop.load() && result.outcome == TreeCopy::Outcome::kCopied) {
        RemoveMade(result.made);
        result = TreeCopy();
        result.outcome = TreeCopy::Outcome::kCancelled;
    }
    return result;
}

void CopyProgressDialog::reject() {
    if (running) {
        Stop();
    } else {
        QProgressDialog::reject();
    }
}

void CopyProgressDialog::closeEvent(QCloseEvent* event) {
    // Closed from its title bar while the copy runs: the same as Cancel.
    if (running) {
        event->ignore();
        Stop();
    } else {
        QProgressDialog::closeEvent(event);
    }
}

void CopyProgressDialog::Stop() {
    if (!running || shared->stop.exchange(true)) {
        return;
    }
    setLabelText(cancelling.isEmpty() ? tr("Cancelling: what was copied is taken away again...")
                                      : cancelling);
    if (auto* cancel = findChild<QPushButton*>()) {
        cancel->setEnabled(false);
    }
}

}  // namespace pelldrake::studio
