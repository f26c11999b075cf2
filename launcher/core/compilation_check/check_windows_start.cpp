#include "core/compilation_check/check_windows_start.h"

namespace pelldrake {

namespace {

// No INI value and no composed part holds a NUL byte (the reader hands out C strings), so
// markers built from one cannot be mistaken for anything else. The drive letter is the base
// folder's first character: the base marker begins with the drive marker.
const std::string kDriveMarker("\0", 1);
const std::string kBaseMarker("\0b", 2);
const std::string kShortBaseMarker("\0s", 2);

void ReplaceAll(std::string& text, const std::string& marker, const std::string& replacement) {
    for (std::size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + replacement.size())) {
        text.replace(at, marker.size(), replacement);
    }
}

std::string WithPlaceholders(std::string text) {
    ReplaceAll(text, kBaseMarker, kBasePlaceholder);
    ReplaceAll(text, kShortBaseMarker, kShortBasePlaceholder);
    ReplaceAll(text, kDriveMarker, kDrivePlaceholder);
    return text;
}

StartCommand Compose(const GameEntry& entry, const WindowsBase& base) {
    if (IsDosBoxStart(entry.prog)) {
        return ComposeDosBoxStart(
            DosBoxStart{base.baseDir, base.shortBaseDir, entry.path, entry.exe, entry.cmd});
    }
    return ComposeDirectStart(entry.path, entry.exe, base.baseDir, entry.cmd);
}

}  // namespace

StartCommand ComposeWindowsStart(const GameEntry& entry, const std::optional<WindowsBase>& base) {
    if (base) {
        return Compose(entry, *base);
    }
    const StartCommand marked = Compose(entry, WindowsBase{kBaseMarker, kShortBaseMarker});
    return StartCommand{WithPlaceholders(marked.file), WithPlaceholders(marked.directory),
                        WithPlaceholders(marked.parameters)};
}

}  // namespace pelldrake
