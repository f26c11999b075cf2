#include "ui/qt/image_source_qt.h"

#include <optional>
#include <string>

#include "core/ini/launcher_values.h"
#include "ui/qt/embedded_dialog_qt.h"

namespace pelldrake::ui::qt {

LauncherSource ImageSource(std::shared_ptr<const posix::PlayedImage> image) {
    return LauncherSource{
        [image]() -> std::optional<std::string> { return image->Root(); },
        // The section reader reads the bytes it is given where they lie: the image's own.
        [image](const std::string& key) {
            static const std::string none;
            return LauncherSectionIn(image->ini ? *image->ini : none)(key);
        },
        [image](Bitmap& bitmap) { LoadBitmapBytes(bitmap, image->picture); },
    };
}

}  // namespace pelldrake::ui::qt
