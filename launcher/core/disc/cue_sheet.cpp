/*
 * Turns the text of a cue sheet into files with their tracks, picks the track to read data from,
 * and converts between that track's user bytes and places in its file. ParseCueSheet goes line by
 * line and hangs each track on the latest file and each index on the latest track, so the order of
 * lines carries meaning. FindDataTrack takes the parsed sheet and works out a layout, a first byte
 * and perhaps a length. TrackUserBytes and TrackFileOffset then need only those values and touch
 * no file themselves.
 */
#include "core/disc/cue_sheet.h"

#include "core/disc/volume_descriptor.h"
#include "core/text/ascii_case.h"

namespace pelldrake {

namespace {

constexpr std::uint32_t kRawSectorBytes = 2352;
constexpr std::uint32_t kFramesPerSecond = 75;

// The words of a line: a word in double quotes may hold spaces (a file name), its quotes dropped.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
        } else if (line[i] == '"') {
            // A quote that is never closed takes the rest of the line as its word; end + 1 then
            // lies past the line and ends the loop.
            const std::size_t close = line.find('"', i + 1);
            const std::size_t end = close == std::string::npos ? line.size() : close;
            words.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            std::size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t') {
                ++end;
            }
            words.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

// A decimal number of at most six digits (track and index numbers, minutes, seconds, frames).
std::optional<std::uint32_t> Number(const std::string& text) {
    // Six digits give at most 999999, so value cannot overflow; an empty text is refused here
    // because the loop below would let it through as 0.
    if (text.empty() || text.size() > 6) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return value;
}

// "mm:ss:ff" as a sector count; seconds below 60 and frames below 75.
std::optional<std::uint32_t> Time(const std::string& text) {
    const std::size_t first = text.find(':');
    // Without a first colon, npos is passed on as second, so one test covers both missing colons.
    // A third colon would end up in the frames, where Number refuses it.
    const std::size_t second = first == std::string::npos ? first : text.find(':', first + 1);
    if (second == std::string::npos) {
        return std::nullopt;
    }
    const auto minutes = Number(text.substr(0, first));
    const auto seconds = Number(text.substr(first + 1, second - first - 1));
    const auto frames = Number(text.substr(second + 1));
    // With minutes up to 9999 the largest result is 44999999 sectors, well within 32 bits. For
    // example, 00:02:00 gives 150.
    if (!minutes || !seconds || !frames || *minutes > 9999 || *seconds >= 60 ||
        *frames >= kFramesPerSecond) {
        return std::nullopt;
    }
    return (*minutes * 60 + *seconds) * kFramesPerSecond + *frames;
}

TrackMode ModeOf(const std::string& text) {
    const std::string mode = LowerAscii(text);
    if (mode == "audio") {
        return TrackMode::Audio;
    }
    if (mode == "mode1/2048") {
        return TrackMode::Mode1Plain;
    }
    if (mode == "mode1/2352") {
        return TrackMode::Mode1Raw;
    }
    if (mode == "mode2/2352") {
        return TrackMode::Mode2Raw;
    }
    // An unknown mode is no parse error: the sheet stays usable, and FindDataTrack refuses the
    // track with its modeText only if it comes to it.
    return TrackMode::Other;
}

// Gives back the empty result so that a caller can set the message and leave in one statement; why
// may be null.
std::optional<CueSheet> Refuse(std::size_t lineNumber, const std::string& what, std::string* why) {
    if (why != nullptr) {
        *why = "line " + std::to_string(lineNumber) + ": " + what;
    }
    return std::nullopt;
}

}  // namespace

std::optional<CueSheet> ParseCueSheet(const std::string& text, std::string* why) {
    CueSheet sheet;
    std::size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    // The count goes up in the loop header, so blank lines skipped by continue still count and
    // messages name the line as an editor shows it.
    for (std::size_t lineNumber = 1; start < text.size(); ++lineNumber) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        // After a last line without a line feed this is one past the text's size, which ends the
        // loop.
        start = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::vector<std::string> words = Words(line);
        if (words.empty()) {
            continue;
        }
        const std::string command = LowerAscii(words[0]);
        if (command == "file") {
            // The type is the last word; a name written without quotes may hold spaces
            // (FILE My Game.bin BINARY): it is then all that stands between command and type.
            if (words.size() < 3) {
                return Refuse(lineNumber, "FILE needs a file name and a type", why);
            }
            CueFile file;
            file.type = words.back();
            // The check for three words guarantees something after the command, so afterCommand is
            // a valid index into line.
            const std::size_t afterCommand =
                line.find_first_not_of(" \t", line.find(words[0]) + words[0].size());
            if (line[afterCommand] == '"') {
                file.name = words[1];
            } else {
                // Searching from the end finds the type itself even where the name holds the same
                // letters, as in FILE BINARY disc.bin BINARY. The blanks before the type are still
                // on the name and are taken off below.
                const std::size_t typeAt = line.rfind(file.type);
                file.name = line.substr(afterCommand, typeAt - afterCommand);
                while (!file.name.empty() &&
                       (file.name.back() == ' ' || file.name.back() == '\t')) {
                    file.name.pop_back();
                }
            }
            sheet.files.push_back(file);
        } else if (command == "track") {
            if (sheet.files.empty()) {
                return Refuse(lineNumber, "TRACK before any FILE", why);
            }
            // The word count is tested first, so a number here also means that words[2] exists for
            // the mode.
            const auto number = words.size() == 3 ? Number(words[1]) : std::nullopt;
            if (!number || *number < 1 || *number > 99) {
                return Refuse(lineNumber, "TRACK needs a number from 1 to 99 and a mode", why);
            }
            CueTrack track;
            track.number = static_cast<int>(*number);
            track.modeText = words[2];
            track.mode = ModeOf(words[2]);
            sheet.files.back().tracks.push_back(track);
        } else if (command == "index") {
            if (sheet.files.empty() || sheet.files.back().tracks.empty()) {
                return Refuse(lineNumber, "INDEX outside a track", why);
            }
            const auto number = words.size() == 3 ? Number(words[1]) : std::nullopt;
            const auto time = words.size() == 3 ? Time(words[2]) : std::nullopt;
            if (!number || *number > 99 || !time) {
                return Refuse(lineNumber, "INDEX needs a number and a time mm:ss:ff", why);
            }
            CueTrack& track = sheet.files.back().tracks.back();
            // The earliest time wins whatever the order of the INDEX lines: with INDEX 00 at
            // 00:10:00 and INDEX 01 at 00:12:00, firstIndex stays 750 while index01 becomes 900.
            if (!track.firstIndex || *time < *track.firstIndex) {
                track.firstIndex = *time;
            }
            if (*number == 1) {
                track.index01 = *time;
            }
        }
        // REM, TITLE, PERFORMER, FLAGS, PREGAP, POSTGAP, CATALOG, ISRC... say nothing of where
        // the data lies in the files.
    }
    // Text of any other kind gets this far, since unknown commands are passed over. A FILE without
    // tracks is enough to be accepted here.
    if (sheet.files.empty()) {
        if (why != nullptr) {
            *why = "no FILE line";
        }
        return std::nullopt;
    }
    return sheet;
}

