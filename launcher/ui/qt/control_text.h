#pragma once

#include <string>

namespace pelldrake::ui::qt {

// What a static text control shows of its text: without SS_NOPREFIX, "&&" is one '&' and a
// single '&' only marks the next character (which Windows underlines), so it is not shown.
std::string StaticControlText(const std::string& text, bool noPrefix);

// A window caption for Qt, which reads "[*]" as its modified-mark placeholder: the caption
// shows exactly as written.
std::string EscapedWindowTitle(const std::string& caption);

}  // namespace pelldrake::ui::qt
