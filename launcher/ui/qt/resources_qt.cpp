/*
 * Turns the IDs of the launcher's icon and its about bitmap into embedded file paths and decodes
 * those files; an unknown ID gives an empty path and so a null image.
 */
#include "ui/qt/resources_qt.h"

#include <QImageReader>

#include "res/resource.h"

namespace pelldrake::ui::qt {

QString ResourceFile(int id) {
    switch (id) {
        case IDI_LAUNCHER:
            return QStringLiteral(":/pelldrake/launcher.ico");
        case IDB_ABOUT:
            return QStringLiteral(":/pelldrake/about.bmp");
        default:
            return QString();
    }
}

QImage LoadResourceImage(int id) {
    const QString file = ResourceFile(id);
    if (file.isEmpty()) {
        return QImage();
    }
    QImageReader reader(file);
    return reader.read();
}

}  // namespace pelldrake::ui::qt
