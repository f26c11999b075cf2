#pragma once

// Names that Windows cannot give a file or folder: a game copied to Windows loses such a file, or
// cannot open it, however well it runs where it was made.

#include <optional>
#include <string>

namespace pelldrake {

enum class WindowsNameFault {
    kDeviceName,         // CON, PRN, AUX, NUL, COM0-9, LPT0-9, with or without an extension
    kReservedCharacter,  // < > : " / \ | ? * or a control character
    kTrailingDotOrBlank,
};

// What makes name (one component, UTF-8 or Windows-1252) a name Windows cannot open; none where
// it can. "." and ".." are names of the folders themselves, and fine.
std::optional<WindowsNameFault> WindowsNameFaultOf(const std::string& name);

// The rule broken, in words for a message: "CON" is "the name of a device". A pattern of the
// catalogues (core/text/message.h).
const char* WindowsNameFaultText(WindowsNameFault fault);

}  // namespace pelldrake
