#pragma once

// What pelldrake-studio says on its command line, in the desktop's language; answered before the
// application object exists, as none of it needs a display. What it shares with the launcher's
// (an unknown option, a folder that cannot be opened) is the launcher's own text.

#include <QString>
#include <string>

namespace pelldrake::studio {

// The usage text of the command.
std::string StudioUsageText(const std::string& command);

// The compilation in the folder named cannot be opened, for the reason given.
std::string NotOpenedText(const QString& why);

}  // namespace pelldrake::studio
