#pragma once

// The encoding an INI file is written in, and its conversion to the one the launcher reads.

#include <optional>
#include <string>

#include "core/text/message.h"

namespace pelldrake::studio {

enum class IniEncoding {
    kWindows1252,  // what the launcher reads: every byte one character
    kUtf8,         // valid UTF-8 with characters beyond ASCII, and no byte-order mark
    kUtf8WithMark,
    kUtf16,  // either byte order, with its mark
};

IniEncoding DetectIniEncoding(const std::string& bytes);

// What the Windows launcher shows of a file in that encoding, for the notice that offers the
// conversion; none for Windows-1252.
Message EncodingNotice(IniEncoding encoding);

// The file's text in Windows-1252, line ends and all; or the first character it holds that the
// code page lacks.
struct ConvertedIni {
    std::string bytes;
    std::optional<std::string> outside;  // in UTF-8
};
ConvertedIni ConvertToWindows1252(const std::string& bytes);

}  // namespace pelldrake::studio
