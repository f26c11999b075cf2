#include "studio/model/ini_encoding.h"

#include <algorithm>

#include "core/text/text_encoding.h"

namespace pelldrake::studio {

namespace {

bool StartsWith(const std::string& bytes, const char* mark) {
    return bytes.rfind(mark, 0) == 0;
}

std::string Utf16ToUtf8(const std::string& bytes) {
    const bool littleEndian = StartsWith(bytes, "\xFF\xFE");
    std::string utf8;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        char32_t unit = littleEndian ? first | second << 8 : first << 8 | second;
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
            const auto third = static_cast<unsigned char>(bytes[i + 2]);
            const auto fourth = static_cast<unsigned char>(bytes[i + 3]);
            const char32_t low = littleEndian ? third | fourth << 8 : third << 8 | fourth;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        if (unit < 0x80) {
            utf8 += static_cast<char>(unit);
        } else if (unit < 0x800) {
            utf8 += static_cast<char>(0xC0 | unit >> 6);
            utf8 += static_cast<char>(0x80 | (unit & 0x3F));
        } else if (unit < 0x10000) {
            utf8 += static_cast<char>(0xE0 | unit >> 12);
            utf8 += static_cast<char>(0x80 | (unit >> 6 & 0x3F));
            utf8 += static_cast<char>(0x80 | (unit & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | unit >> 18);
            utf8 += static_cast<char>(0x80 | (unit >> 12 & 0x3F));
            utf8 += static_cast<char>(0x80 | (unit >> 6 & 0x3F));
            utf8 += static_cast<char>(0x80 | (unit & 0x3F));
        }
    }
    return utf8;
}

}  // namespace

IniEncoding DetectIniEncoding(const std::string& bytes) {
    if (StartsWith(bytes, "\xEF\xBB\xBF")) {
        return IniEncoding::kUtf8WithMark;
    }
    if (StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF")) {
        return IniEncoding::kUtf16;
    }
    const bool beyondAscii = std::any_of(
        bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return beyondAscii && IsValidUtf8(bytes) ? IniEncoding::kUtf8 : IniEncoding::kWindows1252;
}

std::string EncodingNotice(IniEncoding encoding) {
    switch (encoding) {
        case IniEncoding::kUtf8:
            return "Pelldrake.ini is written in UTF-8, but the launcher reads Windows-1252: it "
                   "would show each character beyond ASCII as two or three others "
                   "(\"f\xC3\x83\xC2\xBC"
                   "r\" for \"f\xC3\xBCr\").";
        case IniEncoding::kUtf8WithMark:
            return "Pelldrake.ini is written in UTF-8 with a byte-order mark, but the launcher "
                   "reads Windows-1252: Windows is known to read the mark as part of the first "
                   "line, which hides a [Launcher] header standing there.";
        case IniEncoding::kUtf16:
            return "Pelldrake.ini is written in UTF-16: the launcher reads it, but shows every "
                   "character Windows-1252 lacks as \"?\", and the launcher's own tools and older "
                   "Windows versions may not read it at all.";
        case IniEncoding::kWindows1252:
            break;
    }
    return "";
}

ConvertedIni ConvertToWindows1252(const std::string& bytes) {
    std::string utf8;
    switch (DetectIniEncoding(bytes)) {
        case IniEncoding::kWindows1252:
            return ConvertedIni{bytes, std::nullopt};
        case IniEncoding::kUtf8:
            utf8 = bytes;
            break;
        case IniEncoding::kUtf8WithMark:
            utf8 = bytes.substr(3);
            break;
        case IniEncoding::kUtf16:
            utf8 = Utf16ToUtf8(bytes);
            break;
    }
    const Windows1252Text text = Utf8ToWindows1252(utf8);
    return ConvertedIni{text.bytes, text.outside};
}

}  // namespace pelldrake::studio
