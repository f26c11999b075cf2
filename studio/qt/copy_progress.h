#pragma once

// A copy's progress by bytes, in a window-modal dialog whose Cancel stops the copy. The copy runs
// on a thread of its own, so that the window is drawn and Cancel answers however long one file
// takes to copy.

#include <QProgressDialog>
#include <QString>
#include <functional>
#include <memory>

#include "host/copy_tree.h"

class QCloseEvent;

namespace pelldrake::studio {

// A copy to be run, told where to report its progress (see CopyProgress).
using CopyRun = std::function<TreeCopy(const CopyProgress& progress)>;

class CopyProgressDialog : public QProgressDialog {
    Q_OBJECT

public:
    // cancelling is what the dialog says once the user cancelled; empty: that a copy's files go.
    CopyProgressDialog(const QString& what, QWidget* parent, const QString& cancelling = {});
    ~CopyProgressDialog() override;

    // Runs copy on a thread of its own and returns what it did once it has ended. Until then the
    // window takes no input, the dialog shows the bytes copied (it comes up where the copy takes
    // longer than a moment), and its Cancel, Escape or close box stop the copy, which takes away
    // what it made: a copy the user cancelled, even just as it ended, is kCancelled.
    TreeCopy Run(const CopyRun& copy);

    // Cancel and Escape: the copy is asked to stop; the dialog stays until it has.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Shared;

    // Asks the copy to stop, and says so.
    void Stop();

    static constexpr int kSteps = 1000;
    std::unique_ptr<Shared> shared;
    QString cancelling;
    bool running = false;
};

}  // namespace pelldrake::studio
