#pragma once

// What the user is told of a start, in the desktop's language; defined by the window backend,
// which knows the language. Each message in UTF-8.

#include <string>

#include "core/start/start_plan.h"

namespace pelldrake::ui::posix {

// The message of a start that cannot be made, or of a helper that failed at once.
std::string StartProblemMessage(const StartProblem& problem);

// The message of a start the system refused, for reason: of the emulator or of another file, as
// a message shows it.
std::string StartRefusedMessage(bool emulator, const std::string& file, const std::string& reason);

// The message of a direct start from a disc image whose copy failed or was cancelled, for why.
std::string ImageCopyFailedMessage(const std::string& file, const std::string& why);

}  // namespace pelldrake::ui::posix
