/*
 * Changes keys in one section of a profile by splicing text into the file's bytes, so that what is
 * not edited is never written anew. RewriteProfile first checks the file, the section name and all
 * changes, and returns the original bytes if anything was refused. Otherwise it applies the
 * changes one after another to the same string through SetValue and RemoveKey. Each of these
 * splits the current bytes into lines again, because an edit makes earlier offsets stale. Lines
 * are classified by the parser's own ReadProfileLine and names matched by its comparison, which
 * keeps writer and reader in agreement about which line counts.
 */
#include "core/ini/profile_writer.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/ini/profile_parser.h"

namespace pelldrake {

namespace {

// A line of the file: its text from begin to end, then its line end up to next.
struct RawLine {
    std::size_t begin;
    std::size_t end;
    // Equal to end only for a last line without a line end, otherwise one byte further, or two for
    // CR LF. "A\r\nB" gives {0, 1, 3} and {3, 4, 4}.
    std::size_t next;
};

// The lines as an editor sees them: CR LF, LF and a lone CR each end one. The reader splits at
// every CR and LF, which gives the same non-blank lines.
std::vector<RawLine> SplitLines(const std::string& bytes) {
    std::vector<RawLine> lines;
    std::size_t begin = 0;
    // An empty file has no lines, and a line end at the very end of the file does not start
    // another one.
    while (begin < bytes.size()) {
        std::size_t end = begin;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') {
            ++end;
        }
        if (end == bytes.size()) {
            lines.push_back(RawLine{begin, bytes.size(), bytes.size()});
            break;
        }
        // compare clamps its count to the bytes that are left, so a CR as the last byte is simply
        // not equal to CR LF and counts as one.
        const std::size_t next = bytes.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        lines.push_back(RawLine{begin, end, next});
        begin = next;
    }
    return lines;
}

bool NeedsQuotes(const std::string& value) {
    if (value.empty()) {
        return false;
    }
    // The cast keeps bytes above 127 from becoming negative where char is signed.
    const auto blank = [](char c) { return IsProfileSpace(static_cast<unsigned char>(c)); };
    // The size check stops a lone quote character from counting as both ends of a pair. Such a
    // value needs no quotes, nor does one with a quote at one end only.
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    return blank(value.front()) || blank(value.back()) || quoted;
}

bool StartsWithByteOrderMark(const std::string& bytes) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that also works on files shorter than the mark.
    return bytes.rfind("\xEF\xBB\xBF", 0) == 0 || bytes.rfind("\xFF\xFE", 0) == 0 ||
           bytes.rfind("\xFE\xFF", 0) == 0;
}

// Whether the reader finds exactly this name in a key line or a header written with it: a line
// break in it would make two lines of one.
bool ReadsBackAsKey(const std::string& key) {
    // The reader itself judges the name: if it splits, trims or classifies the line in another
    // way, the name that comes back differs. "Na=me" fails so, since the first '=' ends the key.
    // Line breaks are tested apart because ReadProfileLine is given a single line.
    const ProfileLine line = ReadProfileLine(key + "=");
    return line.kind == ProfileLine::Kind::kKey && line.name == key && !key.empty() &&
           key.find_first_of("\r\n") == std::string::npos;
}

bool ReadsBackAsSection(const std::string& section) {
    // The same test for a header, with the name between brackets as SetValue would write it.
    const ProfileLine line = ReadProfileLine("[" + section + "]");
    return line.kind == ProfileLine::Kind::kHeader && line.name == section && !section.empty() &&
           section.find_first_of("\r\n") == std::string::npos;
}

// Where the section a lookup reads stands: its header (none for the lines before the first
// header) and its key lines in file order.
struct SectionLines {
    bool found = false;
    // Also empty when no section was found, so found must be looked at first.
    std::optional<std::size_t> header;
    std::vector<std::size_t> keyLines;  // indexes into the file's lines
};

SectionLines FindSection(const std::string& bytes, const std::vector<RawLine>& lines,
                         const std::string& section) {
    const std::string wanted = ProfileLookupName(section);
    SectionLines found;
    // A name that comes down to nothing means the lines before the first header, so the search
    // then starts inside its section and counts it as found even without lines.
    bool inSection = SameProfileName(std::string(), wanted);
    found.found = inSection;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ProfileLine line =
            ReadProfileLine(bytes.substr(lines[i].begin, lines[i].end - lines[i].begin));
        if (line.kind == ProfileLine::Kind::kHeader) {
            if (inSection) {
                break;
            }
            inSection = SameProfileName(line.name, wanted);
            if (inSection) {
                found = SectionLines{true, i, {}};
            }
        } else if (inSection && line.kind == ProfileLine::Kind::kKey) {
            // Whatever the reader takes for a key line is kept here, including comment lines and
            // lines without '='. This is why a new key lands after a trailing comment.
            found.keyLines.push_back(i);
        }
    }
    return found;
}

