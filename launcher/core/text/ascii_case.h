#pragma once

// Letter case as Windows ignores it in names everywhere: for the ASCII letters.

#include <string>

namespace pelldrake {

char LowerAscii(char c);
std::string LowerAscii(std::string text);

bool EqualIgnoringAsciiCase(const std::string& a, const std::string& b);

}  // namespace pelldrake
