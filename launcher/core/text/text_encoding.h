#pragma once

#include <optional>
#include <string>

namespace pelldrake {

// The Unicode character Windows code page 1252 gives to a byte (every byte has one).
char16_t Windows1252ToUnicode(unsigned char byte);

// The code page 1252 byte of a UTF-16 code unit; none when the code page lacks the character.
std::optional<unsigned char> UnicodeToWindows1252(char16_t unit);

// UTF-16 code units of UTF-8 bytes; each malformed piece becomes one U+FFFD.
std::u16string Utf8ToUtf16(const std::string& utf8);

// UTF-8 of UTF-16 code units; a surrogate without its partner becomes U+FFFD.
std::string Utf16ToUtf8(const std::u16string& utf16);

// Whether bytes are well-formed UTF-8: no overlong form, no surrogate, nothing past U+10FFFF.
bool IsValidUtf8(const std::string& bytes);

// Windows-1252 bytes as UTF-8.
std::string Windows1252ToUtf8(const std::string& bytes);

// Text typed or shown in UTF-8, in Windows-1252: its bytes, or the first character (in UTF-8) that
// the code page has no byte for. Malformed UTF-8 counts as such a character, U+FFFD.
struct Windows1252Text {
    std::string bytes;
    std::optional<std::string> outside;
};
Windows1252Text Utf8ToWindows1252(const std::string& utf8);

// INI text as UTF-8 for display: bytes that are valid UTF-8 stay as they are, all others are read
// as Windows-1252.
std::string DisplayText(const std::string& iniBytes);

}  // namespace pelldrake
