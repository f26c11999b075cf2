#pragma once

// A copy's progress by bytes, in a window-modal dialog whose Cancel stops the copy.

#include <QProgressDialog>
#include <QString>

#include "host/copy_tree.h"

namespace pelldrake::studio {

class CopyProgressDialog {
public:
    CopyProgressDialog(const QString& what, QWidget* parent);

    // What the copy tells of its progress; false once the user cancelled.
    CopyProgress Callback();

private:
    static constexpr int kSteps = 1000;
    QProgressDialog dialog;
};

}  // namespace pelldrake::studio
