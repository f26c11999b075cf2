/*
 * Runs short cue sheets written as string literals through the parser and the search for the data
 * track, and checks the offset arithmetic with plain numbers. Refused input is compared with its
 * exact message, so a change of wording in the parser or the search must be made here too. No
 * image file is opened.
 */
#include "core/disc/cue_sheet.h"

#include <gtest/gtest.h>

namespace pelldrake {
namespace {

TEST(CueSheet, ReadsFilesTracksAndIndexesAsRippersWriteThem) {
    // One sheet mixes what real ones vary in: a byte order mark, both line endings, commands in
    // small letters, a quoted and an unquoted name with spaces, and commands that are passed over.
    const std::string text =
        "\xEF\xBB\xBFREM GENRE Game\r\n"
        "CATALOG 0000000000000\r\n"
        "FILE \"Sternenf\xC3\xA4nger (Disc 1).bin\" BINARY\r\n"
        "  TRACK 01 MODE1/2352\r\n"
        "    INDEX 01 00:00:00\r\n"
        "  track 02 audio\r\n"
        "    FLAGS DCP\r\n"
        "    INDEX 00 12:34:56\r\n"
        "    INDEX 01 12:36:56\r\n"
        "FILE Track 3.wav WAVE\n"
        "  TRACK 03 AUDIO\n"
        "    PREGAP 00:02:00\n"
        "    INDEX 01 00:00:00\n";
    std::string why;
    const auto sheet = ParseCueSheet(text, &why);
    // Stops the test on failure, since everything below reads through sheet.
    ASSERT_TRUE(sheet) << why;
    ASSERT_EQ(sheet->files.size(), 2u);
    EXPECT_EQ(sheet->files[0].name, "Sternenf\xC3\xA4nger (Disc 1).bin");
    EXPECT_EQ(sheet->files[0].type, "BINARY");
    EXPECT_EQ(sheet->files[1].name, "Track 3.wav");
    EXPECT_EQ(sheet->files[1].type, "WAVE");
    ASSERT_EQ(sheet->files[0].tracks.size(), 2u);
    const CueTrack& data = sheet->files[0].tracks[0];
    EXPECT_EQ(data.number, 1);
    EXPECT_EQ(data.mode, TrackMode::Mode1Raw);
    EXPECT_EQ(data.modeText, "MODE1/2352");
    EXPECT_EQ(data.index01, 0u);
    const CueTrack& audio = sheet->files[0].tracks[1];
    EXPECT_EQ(audio.mode, TrackMode::Audio);
    // 12:34:56 is 754 seconds, so 754 * 75 + 56 = 56606. INDEX 01 comes two seconds, or 150
    // sectors, later, which shows that the two are kept apart.
    EXPECT_EQ(audio.firstIndex, (12u * 60 + 34) * 75 + 56);
    EXPECT_EQ(audio.index01, (12u * 60 + 36) * 75 + 56);
    // Track numbers run on through the sheet, while the position in tracks starts again at 0 for
    // each file.
    EXPECT_EQ(sheet->files[1].tracks[0].number, 3);
}

// The time cases sit just past the limits, at 60 seconds and 75 frames, and the track numbers at 0
// and 100. Each line number in a message is that of the offending line, counted from 1.
TEST(CueSheet, RefusesWhatIsNoCueSheetAndSaysWhere) {
    const struct {
        std::string text;
        std::string why;
    } cases[] = {
        {"", "no FILE line"},
        {"REM only a remark\n", "no FILE line"},
        {"TRACK 01 MODE1/2352\n", "line 1: TRACK before any FILE"},
        {"FILE \"a.bin\" BINARY\nINDEX 01 00:00:00\n", "line 2: INDEX outside a track"},
        {"FILE a.bin\n", "line 1: FILE needs a file name and a type"},
        {"FILE a.bin BINARY\nTRACK 00 MODE1/2352\n",
         "line 2: TRACK needs a number from 1 to 99 and a mode"},
        {"FILE a.bin BINARY\nTRACK 100 MODE1/2352\n",
         "line 2: TRACK needs a number from 1 to 99 and a mode"},
        {"FILE a.bin BINARY\nTRACK x1 MODE1/2352\n",
         "line 2: TRACK needs a number from 1 to 99 and a mode"},
        {"FILE a.bin BINARY\nTRACK 01\n", "line 2: TRACK needs a number from 1 to 99 and a mode"},
        {"FILE a.bin BINARY\nTRACK 01 AUDIO\nINDEX 01 00:60:00\n",
         "line 3: INDEX needs a number and a time mm:ss:ff"},
        {"FILE a.bin BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:75\n",
         "line 3: INDEX needs a number and a time mm:ss:ff"},
        {"FILE a.bin BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00\n",
         "line 3: INDEX needs a number and a time mm:ss:ff"},
        {"FILE a.bin BINARY\nTRACK 01 AUDIO\nINDEX 01 -1:00:00\n",
         "line 3: INDEX needs a number and a time mm:ss:ff"},
        {std::string("\xFF\xFE", 2) + "F\0I\0L\0E\0", "no FILE line"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so that a message left by an earlier one cannot pass for
        // this one's.
        std::string why;
        EXPECT_FALSE(ParseCueSheet(c.text, &why)) << c.text;
        EXPECT_EQ(why, c.why) << c.text;
    }
}

// Parses a sheet that should hold a readable data track and returns that track. It uses EXPECT, as
// ASSERT cannot return from a function with a result; after a failure the caller gets a default
// DataTrack and its own checks go on.
DataTrack FoundIn(const std::string& text) {
    std::string why;
    const auto sheet = ParseCueSheet(text, &why);
    EXPECT_TRUE(sheet) << why;
    // An empty sheet must not be dereferenced, so the search is left out when parsing failed.
    const auto data = sheet ? FindDataTrack(*sheet, &why) : std::nullopt;
    EXPECT_TRUE(data) << why;
    return data.value_or(DataTrack{});
}

TEST(CueSheet, FindsTheDataTrackWithItsSectorsAndItsLength) {
    const DataTrack raw1 = FoundIn(
        "FILE x.bin BINARY\nTRACK 01 MODE1/2352\nINDEX 01 00:00:00\n"
        "TRACK 02 AUDIO\nINDEX 00 00:10:00\nINDEX 01 00:12:00\n");
    EXPECT_EQ(raw1.file, 0u);
    EXPECT_EQ(raw1.layout.sectorBytes, 2352u);
    EXPECT_EQ(raw1.layout.userOffset, 16u);
    EXPECT_EQ(raw1.firstByte, 0u);
    // It ends where the next track's pregap (INDEX 00) begins.
    EXPECT_EQ(raw1.sectors, 750u);

    const DataTrack raw2 = FoundIn("FILE x.bin BINARY\nTRACK 01 MODE2/2352\nINDEX 01 00:00:00\n");
    EXPECT_EQ(raw2.layout.sectorBytes, 2352u);
    EXPECT_EQ(raw2.layout.userOffset, 24u);
    // No track follows, so the length stays open and the file's size has to set the end.
    EXPECT_EQ(raw2.sectors, std::nullopt);

    const DataTrack plain = FoundIn("FILE x.iso BINARY\nTRACK 01 MODE1/2048\nINDEX 01 00:00:00\n");
    EXPECT_EQ(plain.layout.sectorBytes, 2048u);
    EXPECT_EQ(plain.layout.userOffset, 0u);

    // A data track after an audio one (an "enhanced" CD), in a file of its own.
    const DataTrack late = FoundIn(
        "FILE a.bin BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n"
        "FILE d.bin BINARY\nTRACK 02 MODE1/2352\nINDEX 00 00:00:00\nINDEX 01 00:02:00\n");
    // The index is into the sheet's files, so 1 is the second one, d.bin.
    EXPECT_EQ(late.file, 1u);
    EXPECT_EQ(late.number, 2);
    // INDEX 01 at 00:02:00 is sector 150. The data starts there and not at INDEX 00, which would
    // give byte 0.
    EXPECT_EQ(late.firstByte, 150u * 2352);
}

// These sheets are all well formed, so ParseCueSheet accepts them and only FindDataTrack refuses.
// Its messages name the track instead of a line, because the parsed sheet keeps no line numbers.
TEST(CueSheet, RefusesDataTracksItCannotRead) {
    const struct {
        std::string text;
        std::string why;
    } cases[] = {
        {"FILE a.bin BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n", "the sheet names no data track"},
        {"FILE a.bin BINARY\nTRACK 01 MODE2/2336\nINDEX 01 00:00:00\n",
         "track 1 is MODE2/2336; Pelldrake reads MODE1/2048, MODE1/2352 and MODE2/2352 tracks"},
        {"FILE a.bin MOTOROLA\nTRACK 01 MODE1/2352\nINDEX 01 00:00:00\n",
         "track 1 is in a MOTOROLA file; Pelldrake reads BINARY"},
        {"FILE a.bin BINARY\nTRACK 01 MODE1/2352\nINDEX 00 00:00:00\n", "track 1 has no INDEX 01"},
    };
    for (const auto& c : cases) {
        std::string why;
        const auto sheet = ParseCueSheet(c.text, &why);
        ASSERT_TRUE(sheet) << why;
        EXPECT_FALSE(FindDataTrack(*sheet, &why)) << c.text;
        EXPECT_EQ(why, c.why);
    }
}

TEST(CueSheet, MapsUserBytesToTheirPlaceInTheFile) {
    const SectorLayout raw{2352, 16};
    EXPECT_EQ(TrackFileOffset(raw, 0, 0), 16u);
    // The last user byte of the first sector; the next one, at 2048, already lies past the error
    // codes and the second sector's header.
    EXPECT_EQ(TrackFileOffset(raw, 0, 2047), 16u + 2047);
    EXPECT_EQ(TrackFileOffset(raw, 0, 2048), 2352u + 16);
    EXPECT_EQ(TrackFileOffset(raw, 4704, 2049), 4704u + 2352 + 16 + 1);
    // With the default layout the user bytes fill the file without gaps, so an offset maps to
    // itself.
    EXPECT_EQ(TrackFileOffset(SectorLayout{}, 0, 5000), 5000u);

    // Whole sectors, a last sector cut inside its header, and one cut inside its user bytes.
    EXPECT_EQ(TrackUserBytes(raw, 0, 3 * 2352, std::nullopt), 3u * 2048);
    EXPECT_EQ(TrackUserBytes(raw, 0, 3 * 2352 + 10, std::nullopt), 3u * 2048);
    EXPECT_EQ(TrackUserBytes(raw, 0, 3 * 2352 + 116, std::nullopt), 3u * 2048 + 100);
    // 2351 - 16 leaves 2335 bytes, more than a sector's user bytes, so the cut sector counts as a
    // full 2048.
    EXPECT_EQ(TrackUserBytes(raw, 0, 3 * 2352 + 2351, std::nullopt), 4u * 2048);
    // A track that ends before its file does (audio after it), and one that starts past the end.
    EXPECT_EQ(TrackUserBytes(raw, 0, 10 * 2352, 4u), 4u * 2048);
    // Starting one sector in, the file has only 9 sectors left, and the 20 asked for do not raise
    // that.
    EXPECT_EQ(TrackUserBytes(raw, 2352, 10 * 2352, 20u), 9u * 2048);
    EXPECT_EQ(TrackUserBytes(raw, 20 * 2352, 10 * 2352, std::nullopt), 0u);
    // 5000 is two sectors of 2048 and a rest of 904, which counts in full as there is no header to
    // take off.
    EXPECT_EQ(TrackUserBytes(SectorLayout{}, 0, 5000, std::nullopt), 5000u);
}

}  // namespace
}  // namespace pelldrake
