#include "core/picture/bitmap_file.h"
#include "host/disk_files.h"
#include "ui/platform.h"

namespace pelldrake::ui {

void Bitmap::LoadFromFile(const std::string& path) {
    Clear();
    // The platform's own loader is handed only a file whose headers add up, so a damaged or
    // hostile picture shows the plain background instead of crashing or exhausting memory.
    const std::string bytes = LauncherFiles().Read(path, kMaxBitmapFileBytes).value_or("");
    if (IsWellFormedBitmapFile(bytes)) {
        LoadChecked(path, bytes);
    }
}

}  // namespace pelldrake::ui
