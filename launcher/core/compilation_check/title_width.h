#pragma once

#include <string>

namespace pelldrake {

// About how many pixels text (Windows-1252) takes in the standard Windows dialog font
// (Tahoma 8 points at 96 DPI): each character counts the average width of its kind - capital
// letters and digits 6, blanks and narrow punctuation 3, anything else 5. An estimate: real widths
// differ from letter to letter.
int EstimateTextWidth(const std::string& text);

}  // namespace pelldrake
