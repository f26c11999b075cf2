// ini_probe FILE SECTION KEY: writes the value IniReader reads to stdout, byte for byte and
// nothing else. Built natively it shows our own reader, built for Windows the platform's.
// SECTION and KEY may spell any byte as \xHH, for names that a command line cannot carry intact.

#include <cstdio>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "host/ini_reader.h"

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::string DecodeEscapes(const std::string& text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x' &&
            HexDigit(text[i + 2]) >= 0 && HexDigit(text[i + 3]) >= 0) {
            bytes += static_cast<char>(HexDigit(text[i + 2]) * 16 + HexDigit(text[i + 3]));
            i += 3;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: ini_probe FILE SECTION KEY\n", stderr);
        return 2;
    }
#ifdef _WIN32
    // The caller compares bytes: no byte of the value may be translated on the way out.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    pelldrake::IniReader reader;
    reader.SetFile(argv[1]);
    const std::string value = reader.ReadString(DecodeEscapes(argv[3]), DecodeEscapes(argv[2]));
    std::fwrite(value.data(), 1, value.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
