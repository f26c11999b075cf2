/*
 * Fills an icon from a resource image; where none loads, the icon becomes empty, whatever it held.
 */
#include <QPixmap>

#include "ui/qt/impl_qt.h"
#include "ui/qt/resources_qt.h"

namespace pelldrake::ui {

Icon::Icon() : impl(std::make_unique<Impl>()) {}

Icon::~Icon() = default;

void Icon::LoadFromResource(int id) {
    const QImage image = qt::LoadResourceImage(id);
    impl->icon = image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

}  // namespace pelldrake::ui