// The key lines of the section that a lookup of key matches.
std::vector<std::size_t> LinesOfKey(const std::string& bytes, const std::vector<RawLine>& lines,
                                    const SectionLines& section, const std::string& key) {
    const std::string wanted = ProfileLookupName(key);
    std::vector<std::size_t> matching;
    for (std::size_t i : section.keyLines) {
        const ProfileLine line =
            ReadProfileLine(bytes.substr(lines[i].begin, lines[i].end - lines[i].begin));
        if (SameProfileName(line.name, wanted)) {
            // The indexes stay in file order, so the first one is the line that a lookup reads.
            matching.push_back(i);
        }
    }
    return matching;
}

// The key line with its value replaced; its key, its indent and the blanks after '=' stay.
std::string WithValue(const std::string& line, const std::string& valueText) {
    const std::size_t equals = line.find('=');
    // The reader takes a line without '=' as a key with an empty value, so "Name" becomes
    // "Name=X".
    if (equals == std::string::npos) {
        return line + "=" + valueText;
    }
    const std::size_t valueStart = line.find_first_not_of(" \t", equals + 1);
    // If only blanks follow '=', the whole line is kept and the value appended. For "  name =
    // Old" the value starts at 10, so the first ten characters stay and "New" follows; old quotes
    // and trailing blanks go with the old value.
    const std::size_t keep = valueStart == std::string::npos ? line.size() : valueStart;
    return line.substr(0, keep) + valueText;
}

bool EndsWithLineEnd(const std::string& bytes) {
    // False for an empty string, which SetValue therefore asks about separately.
    return !bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r');
}

void SetValue(std::string& bytes, const std::string& section, const std::string& key,
              const std::string& value, const std::string& lineEnd) {
    // These offsets hold for bytes as they are now, so each path below makes one edit at most and
    // then returns.
    const std::vector<RawLine> lines = SplitLines(bytes);
    const SectionLines found = FindSection(bytes, lines, section);
    const std::string keyLine = key + "=" + ProfileValueText(value);
    if (!found.found) {
        const std::string newSection = "[" + section + "]" + lineEnd + keyLine;
        // The new section follows the file's habit: it ends with a line end if the file did or was
        // empty, and otherwise gets one in front and none behind.
        if (bytes.empty() || EndsWithLineEnd(bytes)) {
            bytes += newSection + lineEnd;
        } else {
            bytes += lineEnd + newSection;
        }
        return;
    }
    const std::vector<std::size_t> matching = LinesOfKey(bytes, lines, found, key);
    if (!matching.empty()) {
        // What counts is the value read, not how it is written: setting A where the line says
        // Name="A" leaves the quotes alone.
        if (ParseProfileString(bytes, section, key) == value) {
            return;
        }
        // Later lines of the same key stay as they are, since a lookup never gets to them.
        const RawLine& line = lines[matching.front()];
        bytes.replace(
            line.begin, line.end - line.begin,
            WithValue(bytes.substr(line.begin, line.end - line.begin), ProfileValueText(value)));
        return;
    }
    std::optional<std::size_t> anchor = found.header;
    if (!found.keyLines.empty()) {
        anchor = found.keyLines.back();
    }
    if (anchor) {
        // The text goes in before the anchor's own line end, which then ends the new line. So
        // "Name=A" at the end of a file without a line end gains a line end and the new key, and
        // the file still ends without one.
        bytes.insert(lines[*anchor].end, lineEnd + keyLine);
    } else {
        bytes.insert(0, keyLine + lineEnd);
    }
}

void RemoveKey(std::string& bytes, const std::string& section, const std::string& key) {
    const std::vector<RawLine> lines = SplitLines(bytes);
    const SectionLines found = FindSection(bytes, lines, section);
    if (!found.found) {
        return;
    }
    const std::vector<std::size_t> matching = LinesOfKey(bytes, lines, found, key);
    std::string kept;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (std::find(matching.begin(), matching.end(), i) == matching.end()) {
            // Each kept line is copied together with its own line end, so mixed line ends survive.
            kept.append(bytes, lines[i].begin, lines[i].next - lines[i].begin);
        }
    }
    // A file that ended without a line end still does, whichever line is last now.
    if (!EndsWithLineEnd(bytes) && EndsWithLineEnd(kept)) {
        // A CR LF must go as a whole, or a stray CR would remain. Removing the last line of
        // "Name=N\r\nGame1Name=A" first leaves "Name=N\r\n" and then "Name=N".
        kept.resize(kept.size() -
                    (kept.size() >= 2 && kept.compare(kept.size() - 2, 2, "\r\n") == 0 ? 2 : 1));
    }
    bytes = std::move(kept);
}

}  // namespace

