#pragma once

// What the Linux launcher says on its command line, in the desktop's language; answered before
// the application object exists, as none of it needs a display. Each text is in the terminal's
// bytes (UTF-8), a folder named with the bytes it was given.

#include <string>

#include "core/command_line/launcher_arguments.h"

namespace pelldrake::ui::qt {

// The usage text of the command.
std::string LauncherUsageText(const std::string& command);

// What is wrong with the command line, in a few words.
std::string BadUsageText(const LauncherArguments& arguments);

// The folder cannot be entered, for the system's reason.
std::string FolderRefusedText(const std::string& folder, const std::string& reason);

// The folder holds no compilation.
std::string NoCompilationText(const std::string& folder);

// Why the disc image at path cannot be opened, for why (the reader's words).
std::string ImageRefusedText(const std::string& path, const std::string& why);

}  // namespace pelldrake::ui::qt
