#include "ui/qt/image_source_qt.h"

#include <optional>
#include <string>
#include <utility>

#include "core/ini/launcher_values.h"
#include "ui/qt/embedded_dialog_qt.h"

namespace pelldrake::ui::qt {

LauncherSource ImageSource(std::shared_ptr<const posix::PlayedImage> image) {
    KeyReader read = LauncherSectionIn(image->ini.value_or(std::string()));
    return LauncherSource{
        [image]() -> std::optional<std::string> { return image->Root(); },
        std::move(read),
        [image](Bitmap& bitmap) { LoadBitmapBytes(bitmap, image->picture); },
    };
}

}  // namespace pelldrake::ui::qt
