#pragma once

// What the launcher needs to know of a file before it starts it.

#include <optional>
#include <string>
#include <vector>

#include "ui/qt/direct_start_kind.h"

namespace pelldrake::ui::qt {

// Existence, kind, execute permission and the first bytes of the file at path.
FileFacts InspectFile(const std::string& path);

// A regular file the user may execute and that is not a DOS or Windows program.
bool IsNativeExecutable(const std::string& path);

// The first of the candidates that IsNativeExecutable; none if there is none.
std::optional<std::string> FirstNativeExecutable(const std::vector<std::string>& candidates);

}  // namespace pelldrake::ui::qt
