#include <QBuffer>
#include <QImageReader>

#include "ui/qt/impl_qt.h"

namespace pelldrake::ui {

namespace {
// As much as the launcher reads to check a picture at all.
constexpr std::size_t kMaxBitmapFileBytes = 64u << 20;
}  // namespace

Bitmap::Bitmap() : impl(std::make_unique<Impl>()) {}

Bitmap::~Bitmap() = default;

void Bitmap::LoadCheckedFile(const std::string& path) {
    // Decoded from the bytes read now rather than by opening the file again, and with the
    // reader's own allocation limit: a file changed since the check or a picture too large
    // for memory leaves the bitmap empty.
    QByteArray bytes =
        QByteArray::fromStdString(platform::ReadFileBytes(path, kMaxBitmapFileBytes));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "bmp");
    const QImage image = reader.read();
    // BitBlt copies colours only: an alpha channel in the file has no say.
    impl->image = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
}

void Bitmap::Clear() {
    impl->image = QImage();
}

bool Bitmap::IsEmpty() const {
    return impl->image.isNull();
}

}  // namespace pelldrake::ui
