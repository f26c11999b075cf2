#include "core/files/windows_names.h"

#include "core/text/message.h"

#include "core/text/ascii_case.h"

namespace pelldrake {

namespace {

// Whether stem (the name before its first dot, blanks at its end left out, small letters) names
// one of the devices that every folder of Windows holds.
bool IsDeviceStem(const std::string& stem) {
    for (const char* device : {"con", "prn", "aux", "nul", "conin$", "conout$"}) {
        if (stem == device) {
            return true;
        }
    }
    if (stem.rfind("com", 0) != 0 && stem.rfind("lpt", 0) != 0) {
        return false;
    }
    const std::string number = stem.substr(3);
    // A digit, or a superscript one, two or three: in Windows-1252 or in UTF-8.
    return (number.size() == 1 && ((number[0] >= '0' && number[0] <= '9') || number == "\xB9" ||
                                   number == "\xB2" || number == "\xB3")) ||
           number == "\xC2\xB9" || number == "\xC2\xB2" || number == "\xC2\xB3";
}

}  // namespace

std::optional<WindowsNameFault> WindowsNameFaultOf(const std::string& name) {
    if (name.empty() || name == "." || name == "..") {
        return std::nullopt;
    }
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 ||
            std::string("<>:\"/\\|?*").find(c) != std::string::npos) {
            return WindowsNameFault::kReservedCharacter;
        }
    }
    if (name.back() == '.' || name.back() == ' ') {
        return WindowsNameFault::kTrailingDotOrBlank;
    }
    std::string stem = LowerAscii(name.substr(0, name.find('.')));
    stem.erase(stem.find_last_not_of(' ') + 1);
    if (IsDeviceStem(stem)) {
        return WindowsNameFault::kDeviceName;
    }
    return std::nullopt;
}

const char* WindowsNameFaultText(WindowsNameFault fault) {
    switch (fault) {
        case WindowsNameFault::kDeviceName:
            return TRANSLATABLE("Message", "the name of a device");
        case WindowsNameFault::kReservedCharacter:
            return TRANSLATABLE("Message", "one of < > : \" / \\ | ? *");
        case WindowsNameFault::kTrailingDotOrBlank:
            return TRANSLATABLE("Message", "a dot or blank at its end");
    }
    return "";
}

}  // namespace pelldrake
