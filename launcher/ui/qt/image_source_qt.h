#pragma once

// The launcher's dialog on a compilation played from a disc image.

#include <memory>

#include "ui/launcher_dialog.h"
#include "ui/posix/image_play_posix.h"

namespace pelldrake::ui::qt {

// The compilation on image: its root as the base directory, its INI file's values and its
// picture, read from the disc.
LauncherSource ImageSource(std::shared_ptr<const posix::PlayedImage> image);

}  // namespace pelldrake::ui::qt
