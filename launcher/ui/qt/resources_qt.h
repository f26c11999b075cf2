#pragma once

// The program's images, embedded with Qt's resource system under the IDs of launcher.rc.

#include <QImage>
#include <QString>

namespace pelldrake::ui::qt {

// The embedded file of an icon or bitmap resource; empty for an unknown ID.
QString ResourceFile(int id);

// The image of an icon or bitmap resource; a null image when it is missing or unreadable.
QImage LoadResourceImage(int id);

}  // namespace pelldrake::ui::qt
