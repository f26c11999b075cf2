#include "studio/icon/studio_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace pelldrake::studio {

QImage StudioIcon(const QImage& launcherIcon, int size) {
    if (launcherIcon.isNull() || size <= 0) {
        return QImage();
    }
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, size, size), launcherIcon);

    // The pencil, in a 48-unit square: from its point at the lower left of the corner to its
    // end at the right edge.
    painter.scale(size / 48.0, size / 48.0);
    painter.translate(34, 34);
    painter.rotate(-45);
    const QPen outline(QColor(0x40, 0x30, 0x20), 1.2);
    painter.setPen(outline);
    painter.setBrush(QColor(0xF2, 0xC1, 0x2E));  // the painted wood
    painter.drawRect(QRectF(-9, -3.5, 18, 7));
    painter.setBrush(QColor(0xE8, 0x8F, 0x9B));  // the rubber
    painter.drawRect(QRectF(9, -3.5, 4, 7));
    painter.setBrush(QColor(0xF4, 0xDC, 0xB4));  // the bare wood of the point
    painter.drawPolygon(QPolygonF({QPointF(-9, -3.5), QPointF(-16, 0), QPointF(-9, 3.5)}));
    painter.setBrush(QColor(0x30, 0x30, 0x30));  // the lead
    painter.drawPolygon(QPolygonF({QPointF(-13.2, -1.4), QPointF(-16, 0), QPointF(-13.2, 1.4)}));
    return icon;
}

}  // namespace pelldrake::studio
