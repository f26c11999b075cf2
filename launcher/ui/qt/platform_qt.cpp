// The platform's small services on Qt: string resources, message boxes, the icon size and the
// quit request.
#include <QApplication>
#include <QMessageBox>
#include <QStyle>

#include "res/dialog_templates.h"
#include "ui/platform.h"
#include "ui/posix/dialog_thread_posix.h"
#include "ui/qt/modal_loop_qt.h"
#include "ui/qt/texts_qt.h"

namespace pelldrake::ui::posix {

void RunOnDialogThread(std::function<void()> task) {
    // A launcher that has ended (closed on start, say) has no dialog left to show anything in.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(application, std::move(task), Qt::QueuedConnection);
    }
}

}  // namespace pelldrake::ui::posix

namespace pelldrake::ui::platform {

void ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) {
    // As a posted quit ends a message box on Windows at once, none is shown while one is
    // pending.
    if (qt::QuitRequested()) {
        return;
    }
    QMessageBox box(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::Warning,
                    qt::ShownText(caption), qt::ShownText(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    qt::SetTextBytes(box, text);
    // No owner window, but nothing else of the launcher takes input meanwhile.
    box.setWindowModality(Qt::ApplicationModal);
    qt::ModalLoop loop;
    QObject::connect(&box, &QDialog::finished, [&loop] { loop.Exit(); });
    box.show();
    loop.Run();
}

void InitCommonControls() {
    // Qt's widgets need no registration.
}

std::string LoadStringResource(int id) {
    const char* text = res::FindStringResource(id);
    return text != nullptr ? text : "";
}

Size SystemIconSize() {
    const int size =
        qApp != nullptr ? QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize) : 32;
    return Size{size, size};
}

void PostQuitMessage(int) {
    // The exit code has no reader: the launcher's process ends with RunApp's status.
    qt::RequestQuit();
}

}  // namespace pelldrake::ui::platform
