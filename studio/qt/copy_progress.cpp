#include "studio/qt/copy_progress.h"

namespace pelldrake::studio {

CopyProgressDialog::CopyProgressDialog(const QString& what, QWidget* parent)
    : dialog(what, "Cancel", 0, kSteps, parent) {
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(500);
    dialog.setValue(0);
}

CopyProgress CopyProgressDialog::Callback() {
    return [this](std::uint64_t done, std::uint64_t total) {
        dialog.setValue(total == 0 ? kSteps : static_cast<int>(done * kSteps / total));
        return !dialog.wasCanceled();
    };
}

}  // namespace pelldrake::studio
