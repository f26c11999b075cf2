/*
 * Tells from a file's bytes which encoding it is in, words the notice for that encoding and turns
 * the text into Windows-1252. The conversion runs the detection itself, so it takes the raw bytes,
 * mark included. Every other encoding is first brought to UTF-8 without a mark, so that a single
 * last step has to deal with characters the code page lacks.
 */
#include "studio/model/ini_encoding.h"

#include <algorithm>

#include "core/text/text_encoding.h"

namespace pelldrake::studio {

namespace {

bool StartsWith(const std::string& bytes, const char* mark) {
    return bytes.rfind(mark, 0) == 0;
}

// The text of a UTF-16 file after its byte-order mark; a last odd byte is no character.
std::u16string Utf16Text(const std::string& bytes) {
    // Any other start is read as big-endian, so the caller must have found one of the two marks
    // first.
    const bool littleEndian = StartsWith(bytes, "\xFF\xFE");
    std::u16string text;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        // FC 00 in little-endian gives 00FC, and 20 AC in big-endian gives 20AC. The bytes are
        // made unsigned above because a negative char would set all the higher bits of the result.
        text += static_cast<char16_t>(littleEndian ? first | second << 8 : first << 8 | second);
    }
    return text;
}

}  // namespace

IniEncoding DetectIniEncoding(const std::string& bytes) {
    // Must come before the test for plain UTF-8: the mark is itself valid UTF-8 beyond ASCII, so
    // such a file would pass as kUtf8 and keep its mark through the conversion.
    if (StartsWith(bytes, "\xEF\xBB\xBF")) {
        return IniEncoding::kUtf8WithMark;
    }
    if (StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF")) {
        return IniEncoding::kUtf16;
    }
    // Pure ASCII is the same in both encodings and counts as Windows-1252, so it needs no
    // conversion. A lone FC, as in "f\xFCr", is beyond ASCII but not valid UTF-8, and gives
    // Windows-1252 too.
    const bool beyondAscii = std::any_of(
        bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return beyondAscii && IsValidUtf8(bytes) ? IniEncoding::kUtf8 : IniEncoding::kWindows1252;
}

Message EncodingNotice(IniEncoding encoding) {
    switch (encoding) {
        case IniEncoding::kUtf8:
            return Message(TRANSLATABLE("Message",
                                        "Pelldrake.ini is written in UTF-8, but the launcher reads "
                                        "Windows-1252: it would show each character beyond ASCII "
                                        "as two or three others (%1 for %2)."),
                           {"\"f\xC3\x83\xC2\xBC"
                            "r\"",
                            "\"f\xC3\xBCr\""});
        case IniEncoding::kUtf8WithMark:
            return Message(TRANSLATABLE("Message",
                                        "Pelldrake.ini is written in UTF-8 with a byte-order mark, "
                                        "but the launcher reads Windows-1252: Windows is known to "
                                        "read the mark as part of the first line, which hides a "
                                        "[Launcher] header standing there."));
        case IniEncoding::kUtf16:
            return Message(TRANSLATABLE("Message",
                                        "Pelldrake.ini is written in UTF-16: the launcher reads "
                                        "it, but shows every character Windows-1252 lacks as "
                                        "\"?\", and the launcher's own tools and older Windows "
                                        "versions may not read it at all."));
        case IniEncoding::kWindows1252:
            break;
    }
    return Message();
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
            utf8 = Utf16ToUtf8(Utf16Text(bytes));
            break;
    }
    const Windows1252Text text = Utf8ToWindows1252(utf8);
    return ConvertedIni{text.bytes, text.outside};
}

}  // namespace pelldrake::studio
