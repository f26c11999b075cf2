/*
 * Feeds IsWellFormedBitmapFile and ReadBitmapHeader with small BMP files built in memory: a
 * BitmapLayout describes the headers and the data that follow, and BitmapFile turns it into bytes.
 * What a header claims and how much is written can be set separately, so a row can make the two
 * disagree. The default layout is a valid 2 by 2 picture of 24 bits with a 40-byte header, and
 * With changes just the fields a row is about.
 */
#include "core/picture/bitmap_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "bitmap_fixture.h"

namespace pelldrake {
namespace {

// Takes the change as a callable, so that a table row can hold a modified layout in one
// expression. Fields left alone keep their valid defaults, which ties a refusal to the fields the
// row names.
template <typename Change>
BitmapLayout With(Change change) {
    BitmapLayout layout;
    change(layout);
    return layout;
}

TEST(IsWellFormedBitmapFileTest, ChecksHeadersAgainstTheFile) {
    struct Case {
        const char* name;
        BitmapLayout layout;
        bool wellFormed;
    };
    // Rows are padded to four bytes: three 24-bit pixels take (72 + 31) / 32 * 4 = 12 bytes, so 9
    // are too few. A colour count matters even where the palette is optional: 0x40000000 entries
    // of four bytes make 2^32 bytes, which a 32-bit sum would wrap to nothing. Bit fields with a
    // 40-byte header need 12 further bytes for the masks, with a 108-byte header none.
    const Case cases[] = {
        {"24-bit", BitmapLayout{}, true},
        {"rows padded to four bytes", With([](BitmapLayout& s) { s.width = 3, s.height = 1; }),
         true},
        {"unpadded rows are short",
         With([](BitmapLayout& s) { s.width = 3, s.height = 1, s.pixelsWritten = 9; }), false},
        {"trailing bytes", With([](BitmapLayout& s) { s.pixelsWritten = 100; }), true},
        {"top-down", With([](BitmapLayout& s) { s.height = -2; }), true},
        {"8-bit, full palette", With([](BitmapLayout& s) { s.bits = 8, s.paletteWritten = 256; }),
         true},
        {"8-bit, short palette by count",
         With([](BitmapLayout& s) { s.bits = 8, s.colorsUsed = 2, s.paletteWritten = 2; }), true},
        {"8-bit, palette missing", With([](BitmapLayout& s) { s.bits = 8; }), false},
        {"8-bit, more colours than the depth holds",
         With([](BitmapLayout& s) { s.bits = 8, s.colorsUsed = 257, s.paletteWritten = 257; }),
         false},
        {"8-bit, huge colour count",
         With([](BitmapLayout& s) { s.bits = 8, s.colorsUsed = 0xFFFFFFFF, s.paletteWritten = 2; }),
         false},
        {"1-bit", With([](BitmapLayout& s) { s.bits = 1, s.paletteWritten = 2; }), true},
        {"4-bit", With([](BitmapLayout& s) { s.bits = 4, s.paletteWritten = 16; }), true},
        {"16-bit", With([](BitmapLayout& s) { s.bits = 16; }), true},
        {"32-bit", With([](BitmapLayout& s) { s.bits = 32; }), true},
        {"24-bit with an optional palette",
         With([](BitmapLayout& s) { s.colorsUsed = 4, s.paletteWritten = 4; }), true},
        {"24-bit, optional palette beyond the file",
         With([](BitmapLayout& s) { s.colorsUsed = 0x40000000; }), false},
        {"depth 0", With([](BitmapLayout& s) { s.bits = 0; }), false},
        {"depth 2", With([](BitmapLayout& s) { s.bits = 2, s.paletteWritten = 4; }), false},
        {"depth 48", With([](BitmapLayout& s) { s.bits = 48; }), false},
        {"two planes", With([](BitmapLayout& s) { s.planes = 2; }), false},
        {"zero width", With([](BitmapLayout& s) { s.width = 0; }), false},
        {"negative width", With([](BitmapLayout& s) { s.width = -2, s.pixelsWritten = 16; }),
         false},
        {"zero height", With([](BitmapLayout& s) { s.height = 0, s.pixelsWritten = 16; }), false},
        {"widest", With([](BitmapLayout& s) {
             // One bit per pixel keeps the file small at the limit: 16384 pixels are a row of 2048
             // bytes.
             s.bits = 1, s.paletteWritten = 2, s.width = 16384, s.height = 1;
         }),
         true},
        {"too wide", With([](BitmapLayout& s) {
             // One pixel past kMaxSide, refused before any row size is computed.
             s.bits = 1, s.paletteWritten = 2, s.width = 16385, s.height = 1;
         }),
         false},
        {"highest", With([](BitmapLayout& s) {
             // A row of one pixel still takes four bytes, so this picture has 65536 bytes of pixel
             // data.
             s.bits = 1, s.paletteWritten = 2, s.width = 1, s.height = 16384;
         }),
         true},
        {"too high", With([](BitmapLayout& s) {
             s.bits = 1, s.paletteWritten = 2, s.width = 1, s.height = 16385;
         }),
         false},
        {"too high, top-down", With([](BitmapLayout& s) {
             // The limit holds for the number of rows, not the signed field, which would pass as a
             // small number. The height is widened to 64 bits before it is negated, so INT32_MIN
             // further down becomes 2147483648 rows and is refused too.
             s.bits = 1, s.paletteWritten = 2, s.width = 1, s.height = -16385;
         }),
         false},
        {"absurd sides", With([](BitmapLayout& s) {
             // The side limit decides here, before the 64 bytes of pixel data are compared with
             // anything.
             s.width = 0x7FFFFFFF, s.height = 0x7FFFFFFF, s.pixelsWritten = 64;
         }),
         false},
        {"most negative height",
         With([](BitmapLayout& s) { s.height = INT32_MIN, s.pixelsWritten = 64; }), false},
        {"rows missing", With([](BitmapLayout& s) { s.height = 3, s.pixelsWritten = 16; }), false},
        {"RLE8", With([](BitmapLayout& s) {
             // For run-length data imageSize replaces the row arithmetic: 6 bytes are enough,
             // although the same picture uncompressed would need two rows of 4.
             s.bits = 8, s.compression = 1, s.paletteWritten = 256, s.imageSize = 6,
             s.pixelsWritten = 6;
         }),
         true},
        {"RLE8 without its length", With([](BitmapLayout& s) {
             // The accepted RLE8 file without imageSize. Uncompressed files may leave that field
             // zero, since their size follows from the sides and the depth.
             s.bits = 8, s.compression = 1, s.paletteWritten = 256, s.pixelsWritten = 6;
         }),
         false},
        {"RLE8 longer than the file", With([](BitmapLayout& s) {
             // The header claims one byte more than is written.
             s.bits = 8, s.compression = 1, s.paletteWritten = 256, s.imageSize = 7,
             s.pixelsWritten = 6;
         }),
         false},
        {"RLE8 top-down", With([](BitmapLayout& s) {
             // Differs from the accepted RLE8 row just in the sign of the height.
             s.bits = 8, s.compression = 1, s.paletteWritten = 256, s.imageSize = 6,
             s.pixelsWritten = 6, s.height = -2;
         }),
         false},
        {"RLE8 at 4 bits", With([](BitmapLayout& s) {
             // Each run-length compression is tied to one depth, 1 to 8 bits and 2 to 4 bits.
             // Palette and stream fit the depth here, so the pairing is what gets refused.
             s.bits = 4, s.compression = 1, s.paletteWritten = 16, s.imageSize = 6,
             s.pixelsWritten = 6;
         }),
         false},
        {"RLE4", With([](BitmapLayout& s) {
             s.bits = 4, s.compression = 2, s.paletteWritten = 16, s.imageSize = 6,
             s.pixelsWritten = 6;
         }),
         true},
        {"RLE4 at 8 bits", With([](BitmapLayout& s) {
             // The reverse mismatch: compression 2 with a depth of 8.
             s.bits = 8, s.compression = 2, s.paletteWritten = 256, s.imageSize = 6,
             s.pixelsWritten = 6;
         }),
         false},
        {"bit fields, 16-bit",
         With([](BitmapLayout& s) { s.bits = 16, s.compression = 3, s.masksWritten = true; }),
         true},
        {"bit fields, 32-bit",
         With([](BitmapLayout& s) { s.bits = 32, s.compression = 3, s.masksWritten = true; }),
         true},
        {"bit fields, masks missing", With([](BitmapLayout& s) { s.bits = 16, s.compression = 3; }),
         false},
        {"bit fields, 24-bit",
         With([](BitmapLayout& s) { s.compression = 3, s.masksWritten = true; }), false},
        {"bit fields, masks in a V4 header",
         With([](BitmapLayout& s) { s.headerSize = 108, s.bits = 32, s.compression = 3; }), true},
        {"JPEG", With([](BitmapLayout& s) { s.compression = 4; }), false},
        {"PNG", With([](BitmapLayout& s) { s.compression = 5; }), false},
        {"alpha bit fields",
         With([](BitmapLayout& s) { s.bits = 32, s.compression = 6, s.masksWritten = true; }),
         false},
        {"52-byte header", With([](BitmapLayout& s) { s.headerSize = 52; }), true},
        {"56-byte header", With([](BitmapLayout& s) { s.headerSize = 56; }), true},
        {"V4 header", With([](BitmapLayout& s) { s.headerSize = 108; }), true},
        {"V5 header", With([](BitmapLayout& s) { s.headerSize = 124; }), true},
        {"V5, embedded profile inside", With([](BitmapLayout& s) {
             // This colorSpace value makes the check look at the profile fields. The offset counts
             // from the info header, so the profile ends at 14 + 124 + 12 = 150, within the file's
             // 14 + 124 + 16 = 154 bytes. Just the bounds are checked, so it may overlap the
             // pixels.
             s.headerSize = 124, s.colorSpace = 0x4D424544, s.profileOffset = 124,
             s.profileSize = 12;
         }),
         true},
        {"V5, embedded profile beyond the file", With([](BitmapLayout& s) {
             // Both fields are near the top of their 32-bit range; added in 64 bits they reach
             // about 8.6 billion, far past the end of the file.
             s.headerSize = 124, s.colorSpace = 0x4D424544, s.profileOffset = 0xFFFFFFF0,
             s.profileSize = 0xFFFFFFF0;
         }),
         false},
        {"V5, stale profile fields without a profile", With([](BitmapLayout& s) {
             // colorSpace keeps its default, so the profile fields are not looked at, however far
             // out they point.
             s.headerSize = 124, s.profileOffset = 0xFFFFFFF0, s.profileSize = 1;
         }),
         true},
        {"OS/2 header, 24-bit", With([](BitmapLayout& s) { s.headerSize = 12; }), true},
        {"OS/2 header, 8-bit",
         With([](BitmapLayout& s) { s.headerSize = 12, s.bits = 8, s.paletteWritten = 256; }),
         true},
        {"OS/2 header, 32-bit", With([](BitmapLayout& s) { s.headerSize = 12, s.bits = 32; }),
         false},
        {"OS/2 header, zero width", With([](BitmapLayout& s) { s.headerSize = 12, s.width = 0; }),
         false},
        {"OS/2 v2 header", With([](BitmapLayout& s) { s.headerSize = 64; }), false},
        {"header size 0", With([](BitmapLayout& s) { s.headerSize = 0; }), false},
        {"header size 41", With([](BitmapLayout& s) { s.headerSize = 41; }), false},
        {"pixel offset past the file", With([](BitmapLayout& s) { s.pixelOffset = 0xFFFFFFFF; }),
         false},
        {"pixel offset inside the header", With([](BitmapLayout& s) { s.pixelOffset = 30; }),
         false},
        {"pixel offset inside the palette",
         With([](BitmapLayout& s) { s.bits = 8, s.paletteWritten = 256, s.pixelOffset = 100; }),
         false},
        {"pixel offset leaves rows short", With([](BitmapLayout& s) { s.pixelOffset = 56; }),
         false},
    };
    // In the pixel offset rows, 100 falls inside a 256-colour palette that ends at 14 + 40 + 1024
    // = 1078, and 56 leaves 14 of the 16 bytes the default picture needs.
    for (const Case& c : cases) {
        // The comparison itself prints just true or false, so the trace is what names the failing
        // row.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsWellFormedBitmapFile(BitmapFile(c.layout)), c.wellFormed);
    }
}

TEST(IsWellFormedBitmapFileTest, RejectsDamagedFiles) {
    const std::string valid = BitmapFile(BitmapLayout{});
    // If the undamaged file were refused, the rows below would pass without testing their damage.
    ASSERT_TRUE(IsWellFormedBitmapFile(valid));
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The cuts stop at different checks. 14 bytes are fewer than the 18 needed to read the info
    // header's size; 30 bytes give that size, but 14 + 40 exceeds them; without its last byte the
    // file is one short of its pixel data. The text row starts with a correct 'B' and fails on the
    // second byte.
    const Case cases[] = {
        {"empty", ""},
        {"signature only", "BM"},
        {"file header only", valid.substr(0, 14)},
        {"info header cut", valid.substr(0, 30)},
        {"last byte missing", valid.substr(0, valid.size() - 1)},
        {"wrong signature", "MB" + valid.substr(2)},
        {"lower-case signature", "bm" + valid.substr(2)},
        {"text", std::string(64, 'B')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(IsWellFormedBitmapFile(c.bytes));
    }
    // A null pointer needs the two-argument form, as a std::string's data() is not null even when
    // it is empty.
    EXPECT_FALSE(IsWellFormedBitmapFile(nullptr, 0));
}

TEST(ReadBitmapHeaderTest, GivesTheSizeOfWellFormedPicturesOnly) {
    struct Case {
        BitmapLayout layout;
        bool wellFormed;
        std::uint32_t headerSize;
        int width;
        int height;
    };
    // A height of -3 is reported as 3 rows. The 12-byte header is in the table because its sides
    // are 16-bit fields at other offsets. In the last row 3 bytes stand where 16 are needed, and
    // its zeros are placeholders that are not compared.
    const Case cases[] = {
        {With([](BitmapLayout& l) { l.width = 401, l.height = 473; }), true, 40, 401, 473},
        {With([](BitmapLayout& l) { l.width = 5, l.height = -3; }), true, 40, 5, 3},
        {With([](BitmapLayout& l) { l.headerSize = 12, l.width = 7; }), true, 12, 7, 2},
        {With([](BitmapLayout& l) { l.headerSize = 56; }), true, 56, 2, 2},
        {With([](BitmapLayout& l) { l.pixelsWritten = 3; }), false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const std::optional<BitmapHeader> header = ReadBitmapHeader(BitmapFile(c.layout));
        // Stops the test on a mismatch; the guard below then skips the rows where no header is
        // expected.
        ASSERT_EQ(header.has_value(), c.wellFormed) << c.layout.headerSize;
        if (header) {
            EXPECT_EQ(header->headerSize, c.headerSize);
            EXPECT_EQ(header->width, c.width);
            EXPECT_EQ(header->height, c.height);
        }
    }
}

}  // namespace
}  // namespace pelldrake
