#include "core/text/text_encoding.h"

namespace pelldrake {

namespace {

// Bytes 0x80 to 0x9F; the five the code page leaves undefined stand for the C1 controls of the
// same number, which is how Windows converts them both ways.
constexpr char16_t kBytes80To9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char16_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The number of continuation bytes a lead byte announces, and the range its second byte must lie
// in to keep the sequence clear of overlong forms, surrogates and code points past U+10FFFF.
struct LeadByte {
    int continuations;
    unsigned char secondMin;
    unsigned char secondMax;
};

std::optional<LeadByte> ReadLead(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF) {
        return LeadByte{1, 0x80, 0xBF};
    }
    if (byte == 0xE0) {
        return LeadByte{2, 0xA0, 0xBF};
    }
    if (byte == 0xED) {
        return LeadByte{2, 0x80, 0x9F};
    }
    if (byte >= 0xE1 && byte <= 0xEF) {
        return LeadByte{2, 0x80, 0xBF};
    }
    if (byte == 0xF0) {
        return LeadByte{3, 0x90, 0xBF};
    }
    if (byte == 0xF4) {
        return LeadByte{3, 0x80, 0x8F};
    }
    if (byte >= 0xF1 && byte <= 0xF3) {
        return LeadByte{3, 0x80, 0xBF};
    }
    return std::nullopt;
}

// One step of decoding: the code point, or U+FFFD for a malformed piece, and the bytes it used.
struct Decoded {
    char32_t codePoint;
    std::size_t length;
    bool wellFormed;
};

// A malformed piece is a byte that cannot start a sequence, a lead byte whose next byte is no
// continuation, a lead byte with a continuation byte out of its range (the pair counts as one),
// or a sequence cut short. This grouping is how the profile reader we test against counts its
// replacement characters in a UTF-8 file, so a damaged file reads the same here.
Decoded DecodeAt(const std::string& utf8, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char first = byte(pos);
    if (first < 0x80) {
        return {first, 1, true};
    }
    const std::optional<LeadByte> lead = ReadLead(first);
    if (!lead || pos + 1 >= utf8.size() || !IsContinuation(byte(pos + 1))) {
        return {kReplacement, 1, false};
    }
    const unsigned char second = byte(pos + 1);
    if (second < lead->secondMin || second > lead->secondMax) {
        return {kReplacement, 2, false};
    }
    char32_t codePoint = first & (0x3F >> lead->continuations);
    std::size_t length = 1;
    for (int i = 0; i < lead->continuations; ++i, ++length) {
        if (pos + length >= utf8.size() || !IsContinuation(byte(pos + length))) {
            return {kReplacement, length, false};
        }
        codePoint = (codePoint << 6) | (byte(pos + length) & 0x3F);
    }
    return {codePoint, length, true};
}

void AppendUtf16(char32_t codePoint, std::u16string& out) {
    if (codePoint < 0x10000) {
        out += static_cast<char16_t>(codePoint);
        return;
    }
    codePoint -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (codePoint >> 10));
    out += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
}

void AppendUtf8(char16_t codePoint, std::string& out) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace

char16_t Windows1252ToUnicode(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kBytes80To9F[byte - 0x80] : byte;
}

std::optional<unsigned char> UnicodeToWindows1252(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
        return static_cast<unsigned char>(unit);
    }
    for (unsigned char i = 0; i < 32; ++i) {
        if (kBytes80To9F[i] == unit) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

std::u16string Utf8ToUtf16(const std::string& utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Decoded decoded = DecodeAt(utf8, pos);
        AppendUtf16(decoded.codePoint, out);
        pos += decoded.length;
    }
    return out;
}

std::string Utf16ToUtf8(const std::u16string& utf16) {
    std::string utf8;
    utf8.reserve(utf16.size() * 3);
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t codePoint = utf16[i];
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF && i + 1 < utf16.size() &&
            utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        } else if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
            codePoint = kReplacement;
        }
        if (codePoint < 0x10000) {
            AppendUtf8(static_cast<char16_t>(codePoint), utf8);
        } else {
            utf8 += static_cast<char>(0xF0 | codePoint >> 18);
            utf8 += static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
            utf8 += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
            utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
        }
    }
    return utf8;
}

bool IsValidUtf8(const std::string& bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        const Decoded decoded = DecodeAt(bytes, pos);
        if (!decoded.wellFormed) {
            return false;
        }
        pos += decoded.length;
    }
    return true;
}

std::string Windows1252ToUtf8(const std::string& bytes) {
    std::string utf8;
    utf8.reserve(bytes.size() * 2);
    for (char c : bytes) {
        AppendUtf8(Windows1252ToUnicode(static_cast<unsigned char>(c)), utf8);
    }
    return utf8;
}

Windows1252Text Utf8ToWindows1252(const std::string& utf8) {
    Windows1252Text text;
    text.bytes.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Decoded decoded = DecodeAt(utf8, pos);
        const std::optional<unsigned char> byte =
            decoded.wellFormed && decoded.codePoint < 0x10000
                ? UnicodeToWindows1252(static_cast<char16_t>(decoded.codePoint))
                : std::nullopt;
        if (!byte) {
            text.bytes.clear();
            text.outside = decoded.wellFormed ? utf8.substr(pos, decoded.length) : "\uFFFD";
            return text;
        }
        text.bytes += static_cast<char>(*byte);
        pos += decoded.length;
    }
    return text;
}

std::string DisplayText(const std::string& iniBytes) {
    return IsValidUtf8(iniBytes) ? iniBytes : Windows1252ToUtf8(iniBytes);
}

}  // namespace pelldrake
