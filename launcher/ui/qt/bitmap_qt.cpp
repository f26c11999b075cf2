#include <QBuffer>
#include <QImageReader>

#include "core/picture/bitmap_file.h"
#include "ui/qt/embedded_dialog_qt.h"
#include "ui/qt/impl_qt.h"

namespace pelldrake::ui {

namespace {

// Decoded from the very bytes that were checked, never from a second read of a file that may
// have changed meanwhile, and within the reader's own allocation limit: a picture too large for
// memory decodes to nothing.
QImage DecodeBitmap(const std::string& bytes) {
    QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "bmp");
    // The bytes are a bitmap: Qt's own reader takes them, without first loading every image
    // format plugin to ask it.
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    // BitBlt copies colours only: an alpha channel in the file has no say.
    return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

void qt::LoadBitmapBytes(Bitmap& bitmap, const std::string& bytes) {
    bitmap.GetImpl().image = IsWellFormedBitmapFile(bytes) ? DecodeBitmap(bytes) : QImage();
}

Bitmap::Bitmap() : impl(std::make_unique<Impl>()) {}

Bitmap::~Bitmap() = default;

void Bitmap::LoadChecked(const std::string& /*path*/, const std::string& bytes) {
    impl->image = DecodeBitmap(bytes);
}

void Bitmap::Clear() {
    impl->image = QImage();
}

bool Bitmap::IsEmpty() const {
    return impl->image.isNull();
}

}  // namespace pelldrake::ui
