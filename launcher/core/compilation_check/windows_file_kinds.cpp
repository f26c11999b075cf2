#include "core/compilation_check/windows_file_kinds.h"

#include <algorithm>
#include <cstdint>

#include "core/text/ascii_case.h"
#include "core/start/direct_start_kind.h"

namespace pelldrake {

namespace {

const char* const kProgramExtensions[] = {".exe", ".com", ".bat", ".cmd", ".pif", ".lnk"};

// Associations every Windows from XP on sets up itself: the browser, Notepad, WordPad, the
// picture viewer, Media Player, HTML Help; and the shortcut to a web page.
const char* const kOutOfTheBoxExtensions[] = {
    ".htm", ".html", ".mht", ".url",  ".txt", ".log", ".ini",  ".rtf",  ".wri",
    ".bmp", ".gif",  ".jpg", ".jpeg", ".png", ".tif", ".tiff", ".ico",  ".wav",
    ".mid", ".midi", ".mp3", ".wma",  ".wmv", ".avi", ".mpg",  ".mpeg", ".chm",
};

template <std::size_t N>
bool Contains(const char* const (&list)[N], const std::string& extension) {
    return std::find(std::begin(list), std::end(list), extension) != std::end(list);
}

std::uint32_t ReadU32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

}  // namespace

std::string LowerExtension(const std::string& name) {
    const std::size_t separator = name.find_last_of("\\/");
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator)) {
        return std::string();
    }
    return LowerAscii(name.substr(dot));
}

bool IsWindowsProgramName(const std::string& name) {
    return Contains(kProgramExtensions, LowerExtension(name));
}

bool IsOpenedOutOfTheBox(const std::string& name) {
    return Contains(kOutOfTheBoxExtensions, LowerExtension(name));
}

// Windows loads any file with an "MZ" header by that header, whatever its extension; a ".com"
// file without one is a DOS program image. The "MZ" header of a newer program carries the offset
// of its own header at 0x3C.
ProgramFormat ClassifyProgram(const std::string& name, const std::string& head) {
    if (!IsWindowsProgramHeader(head)) {
        return LowerExtension(name) == ".com" ? ProgramFormat::Dos : ProgramFormat::NotAProgram;
    }
    if (head.size() < 0x40) {
        return ProgramFormat::Dos;
    }
    const std::uint32_t offset = ReadU32(head, 0x3C);
    if (offset >= 0x40 && offset <= head.size() - 4) {
        if (head.compare(offset, 4, std::string("PE\0\0", 4)) == 0) {
            return ProgramFormat::Windows;
        }
        if (head.compare(offset, 2, "NE") == 0) {
            return ProgramFormat::Windows16;
        }
    }
    return ProgramFormat::Dos;
}

}  // namespace pelldrake
