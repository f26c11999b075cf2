/*
 * Folds A to Z alone, whatever the locale, so the bytes of accented letters in UTF-8 or
 * Windows-1252 pass unchanged.
 */
#include "core/text/ascii_case.h"

#include <algorithm>

namespace pelldrake {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return LowerAscii(c); });
    return text;
}

bool EqualIgnoringAsciiCase(const std::string& a, const std::string& b) {
    // Sizes are compared first because std::equal reads as much of b as a holds.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

}  // namespace pelldrake
