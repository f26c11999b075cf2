#pragma once

// What the Windows dialog manager shows of a control's text, for a backend that draws it itself.

#include <string>

namespace pelldrake::ui {

// What a static text control shows of its text: without SS_NOPREFIX, "&&" is one '&' and a
// single '&' only marks the next character (which Windows underlines), so it is not shown.
std::string StaticControlText(const std::string& text, bool noPrefix);

}  // namespace pelldrake::ui
