/*
 * Runs one table of byte strings through detection, notice and conversion, so that all three are
 * held to the same input.
 */
#include "studio/model/ini_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace pelldrake::studio {
namespace {

using namespace std::string_literals;

TEST(IniEncodingTest, DetectsAndConvertsEveryEncodingTheReaderTakes) {
    struct Case {
        std::string bytes;
        IniEncoding encoding;
        std::string converted;
        std::optional<std::string> outside;
    };
    // The s suffix keeps the zero bytes of the UTF-16 cases. The euro sign becomes 80 from UTF-8
    // and UTF-16 alike. Where a character does not fit, no bytes are expected, and outside holds
    // the first such character: 3D D8 00 DE is the surrogate pair D83D DE00, which is the one
    // character U+1F600.
    const Case cases[] = {
        {"[Launcher]\r\nName=f\xFCr\r\n", IniEncoding::kWindows1252,
         "[Launcher]\r\nName=f\xFCr\r\n", std::nullopt},
        {"Name=plain ASCII\n", IniEncoding::kWindows1252, "Name=plain ASCII\n", std::nullopt},
        {"Name=f\xC3\xBCr\n", IniEncoding::kUtf8, "Name=f\xFCr\n", std::nullopt},
        {"\xEF\xBB\xBF[Launcher]\nName=\xE2\x82\xAC\n", IniEncoding::kUtf8WithMark,
         "[Launcher]\nName=\x80\n", std::nullopt},
        {"\xFF\xFEN\0=\0\xFC\0\r\0\n\0"s, IniEncoding::kUtf16, "N=\xFC\r\n", std::nullopt},
        {"\xFE\xFF\0N\0=\x20\xAC"s, IniEncoding::kUtf16, "N=\x80", std::nullopt},
        {"Name=\xC5\x81\xC3\xB3"
         "d\xC5\xBA\n",
         IniEncoding::kUtf8, "", "\xC5\x81"},
        {"\xFF\xFEN\0=\0\x3D\xD8\x00\xDE"s, IniEncoding::kUtf16, "", "\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DetectIniEncoding(c.bytes), c.encoding) << c.bytes;
        EXPECT_EQ(EncodingNotice(c.encoding).IsEmpty(), c.encoding == IniEncoding::kWindows1252);
        const ConvertedIni converted = ConvertToWindows1252(c.bytes);
        EXPECT_EQ(converted.bytes, c.converted) << c.bytes;
        EXPECT_EQ(converted.outside, c.outside) << c.bytes;
    }
}

}  // namespace
}  // namespace pelldrake::studio
