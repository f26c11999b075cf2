#include "ui/qt/impl_qt.h"

namespace pelldrake::ui {

namespace {

QRect ToQRect(const Rect& rect) {
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

void FillWithWindowColour(const Canvas::Impl& impl) {
    if (impl.painter != nullptr && impl.widget != nullptr) {
        impl.painter->fillRect(impl.widget->rect(), impl.widget->palette().color(QPalette::Window));
    }
}

}  // namespace

void Canvas::EraseBackground() {
    FillWithWindowColour(impl);
}

void Canvas::EraseIconBackground() {
    FillWithWindowColour(impl);
}

void Canvas::DrawBitmap(const Bitmap& bitmap, const Rect& dest) {
    if (impl.painter == nullptr || bitmap.IsEmpty()) {
        return;
    }
    // Pixel for pixel from the picture's top-left corner, cut at dest's edges; nothing is
    // scaled.
    impl.painter->save();
    impl.painter->setClipRect(ToQRect(dest), Qt::IntersectClip);
    impl.painter->drawImage(QPoint(dest.left, dest.top), bitmap.GetImpl().image);
    impl.painter->restore();
}

void Canvas::DrawIcon(const Icon& icon, Point at) {
    if (impl.painter == nullptr || icon.IsEmpty()) {
        return;
    }
    const Size size = platform::SystemIconSize();
    impl.painter->drawPixmap(QPoint(at.x, at.y),
                             icon.GetImpl().icon.pixmap(QSize(size.width, size.height)));
}

}  // namespace pelldrake::ui
