/*
 * Turns the bytes of an imported picture into the bitmap file for the launcher: Qt decodes them,
 * the chosen part is drawn onto a background, and the pixels are written out. PictureFramer keeps
 * the last decoded image, so moving or reframing one picture does not decode it each time, while
 * RenderPicture starts from the bytes at every call.
 */
#include "studio/qt/picture_render.h"

#include <QBuffer>
#include <QColor>
#include <QImageReader>
#include <QPainter>

#include "core/layout/launcher_geometry.h"
#include "core/picture/bitmap_writer.h"

namespace pelldrake::studio {

namespace {

std::string BitmapOf(const QImage& framed) {
    Picture picture{framed.width(), framed.height(), {}};
    picture.pixels.reserve(static_cast<std::size_t>(framed.width()) * framed.height());
    for (int y = 0; y < framed.height(); ++y) {
        // Reading a row as QRgb needs 32 bits a pixel, which FrameImage ensures with Format_RGB32.
        // The mask drops the unused top byte.
        const auto* row = reinterpret_cast<const QRgb*>(framed.constScanLine(y));
        for (int x = 0; x < framed.width(); ++x) {
            picture.pixels.push_back(row[x] & 0xFFFFFF);
        }
    }
    return WriteBitmapFile(picture);
}

}  // namespace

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

QImage FrameImage(const QImage& source, const PictureEdit& edit) {
    const PixelSize frame = PictureFrameSize();
    const Framing framing = FramePicture(source.width(), source.height(), frame.width, frame.height,
                                         edit.mode, edit.shiftX, edit.shiftY);
    QImage framed(framing.fileWidth, framing.fileHeight, QImage::Format_RGB32);
    // The background fills the whole file first, so it shows beside a smaller target and through
    // transparent parts of the source.
    framed.fill(QColor::fromRgb(0xFF000000u | edit.background));
    QPainter painter(&framed);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto rect = [](const FrameRect& r) { return QRect(r.x, r.y, r.width, r.height); };
    painter.drawImage(rect(framing.target), source, rect(framing.source));
    return framed;
}

std::string RenderPicture(const PictureEdit& edit) {
    const std::optional<QImage> source =
        edit.source ? DecodePicture(*edit.source) : std::optional<QImage>();
    return source ? BitmapOf(FrameImage(*source, edit)) : std::string();
}

std::optional<PictureEdit> PictureFramer::Import(std::string bytes) {
    const std::optional<QImage> image = DecodePicture(bytes);
    if (!image) {
        return std::nullopt;
    }
    PictureEdit edit;
    edit.source = ShareBytes(std::move(bytes));
    // These are the sizes after the turn made in decoding, the same ones FrameImage measures.
    edit.sourceWidth = image->width();
    edit.sourceHeight = image->height();
    decodedFrom = edit.source;
    decoded = *image;
    return edit;
}

FramedPicture PictureFramer::Frame(const PictureEdit& edit) {
    // Going back to an earlier picture by undo brings another source, which is then decoded anew.
    if (edit.source != decodedFrom) {
        const std::optional<QImage> image =
            edit.source ? DecodePicture(*edit.source) : std::optional<QImage>();
        decoded = image.value_or(QImage());
        decodedFrom = edit.source;
    }
    // Where nothing could be decoded, the edit is kept with empty bytes.
    return FramedPicture{
        edit, ShareBytes(decoded.isNull() ? std::string() : BitmapOf(FrameImage(decoded, edit)))};
}

}  // namespace pelldrake::studio
