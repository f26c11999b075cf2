#include "core/ini/profile_parser.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "core/text/text_encoding.h"

namespace pelldrake {

// The rules are those of GetPrivateProfileStringA as Wine 8 implements it (ANSI code page 1252),
// the one Windows reader our tests can run; where real Windows is known or suspected to differ,
// the comment says so.

// Besides blank and tab, the reader trims vertical tab, form feed, the old end-of-file mark 0x1A
// and (in the caller's names, the only place they can stand) CR and LF; it leaves the
// non-breaking space and all other Unicode spaces alone.
bool IsProfileSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == 0x0B || c == 0x0C || c == u'\r' ||
           c == 0x1A;
}

namespace {

using Text = std::u16string;
using TextView = std::u16string_view;

// ASCII, most of any file, maps to itself both ways; only the rest needs the code page's table.
char16_t FromAnsiByte(unsigned char byte) {
    return byte < 0x80 ? byte : Windows1252ToUnicode(byte);
}

Text FromAnsi(std::string_view bytes) {
    Text text(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text[i] = FromAnsiByte(static_cast<unsigned char>(bytes[i]));
    }
    return text;
}

std::optional<unsigned char> ToAnsiByte(char16_t unit) {
    return unit < 0x80 ? std::optional<unsigned char>(static_cast<unsigned char>(unit))
                       : UnicodeToWindows1252(unit);
}

bool StartsWithMark(const std::string& bytes, std::string_view mark) {
    return bytes.compare(0, mark.size(), mark.data(), mark.size()) == 0;
}

// Whether the file is in the ANSI code page: it has no byte-order mark (see DecodeFile).
bool IsAnsiFile(const std::string& bytes) {
    return !StartsWithMark(bytes, "\xEF\xBB\xBF") && !StartsWithMark(bytes, "\xFF\xFE") &&
           !StartsWithMark(bytes, "\xFE\xFF");
}

// Names are compared, and all text is cut and trimmed, as UTF-16, the form in which the reader
// holds a file: a file with a byte-order mark is UTF-8 or UTF-16, any other is in the ANSI code
// page (1252). Windows is reported to ignore a UTF-8 mark, which then sticks to the first line
// and hides a section header standing there.
Text DecodeFile(const std::string& bytes) {
    const auto startsWith = [&](std::string_view mark) { return StartsWithMark(bytes, mark); };
    if (startsWith("\xEF\xBB\xBF")) {
        return Utf8ToUtf16(bytes.substr(3));
    }
    const bool littleEndian = startsWith("\xFF\xFE");
    if (littleEndian || startsWith("\xFE\xFF")) {
        Text text;
        text.reserve(bytes.size() / 2);
        for (std::size_t i = 2; i < bytes.size(); i += 2) {
            const auto first = static_cast<unsigned char>(bytes[i]);
            // A last odd byte is read as a character of its own. The reader under Wine completes
            // it with whatever memory follows the file, so no file can rely on what it becomes.
            if (i + 1 == bytes.size()) {
                text += static_cast<char16_t>(first);
                break;
            }
            const auto second = static_cast<unsigned char>(bytes[i + 1]);
            text += static_cast<char16_t>(littleEndian ? first | second << 8 : first << 8 | second);
        }
        return text;
    }
    return FromAnsi(bytes);
}

TextView Trim(TextView text) {
    while (!text.empty() && IsProfileSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsProfileSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The reader splits lines and finds brackets and '=' in the whole text, but keeps each name and
// value as a C string: whatever follows a NUL there is lost. Trimming comes first, so "K \0 "
// names a key "K " that no lookup reaches.
TextView CutAtNul(TextView text) {
    return text.substr(0, text.find(u'\0'));
}

// Only ASCII letters match regardless of case: Wine treats "Ü" and "ü" as different names, where
// Windows, comparing by its locale, probably takes them for one.
char16_t FoldAscii(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

bool SameName(TextView a, TextView b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char16_t x, char16_t y) { return FoldAscii(x) == FoldAscii(y); });
}

// The caller's names reach the reader as C strings in the ANSI code page, and are trimmed there
// like the names in the file.
Text QueryName(const std::string& name) {
    const Text text = FromAnsi(name.substr(0, name.find('\0')));
    return Text(Trim(text));
}

// A header is a line that starts with '[' and holds a ']' after it; the name runs to the last
// ']', so "[A]b]" is section "A]b" and "[A] x" is section "A". "[A" is no header but a key line.
std::optional<TextView> SectionName(TextView line) {
    if (line.front() != u'[') {
        return std::nullopt;
    }
    const std::size_t close = line.rfind(u']');
    if (close == TextView::npos) {
        return std::nullopt;
    }
    return CutAtNul(Trim(line.substr(1, close - 1)));
}

struct Entry {
    TextView key;
    TextView value;
};

// Every other line is a key, up to its first '='; without '=' the whole line is a key with an
// empty value, which still hides a later line of the same key. There are no comments: ";Name=x"
// is a key ";Name".
Entry ReadEntry(TextView line) {
    const std::size_t equals = line.find(u'=');
    if (equals == TextView::npos) {
        return {CutAtNul(line), TextView()};
    }
    return {CutAtNul(Trim(line.substr(0, equals))), CutAtNul(Trim(line.substr(equals + 1)))};
}

// One pair of matching quotes around the whole value is dropped. Wine copies the value from
// behind the opening quote, the closing quote included, into the buffer and then drops the last
// character copied whenever the quoted value was short enough for the closing quote to be counted
// in: a quoted value of exactly kProfileBufferSize - 1 characters thereby loses its own last
// character instead of the quote (Windows probably keeps it).
TextView Unquote(TextView value) {
    constexpr std::size_t kLongest = kProfileBufferSize - 1;
    if (value.size() < 2 || (value.front() != u'"' && value.front() != u'\'') ||
        value.back() != value.front()) {
        return value.substr(0, kLongest);
    }
    const TextView afterQuote = value.substr(1);
    std::size_t copied = std::min(afterQuote.size(), kLongest);
    if (afterQuote.size() <= kProfileBufferSize) {
        --copied;
    }
    return afterQuote.substr(0, copied);
}

// Characters the code page lacks become '?'. Wine, like Windows, first tries a similar-looking
// character ("best fit": U+0100 gives 'A', U+3000 a blank), which this table does not know.
std::string ToAnsi(TextView text) {
    std::string bytes(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        bytes[i] = static_cast<char>(ToAnsiByte(text[i]).value_or('?'));
    }
    return bytes;
}

// One non-empty line of the file: a section header or a key line.
struct Line {
    bool isHeader = false;
    TextView name;  // the section's or the key's
    TextView value;
    int number = 0;  // counted from 1, as an editor counts: CR LF is one line break
    // In a file in the ANSI code page: the line's bytes, and its text decoded from them, one
    // character a byte (see AnsiOf); null in any other file.
    const char* bytes = nullptr;
    const char16_t* text = nullptr;
};


// The file's non-empty lines one at a time, in file order. The reader splits the whole text at
// every CR and LF; a file in the ANSI code page is split as bytes (CR and LF are the only bytes
// that become those characters) and each line decoded by itself, so that a lookup that ends
// early never decodes the rest of a long file.
class LineCursor {
public:
    explicit LineCursor(const std::string& bytes) : bytes(bytes), ansi(IsAnsiFile(bytes)) {
        if (!ansi) {
            decoded = DecodeFile(bytes);
        }
        size = ansi ? bytes.size() : decoded.size();
    }

    // The next non-empty line, valid until the next call; false at the end of the file.
    bool Next(Line& line) {
        while (start <= size) {
            const std::size_t from = start;
            const std::size_t end = LineEnd(start);
            const TextView text = Trim(LineText(start, end));
            const int lineNumber = number;
            if (end < size && (At(end) == u'\n' || end + 1 == size || At(end + 1) != u'\n')) {
                ++number;
            }
            start = end + 1;
            if (text.empty()) {
                continue;
            }
            if (const std::optional<TextView> name = SectionName(text)) {
                line = Line{true, *name, TextView(), lineNumber};
            } else {
                const Entry entry = ReadEntry(text);
                line = Line{false, entry.key, entry.value, lineNumber};
            }
            if (ansi) {
                line.bytes = bytes.data() + from;
                line.text = lineText.data();
            }
            return true;
        }
        return false;
    }

private:
    char16_t At(std::size_t i) const {
        return ansi ? static_cast<char16_t>(static_cast<unsigned char>(bytes[i])) : decoded[i];
    }

    std::size_t LineEnd(std::size_t from) const {
        std::size_t end = from;
        if (ansi) {
            while (end < size && bytes[end] != '\r' && bytes[end] != '\n') {
                ++end;
            }
            return end;
        }
        while (end < size && At(end) != u'\r' && At(end) != u'\n') {
            ++end;
        }
        return end;
    }

    TextView LineText(std::size_t from, std::size_t end) {
        if (!ansi) {
            return TextView(decoded).substr(from, end - from);
        }
        // One buffer for every line: a long file is many short lines.
        lineText.resize(end - from);
        for (std::size_t i = from; i < end; ++i) {
            lineText[i - from] = FromAnsiByte(static_cast<unsigned char>(bytes[i]));
        }
        return lineText;
    }

    const std::string& bytes;
    const bool ansi;
    Text decoded;   // the whole file, where it is not in the ANSI code page
    Text lineText;  // the current line, where it is
    std::size_t size = 0;
    std::size_t start = 0;
    int number = 1;  // counted from 1, as an editor counts: CR LF is one line break
};

// The value with its quotes dropped as a lookup drops them, but not cut.
TextView WholeValue(TextView value) {
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

bool FitsCodePage(TextView text) {
    return std::all_of(text.begin(), text.end(),
                       [](char16_t unit) { return ToAnsiByte(unit).has_value(); });
}

// Text of a line in the ANSI code page. For a file in that code page these are the very bytes the
// text was decoded from (each of the code page's characters goes there and back unchanged), and
// they fit the code page; in any other file the text is converted.
std::string AnsiOf(const Line& line, TextView view) {
    if (line.bytes == nullptr || view.empty()) {
        return ToAnsi(view);
    }
    return std::string(line.bytes + (view.data() - line.text), view.size());
}

bool FitsCodePageOf(const Line& line, TextView view) {
    return line.bytes != nullptr || FitsCodePage(view);
}

}  // namespace

// Lines before the first header belong to a section named "" that always comes first. The first
// section of a name wins entirely, later ones of the same name are never read, and within it the
// first line of a key wins: so the search ends with the first section that matches.
std::string ParseProfileString(const std::string& fileBytes, const std::string& section,
                               const std::string& key) {
    const Text wantedSection = QueryName(section);
    const Text wantedKey = QueryName(key);

    bool inSection = SameName(TextView(), wantedSection);
    LineCursor lines(fileBytes);
    for (Line line; lines.Next(line);) {
        if (line.isHeader) {
            if (inSection) {
                break;
            }
            inSection = SameName(line.name, wantedSection);
        } else if (inSection && SameName(line.name, wantedKey)) {
            return ToAnsi(Unquote(line.value));
        }
    }
    return std::string();
}

namespace {

ProfileEntry EntryOf(const Line& line) {
    const TextView read = Unquote(line.value);
    const TextView whole = WholeValue(line.value);
    return ProfileEntry{AnsiOf(line, line.name),      AnsiOf(line, read),
                        whole.size(),                 read.size() < whole.size(),
                        FitsCodePageOf(line, whole), line.number};
}

}  // namespace

std::vector<ProfileSection> ListProfileSections(const std::string& fileBytes) {
    std::vector<ProfileSection> sections(1);
    LineCursor lines(fileBytes);
    for (Line line; lines.Next(line);) {
        if (line.isHeader) {
            sections.push_back(ProfileSection{AnsiOf(line, line.name), line.number, {}});
        } else {
            sections.back().entries.push_back(EntryOf(line));
        }
    }
    return sections;
}

std::optional<ProfileSection> FindProfileSection(const std::string& fileBytes,
                                                 const std::string& section) {
    const Text wanted = QueryName(section);
    std::optional<ProfileSection> found;
    if (SameName(TextView(), wanted)) {
        found.emplace();
    }
    LineCursor lines(fileBytes);
    for (Line line; lines.Next(line);) {
        if (line.isHeader) {
            if (found) {
                break;
            }
            if (SameName(line.name, wanted)) {
                found = ProfileSection{AnsiOf(line, line.name), line.number, {}};
            }
        } else if (found) {
            found->entries.push_back(EntryOf(line));
        }
    }
    return found;
}

ProfileLine ReadProfileLine(const std::string& ansiLine) {
    const Text text = FromAnsi(ansiLine);
    const TextView line = Trim(text);
    if (line.empty()) {
        return ProfileLine{ProfileLine::Kind::kBlank, std::string()};
    }
    if (const std::optional<TextView> name = SectionName(line)) {
        return ProfileLine{ProfileLine::Kind::kHeader, ToAnsi(*name)};
    }
    return ProfileLine{ProfileLine::Kind::kKey, ToAnsi(ReadEntry(line).key)};
}

bool SameProfileName(const std::string& a, const std::string& b) {
    // SameName on both decoded, without decoding: a byte is one character of the code page.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldAscii(FromAnsiByte(static_cast<unsigned char>(x))) ==
                      FoldAscii(FromAnsiByte(static_cast<unsigned char>(y)));
           });
}

std::string ProfileLookupName(const std::string& name) {
    return ToAnsi(QueryName(name));
}

}  // namespace pelldrake
