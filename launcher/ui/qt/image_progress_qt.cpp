// The copy out of a disc image before a direct start, with its progress shown where it takes
// long.
#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <algorithm>

#include "ui/posix/image_play_posix.h"

namespace pelldrake::ui::posix {

namespace {

constexpr int kSteps = 1000;
// A copy that Qt's estimate from its first progress says ends sooner shows no window at all.
constexpr int kShownAfterMilliseconds = 500;

}  // namespace

std::optional<std::string> CopyWithProgress(std::uint64_t total, const ImageCopier& copy,
                                            std::string* why) {
    QProgressDialog progress(
        QCoreApplication::translate("ImageCopy", "Copying the game from the disc image..."),
        QCoreApplication::translate("ImageCopy", "Cancel"), 0, kSteps);
    progress.setWindowTitle(QStringLiteral("Pelldrake"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(kShownAfterMilliseconds);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    bool cancelled = false;
    const std::optional<std::string> copied = copy(
        [&](std::uint64_t done, std::uint64_t all) {
            const std::uint64_t whole = all != 0 ? all : total;
            if (whole != 0) {
                progress.setValue(static_cast<int>(std::min<std::uint64_t>(
                    kSteps, done * kSteps / std::max<std::uint64_t>(whole, 1))));
            }
            // The window shows once the copy has taken long; clicks on the launcher meanwhile
            // would start a second copy inside this one.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            if (progress.isVisible()) {
                QCoreApplication::processEvents();
            }
            cancelled = progress.wasCanceled();
            return !cancelled;
        },
        why);
    progress.close();
    if (!copied && cancelled) {
        *why = QCoreApplication::translate("ImageCopy", "The copy was cancelled.").toStdString();
    }
    return copied;
}

}  // namespace pelldrake::ui::posix
