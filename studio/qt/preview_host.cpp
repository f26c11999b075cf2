#include "studio/qt/preview_host.h"

#include <QMouseEvent>

#include "res/resource.h"
#include "ui/qt/impl_qt.h"

namespace pelldrake::studio {

PreviewHost::PreviewHost(QWidget* parent) : QWidget(parent) {}

PreviewHost::~PreviewHost() {
    if (dialog) {
        dialog->Close();
    }
}

void PreviewHost::Show(const PreviewSource& source) {
    if (dialog) {
        dialog->Close();
    }
    dialog = std::make_unique<PreviewDialog>(std::make_shared<const PreviewSource>(source));
    dialog->ShowIn(this);
    if (QWidget* window = findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        setFixedSize(window->size());
        // A screen reader names the dialog inside the studio's window by what it is here, not by
        // the compilation's caption, which only a window of its own shows.
        window->setAccessibleName(tr("Preview of the launcher"));
    }
    // The preview's Start buttons try a slot: a screen reader tells them apart by the slot.
    for (int slot = 1; slot <= 7; ++slot) {
        const ui::Dialog::Impl::Control* start = dialog->GetImpl().Find(IDC_START1 + slot - 1);
        if (start != nullptr && start->widget != nullptr) {
            start->widget->setAccessibleName(tr("Try slot %1").arg(slot));
        }
    }
    // A press on the picture reaches whichever of the dialog's controls lies over the frame.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

void PreviewHost::OnPictureDragged(std::function<void(int drag, QPoint offset)> dragged) {
    pictureDragged = std::move(dragged);
}

void PreviewHost::AllowPictureDragging(bool allowed) {
    draggable = allowed;
    if (!allowed && dragging) {
        dragging = false;
        releaseMouse();
    }
}

QRect PreviewHost::PictureFrame() const {
    if (!dialog) {
        return QRect();
    }
    // The dialog sits in this widget's top-left corner, so its client coordinates are ours.
    const ui::Rect frame = dialog->ItemRect(IDC_ART_FRAME);
    return QRect(QPoint(frame.left, frame.top), QPoint(frame.right - 1, frame.bottom - 1));
}

bool PreviewHost::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress || !draggable || !pictureDragged) {
        return false;
    }
    auto* press = static_cast<QMouseEvent*>(event);
    const QPoint at = static_cast<QWidget*>(watched)->mapTo(this, press->position().toPoint());
    if (press->button() != Qt::LeftButton || !PictureFrame().contains(at)) {
        return false;
    }
    // The preview is shown anew as the picture moves, its controls with it: the drag is held
    // here, where it outlives them.
    dragging = true;
    ++drags;
    pressedAt = press->globalPosition().toPoint();
    grabMouse(Qt::ClosedHandCursor);
    return true;
}

void PreviewHost::mouseMoveEvent(QMouseEvent* event) {
    if (dragging && pictureDragged) {
        pictureDragged(drags, event->globalPosition().toPoint() - pressedAt);
    }
}

void PreviewHost::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging) {
        return;
    }
    dragging = false;
    releaseMouse();
    if (pictureDragged) {
        pictureDragged(drags, event->globalPosition().toPoint() - pressedAt);
    }
}

}  // namespace pelldrake::studio