std::optional<Message> ProfileValueRefusal(const std::string& value) {
    if (value.find('\0') != std::string::npos) {
        return Message(TRANSLATABLE("Message", "it holds a NUL character, where the launcher's "
                                               "reading of it would end"));
    }
    if (value.find_first_of("\r\n") != std::string::npos) {
        return Message(
            TRANSLATABLE("Message", "it holds a line break, which would end the value in the file"));
    }
    const std::string length = std::to_string(value.size());
    if (NeedsQuotes(value)) {
        // Writing the value in quotes costs one character of the limit. A blank followed by 253
        // letters makes 254 and is refused, though 254 letters without the blank would pass.
        if (value.size() > kLongestProfileValue - 1) {
            return Message(TRANSLATABLE("Message",
                                        "it is %1 characters long and must be written in quotes, "
                                        "as it begins or ends with a blank or a quote; the "
                                        "launcher then reads at most %2"),
                           {length, std::to_string(kLongestProfileValue - 1)});
        }
    } else if (value.size() > kLongestProfileValue) {
        return Message(TRANSLATABLE("Message",
                                    "it is %1 characters long; the launcher reads at most %2"),
                       {length, std::to_string(kLongestProfileValue)});
    }
    return std::nullopt;
}

std::string ProfileValueText(const std::string& value) {
    // Quotes inside the value are not escaped, because the reader drops just the outer pair: "B"
    // with its quotes is written ""B"" and comes back with one pair.
    return NeedsQuotes(value) ? "\"" + value + "\"" : value;
}

std::string ProfileLineEnd(const std::string& fileBytes) {
    const std::size_t end = fileBytes.find_first_of("\r\n");
    if (end == std::string::npos) {
        return "\r\n";
    }
    if (fileBytes.compare(end, 2, "\r\n") == 0) {
        return "\r\n";
    }
    // A single character, LF or a lone CR.
    return fileBytes.substr(end, 1);
}

ProfileRewrite RewriteProfile(const std::string& fileBytes, const std::string& section,
                              const std::vector<ProfileChange>& changes) {
    // Starts as a copy of the file, so the early return below hands back the original bytes.
    ProfileRewrite rewrite{fileBytes, {}};
    if (StartsWithByteOrderMark(fileBytes)) {
        rewrite.refusals.push_back(ProfileRefusal{
            "", Message(TRANSLATABLE("Message",
                                     "the file is in UTF-8 or UTF-16 (it begins with a byte-order "
                                     "mark); it must be converted to Windows-1252 first"))});
    }
    if (!ReadsBackAsSection(section)) {
        rewrite.refusals.push_back(
            ProfileRefusal{"", Message(TRANSLATABLE("Message", "[%1] is not a section name the "
                                                               "launcher can find"),
                                       {section})});
    }
    for (const ProfileChange& change : changes) {
        // The checks go on after a refusal, so the caller gets the reasons for all changes at
        // once. A removal has no value, and only its key is checked.
        if (!ReadsBackAsKey(change.key)) {
            rewrite.refusals.push_back(
                ProfileRefusal{change.key, Message(TRANSLATABLE("Message",
                                                                "it is not a key name the "
                                                                "launcher can find"))});
        } else if (change.value) {
            if (std::optional<Message> why = ProfileValueRefusal(*change.value)) {
                rewrite.refusals.push_back(ProfileRefusal{change.key, *why});
            }
        }
    }
    if (!rewrite.refusals.empty()) {
        return rewrite;
    }
    // Taken once from the original file, so that all new lines agree whatever the edits do to its
    // first line end.
    const std::string lineEnd = ProfileLineEnd(fileBytes);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const ProfileChange& change = changes[i];
        // The last change of a key decides; an earlier one would only move its line about.
        const bool changedLater =
            std::any_of(changes.begin() + i + 1, changes.end(), [&](const ProfileChange& later) {
                // Both names are compared as lookups would match them, so a later "numbuttons"
                // replaces an earlier "NumButtons". If the earlier change is a removal and is
                // skipped, the line is still there to be edited in place.
                return SameProfileName(ProfileLookupName(later.key), ProfileLookupName(change.key));
            });
        if (changedLater) {
            continue;
        }
        if (change.value) {
            SetValue(rewrite.bytes, section, change.key, *change.value, lineEnd);
        } else {
            RemoveKey(rewrite.bytes, section, change.key);
        }
    }
    return rewrite;
}

}  // namespace pelldrake
