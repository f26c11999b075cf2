#pragma once

// The chooser of a launcher started without a compilation, as from the desktop's menu.

#include <functional>
#include <optional>
#include <string>

namespace pelldrake::ui::qt {

// Asks for the compilation's folder or disc image (.iso, .cue, .bin), starting at startFolder,
// until the user picks one that holdsCompilation accepts or cancels; one it refuses is named in
// a short note and the chooser comes again. The chosen folder or image as the file system names
// it, or none.
std::optional<std::string> ChooseCompilationFolder(
    const std::string& startFolder,
    const std::function<bool(const std::string&)>& holdsCompilation);

}  // namespace pelldrake::ui::qt
