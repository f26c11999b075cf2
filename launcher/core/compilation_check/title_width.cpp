#include "core/compilation_check/title_width.h"

#include <cstring>

namespace pelldrake {

namespace {

bool IsCapitalOrDigit(unsigned char c) {
    // Windows-1252's capitals with accents are 0xC0 to 0xDE, less the multiplication sign.
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x8A || c == 0x8C || c == 0x8E ||
           c == 0x9F;
}

bool IsNarrow(unsigned char c) {
    return c != '\0' && std::strchr(" .,:;'!|()[]`-/\"", c) != nullptr;
}

}  // namespace

int EstimateTextWidth(const std::string& text) {
    int width = 0;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        width += IsCapitalOrDigit(byte) ? 6 : IsNarrow(byte) ? 3 : 5;
    }
    return width;
}

}  // namespace pelldrake
