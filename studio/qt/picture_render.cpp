#include "studio/qt/picture_render.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include "core/layout/launcher_geometry.h"
#include "core/picture/bitmap_writer.h"

namespace pelldrake::studio {

std::optional<QImage> DecodePicture(const std::string& bytes) {
    QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    // A photo turned on its side by the camera shows as the camera's owner saw it.
    reader.setAutoTransform(true);
    // read() gives the first frame of an animated GIF.
    QImage image = reader.read();
    if (image.isNull()) {
        return std::nullopt;
    }
    return image;
}

QImage FramedPicture(const QImage& source, const PictureEdit& edit) {
    const PixelSize frame = PictureFrameSize();
    const Framing framing = FramePicture(source.width(), source.height(), frame.width, frame.height,
                                         edit.mode, edit.shiftX, edit.shiftY);
    QImage framed(framing.fileWidth, framing.fileHeight, QImage::Format_RGB32);
    framed.fill(QColor::fromRgb(edit.background));
    QPainter painter(&framed);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto rect = [](const FrameRect& r) { return QRect(r.x, r.y, r.width, r.height); };
    painter.drawImage(rect(framing.target), source, rect(framing.source));
    return framed;
}

std::string RenderPicture(const PictureEdit& edit) {
    const std::optional<QImage> source = DecodePicture(edit.sourceBytes);
    if (!source) {
        return std::string();
    }
    const QImage framed = FramedPicture(*source, edit);
    Picture picture{framed.width(), framed.height(), {}};
    picture.pixels.reserve(static_cast<std::size_t>(framed.width()) * framed.height());
    for (int y = 0; y < framed.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(framed.constScanLine(y));
        for (int x = 0; x < framed.width(); ++x) {
            picture.pixels.push_back(row[x] & 0xFFFFFF);
        }
    }
    return WriteBitmapFile(picture);
}

}  // namespace pelldrake::studio
