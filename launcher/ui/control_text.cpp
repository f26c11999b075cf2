#include "ui/control_text.h"

namespace pelldrake::ui {

std::string StaticControlText(const std::string& text, bool noPrefix) {
    if (noPrefix) {
        return text;
    }
    std::string shown;
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            shown += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '&') {
            shown += '&';
            ++i;
        }
    }
    return shown;
}

}  // namespace pelldrake::ui