std::optional<DataTrack> FindDataTrack(const CueSheet& sheet, std::string* why) {
    const auto refuse = [why](const std::string& what) {
        if (why != nullptr) {
            *why = what;
        }
        return std::nullopt;
    };
    for (std::size_t f = 0; f < sheet.files.size(); ++f) {
        const CueFile& file = sheet.files[f];
        for (std::size_t t = 0; t < file.tracks.size(); ++t) {
            const CueTrack& track = file.tracks[t];
            // Sound tracks are skipped, but the first track of another mode decides the outcome:
            // if it cannot be read, no later one is tried.
            if (track.mode == TrackMode::Audio) {
                continue;
            }
            const std::string name = "track " + std::to_string(track.number);
            if (track.mode == TrackMode::Other) {
                return refuse(name + " is " + track.modeText +
                              "; Pelldrake reads MODE1/2048, MODE1/2352 and MODE2/2352 tracks");
            }
            if (LowerAscii(file.type) != "binary") {
                // MOTOROLA swaps every byte pair, WAVE and MP3 hold sound.
                return refuse(name + " is in a " + file.type + " file; Pelldrake reads BINARY");
            }
            if (!track.index01) {
                return refuse(name + " has no INDEX 01");
            }
            // MODE1/2048 keeps the default layout of 2048 bytes and offset 0; only the raw modes
            // replace it below.
            DataTrack data;
            data.file = f;
            data.number = track.number;
            if (track.mode == TrackMode::Mode1Raw) {
                data.layout = SectorLayout{kRawSectorBytes, 16};
            } else if (track.mode == TrackMode::Mode2Raw) {
                // Form 1: 8 bytes of subheader follow the 16 of sync and header.
                data.layout = SectorLayout{kRawSectorBytes, 24};
            }
            // Widened before multiplying, because a late start times 2352 can exceed 32 bits.
            data.firstByte = std::uint64_t{*track.index01} * data.layout.sectorBytes;
            // The length is known only from a following track in the same file that has an index.
            // If that track does not start later, the length is 0, as the unsigned difference
            // would wrap to a huge count.
            if (t + 1 < file.tracks.size() && file.tracks[t + 1].firstIndex) {
                const std::uint32_t next = *file.tracks[t + 1].firstIndex;
                data.sectors = next > *track.index01 ? next - *track.index01 : 0;
            }
            return data;
        }
    }
    return refuse("the sheet names no data track");
}

std::uint64_t TrackUserBytes(const SectorLayout& layout, std::uint64_t firstByte,
                             std::uint64_t fileSize, std::optional<std::uint64_t> sectors) {
    // Keeps the subtraction below from wrapping and the division from dividing by zero.
    if (fileSize <= firstByte || layout.sectorBytes == 0) {
        return 0;
    }
    const std::uint64_t stored = fileSize - firstByte;
    std::uint64_t whole = stored / layout.sectorBytes;
    std::uint64_t rest = stored % layout.sectorBytes;
    // Once the file holds all the track's sectors, the leftover bytes belong to what follows and
    // are dropped. With fewer whole sectors the cut one still counts.
    if (sectors && whole >= *sectors) {
        whole = *sectors;
        rest = 0;
    }
    // A cut sector first loses the bytes before its user data: with offset 16, a rest of 116 gives
    // 100, and a rest of 10 gives 0. A rest that reaches into the error codes is capped at one
    // sector's user bytes.
    const std::uint64_t partial =
        rest > layout.userOffset ? rest - layout.userOffset : std::uint64_t{0};
    return whole * kDiscSectorBytes + (partial < kDiscSectorBytes ? partial : kDiscSectorBytes);
}

std::uint64_t TrackFileOffset(const SectorLayout& layout, std::uint64_t firstByte,
                              std::uint64_t offset) {
    // The division comes first, to get whole sectors: offset 2049 in a raw track at byte 4704
    // gives 4704 + 2352 + 16 + 1 = 7073. No end is checked here, so the caller keeps offset below
    // TrackUserBytes. In a raw layout user bytes adjoin only within one sector, so a longer read
    // needs a new offset for each sector.
    return firstByte + offset / kDiscSectorBytes * layout.sectorBytes + layout.userOffset +
           offset % kDiscSectorBytes;
}

}  // namespace pelldrake
