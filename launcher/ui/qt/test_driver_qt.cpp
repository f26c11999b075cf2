// Drives the launcher's dialogs on the Qt backend as a user would.
#include "ui/tests/test_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>

#include "ui/qt/impl_qt.h"
#include "ui/qt/modal_loop_qt.h"

namespace pelldrake::ui::testing {

namespace {

QMessageBox* ShownMessageBox() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        return box;
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

}  // namespace

void Post(std::function<void()> fn) {
    QMetaObject::invokeMethod(qApp, std::move(fn), Qt::QueuedConnection);
}

Dialog* ActiveDialog() {
    const std::vector<Dialog*>& open = qt::OpenDialogs();
    return open.empty() ? nullptr : open.back();
}

void Click(Dialog& dialog, int id) {
    const Dialog::Impl::Control* control = dialog.GetImpl().Find(id);
    auto* button = control != nullptr ? qobject_cast<QAbstractButton*>(control->widget) : nullptr;
    if (button != nullptr && button->isVisible() && button->isEnabled()) {
        button->click();
    }
}

void SendSysCommand(Dialog& dialog, unsigned command) {
    qt::DispatchSysCommand(dialog, command);
}

std::optional<MessageBoxSeen> DismissMessageBox() {
    QMessageBox* box = ShownMessageBox();
    if (box == nullptr) {
        return std::nullopt;
    }
    MessageBoxSeen seen;
    const QVariant bytes = box->property(qt::kMessageTextProperty);
    seen.text = bytes.isValid() ? bytes.toByteArray().toStdString() : box->text().toStdString();
    seen.caption = box->windowTitle().toStdString();
    if (box->icon() == QMessageBox::Critical) {
        seen.icon = MessageIcon::Stop;
    } else if (box->icon() == QMessageBox::Warning) {
        seen.icon = MessageIcon::Exclamation;
    }
    box->done(QMessageBox::Ok);
    return seen;
}

void ProcessEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void DiscardQuitRequest() {
    qt::DiscardQuitRequest();
}

std::optional<unsigned> PixelAt(Dialog& dialog, Point at) {
    auto* window = static_cast<QWidget*>(dialog.NativeWindow());
    if (window == nullptr || !window->rect().contains(at.x, at.y)) {
        return std::nullopt;
    }
    // The window rendered as it stands now, controls included.
    const QImage image = window->grab(QRect(at.x, at.y, 1, 1)).toImage();
    if (image.isNull()) {
        return std::nullopt;
    }
    return static_cast<unsigned>(image.pixel(0, 0)) & 0xFFFFFFu;
}

}  // namespace pelldrake::ui::testing
