/*
 * Turns Windows control texts and captions into what Qt should show, byte by byte; this suits
 * UTF-8, whose multibyte characters never contain an ASCII byte.
 */
#include "ui/qt/control_text.h"

namespace pelldrake::ui::qt {

std::string StaticControlText(const std::string& text, bool noPrefix) {
    if (noPrefix) {
        return text;
    }
    std::string shown;
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            shown += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '&') {
            // The pair is consumed together, so "a&&&b" gives "a&b".
            shown += '&';
            ++i;
        }
    }
    return shown;
}

std::string EscapedWindowTitle(const std::string& caption) {
    // Qt shows "[*][*]" as one literal "[*]".
    std::string escaped;
    for (std::string::size_type i = 0; i < caption.size(); ++i) {
        if (caption.compare(i, 3, "[*]") == 0) {
            escaped += "[*][*]";
            // The loop's own step passes the third character.
            i += 2;
        } else {
            escaped += caption[i];
        }
    }
    return escaped;
}

}  // namespace pelldrake::ui::qt
