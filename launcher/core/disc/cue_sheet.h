#pragma once

// A CD's cue sheet, as disc rippers write it beside a raw image: which files hold the disc, and
// where each track starts in them. Only what finds the data track is read; the rest (titles,
// flags, gaps given as time) is passed over.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pelldrake {

// How a track's sectors are stored in its file.
enum class TrackMode {
    Audio,       // AUDIO: 2352 bytes of sound a sector
    Mode1Plain,  // MODE1/2048: the user bytes alone, as in an .iso
    Mode1Raw,    // MODE1/2352: sync, header, 2048 user bytes, error codes
    Mode2Raw,    // MODE2/2352: sync, header, subheader; form 1 holds 2048 user bytes
    Other,       // any mode Pelldrake does not read (MODE2/2336, CDG, CDI/...)
};

struct CueTrack {
    int number = 0;
    TrackMode mode = TrackMode::Other;
    // The mode as the sheet writes it, for messages and for DOSBox later.
    std::string modeText;
    // The sector (1/75 s) in its file where the track's first index starts (INDEX 00 where the
    // sheet gives one), and where its INDEX 01 starts; none for a track without that index.
    std::optional<std::uint32_t> firstIndex;
    std::optional<std::uint32_t> index01;
};

struct CueFile {
    // As the sheet writes it: perhaps in other case than on disk, perhaps a Windows path.
    std::string name;
    std::string type;  // BINARY, MOTOROLA, WAVE, ...
    std::vector<CueTrack> tracks;
};

struct CueSheet {
    std::vector<CueFile> files;
};

// The sheet in text (a UTF-8 byte order mark is passed over); none, with why, where it is no
// cue sheet: no FILE, a TRACK before any FILE, an INDEX outside a track, a number or time that
// is not one.
std::optional<CueSheet> ParseCueSheet(const std::string& text, std::string* why);

// Where a track's 2048 user bytes lie in each of its sectors.
struct SectorLayout {
    std::uint32_t sectorBytes = 2048;
    std::uint32_t userOffset = 0;
};

// The data track that holds the disc's file system, as a reader finds it in its file.
struct DataTrack {
    std::size_t file = 0;         // the index into CueSheet::files
    int number = 0;               // the track's number
    SectorLayout layout;          // how its sectors are stored
    std::uint64_t firstByte = 0;  // where its INDEX 01 starts in the file
    // How many sectors it has before the next track of the same file; none when it runs to the
    // file's end.
    std::optional<std::uint64_t> sectors;
};

// The first data track of the sheet; none, with why, where there is none or it is in a mode or
// file type Pelldrake does not read.
std::optional<DataTrack> FindDataTrack(const CueSheet& sheet, std::string* why);

// How many user bytes a track stored as layout, from firstByte of a file of fileSize bytes, holds
// (a last sector cut short gives the user bytes it still has), at most sectors sectors of them.
std::uint64_t TrackUserBytes(const SectorLayout& layout, std::uint64_t firstByte,
                             std::uint64_t fileSize, std::optional<std::uint64_t> sectors);

// Where in the file the user byte at offset of such a track lies.
std::uint64_t TrackFileOffset(const SectorLayout& layout, std::uint64_t firstByte,
                              std::uint64_t offset);

}  // namespace pelldrake
