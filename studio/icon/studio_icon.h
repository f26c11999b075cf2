#pragma once

// The studio's icon: the launcher's own, with a pencil across its corner, so that the desktop
// shows the editor of a compilation beside the launcher of one.

#include <QImage>

namespace pelldrake::studio {

// The studio's icon drawn at size x size pixels over the launcher's icon; null where that is.
QImage StudioIcon(const QImage& launcherIcon, int size = 48);

}  // namespace pelldrake::studio
