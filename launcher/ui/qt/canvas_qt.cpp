#include "ui/qt/impl_qt.h"

namespace pelldrake::ui {

namespace {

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
    // Pixel for pixel from the picture's top-left corner, cut at dest's edges, in logical
    // pixels. On a screen of device pixel ratio r the painter scales everything by r: each
    // picture pixel covers r x r device pixels, sampled without smoothing, so the picture fills
    // the share of the frame it fills on Windows. At a fractional ratio Qt gives a device pixel
    // on a rectangle's edge to the side its centre lies on; the clip and the picture are scaled
    // alike, so the picture's last row and column end where the frame ends.
    impl.painter->save();
    impl.painter->setClipRect(qt::ToQRect(dest), Qt::IntersectClip);
    impl.painter->drawImage(QPoint(dest.left, dest.top), bitmap.GetImpl().image);
    impl.painter->restore();
}

void Canvas::DrawIcon(const Icon& icon, Point at) {
    if (impl.painter == nullptr || qt::IsEmpty(icon)) {
        return;
    }
    const Size size = platform::SystemIconSize();
    impl.painter->drawPixmap(QPoint(at.x, at.y),
                             icon.GetImpl().icon.pixmap(QSize(size.width, size.height)));
}

}  // namespace pelldrake::ui
