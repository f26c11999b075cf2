#pragma once

// The start a click on a slot's Start button makes on Windows, composed by the launcher's own
// rules.

#include <optional>
#include <string>

#include "core/start/start_command.h"

namespace pelldrake {

// The launcher's base directory on Windows and its short form.
struct WindowsBase {
    std::string baseDir;
    std::string shortBaseDir;
};

// Where the base folder on the player's machine stands in the start when it is not known.
inline constexpr const char* kBasePlaceholder = "<base>";
inline constexpr const char* kShortBasePlaceholder = "<short base>";
inline constexpr const char* kDrivePlaceholder = "<drive>";

// The Windows start of a slot with these values in base; without a base, the placeholders stand
// for the base folder, its short form and its drive letter.
StartCommand ComposeWindowsStart(const GameEntry& entry, const std::optional<WindowsBase>& base);

}  // namespace pelldrake
