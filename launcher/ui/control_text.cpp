/*
 * Works out what a self-drawn static text or group box shows, from plain values and without
 * touching a window.
 */
#include "ui/control_text.h"

#include <algorithm>

#include "core/layout/launcher_geometry.h"

namespace pelldrake::ui {

std::string StaticControlText(const std::string& text, bool noPrefix) {
    if (noPrefix) {
        return text;
    }
    std::string shown;
    // "A&&B &C" becomes "A&B C"; an '&' at the very end is dropped too.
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

GroupBoxLayout LayOutGroupBox(Size box, int titleWidth, int textHeight) {
    GroupBoxLayout layout;
    layout.frame = Rect{0, textHeight / 2 - 1, box.width, box.height};
    // With an indent of 7, a 200-pixel title in a 100-pixel box ends at 93; in a box 14 wide no
    // title is left.
    const int titleEnd =
        std::min(kGroupBoxTitleIndent + titleWidth, box.width - kGroupBoxTitleIndent);
    if (titleWidth > 0 && titleEnd > kGroupBoxTitleIndent) {
        layout.title = Rect{kGroupBoxTitleIndent, 0, titleEnd, textHeight};
        layout.titleSpace = Rect{kGroupBoxTitleIndent - 1, 0, titleEnd + 1, textHeight};
    }
    return layout;
}

}  // namespace pelldrake::ui
