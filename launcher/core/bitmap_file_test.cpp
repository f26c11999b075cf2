/*
 * Tests IsWellFormedBitmapFile on BMP files composed in memory. A Layout describes a file, With
 * changes some fields of the valid default, and Build turns the result into bytes without
 * correcting contradictions, so that a header can promise what the file does not hold. One test
 * runs a table of such layouts against the verdict expected for each; the other cuts or alters the
 * bytes of one valid file.
 */
#include "bitmap_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace pelldrake {
namespace {

// What goes into a fixture; every field defaults to a valid 2x2 24-bit picture.
struct Layout {
    // 12 makes Build write the short OS/2 header. Any other value, even 0, gets the 40-byte
    // fields, filled up with zeros to this size.
    std::uint32_t headerSize = 40;
    std::int32_t width = 2;
    // Negative for rows stored from the top down.
    std::int32_t height = 2;
    std::uint16_t planes = 1;
    std::uint16_t bits = 24;
    std::uint32_t compression = 0;
    // May stay 0 for uncompressed pixels, whose length follows from the sides and the depth; the
    // RLE cases need it.
    std::uint32_t imageSize = 0;
    // 0 stands for all the colours of a palette depth, 256 at 8 bits. It is separate from
    // paletteWritten so that the header can claim entries the file lacks.
    std::uint32_t colorsUsed = 0;
    std::uint32_t paletteWritten = 0;  // entries actually in the file
    bool masksWritten = false;         // the 12 mask bytes behind a 40-byte header
    std::int64_t pixelsWritten = -1;   // -1: exactly the padded rows
    std::int64_t pixelOffset = -1;     // -1: right behind the palette
    std::uint32_t colorSpace = 0;      // 124-byte header only
    std::uint32_t profileOffset = 0;
    std::uint32_t profileSize = 0;
};

// Appends the low bytes of value, lowest first, as BMP stores its numbers: 0xF800 in 4 bytes
// becomes 00 F8 00 00.
void Put(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// Composes the file in its order on disk: 14-byte file header, info header, masks, palette,
// pixels. The info header and extra are built first, as the file header states sizes that depend
// on them.
std::string Build(const Layout& s) {
    std::string info;
    Put(info, s.headerSize, 4);
    if (s.headerSize == 12) {
        // This header has 16-bit sides and no room for compression, image size or colour count, so
        // those Layout fields have no effect with it.
        Put(info, static_cast<std::uint16_t>(s.width), 2);
        Put(info, static_cast<std::uint16_t>(s.height), 2);
        Put(info, s.planes, 2);
        Put(info, s.bits, 2);
    } else {
        // The cast keeps the bits of a negative side: -2 is written as FE FF FF FF.
        Put(info, static_cast<std::uint32_t>(s.width), 4);
        Put(info, static_cast<std::uint32_t>(s.height), 4);
        Put(info, s.planes, 2);
        Put(info, s.bits, 2);
        Put(info, s.compression, 4);
        Put(info, s.imageSize, 4);
        Put(info, 2835, 4);
        Put(info, 2835, 4);
        Put(info, s.colorsUsed, 4);
        Put(info, 0, 4);
        // The fields so far take 40 bytes. A 108-byte header gets 68 zeros and size 41 gets one,
        // while size 0 still leaves 40 bytes behind the false size.
        while (info.size() < s.headerSize) {
            info += '\0';
        }
        if (s.headerSize == 124) {
            std::string field;
            Put(field, s.colorSpace, 4);
            Put(field, s.profileOffset, 4);
            Put(field, s.profileSize, 4);
            // The colour space sits at byte 56 of this header, the profile's offset and size at
            // 112 and 116. Overwriting the zeros there keeps the header at 124 bytes.
            info.replace(56, 4, field.substr(0, 4));
            info.replace(112, 8, field.substr(4));
        }
    }
    std::string extra;
    // Red, green and blue masks of 5, 6 and 5 bits. They stand between header and palette, so they
    // also move the default pixel offset by 12.
    if (s.masksWritten) {
        Put(extra, 0xF800, 4);
        Put(extra, 0x07E0, 4);
        Put(extra, 0x001F, 4);
    }
    // Palette entries take 3 bytes behind the OS/2 header and 4 behind the others.
    extra.append(s.paletteWritten * (s.headerSize == 12 ? 3 : 4), '\x40');

    // Widened before the sign is turned, as INT32_MIN has no positive counterpart in 32 bits.
    const std::int64_t rows = s.height < 0 ? -static_cast<std::int64_t>(s.height) : s.height;
    // Rows are padded to whole 4-byte units: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
    // units, 12 bytes.
    const std::int64_t rowBytes = (static_cast<std::int64_t>(s.width) * s.bits + 31) / 32 * 4;
    // The product is worked out only when no length is given. Cases with absurd sides must set
    // pixelsWritten, or it would overflow or ask for a huge string.
    const std::int64_t pixels = s.pixelsWritten >= 0 ? s.pixelsWritten : rowBytes * rows;
    // A given offset changes only the header's field; the pixels still follow the palette
    // directly.
    const std::uint64_t offset = s.pixelOffset >= 0 ? static_cast<std::uint64_t>(s.pixelOffset)
                                                    : 14 + info.size() + extra.size();

    std::string file = "BM";
    // Counts the bytes really written, whatever the other fields claim: 14 + 40 + 0 + 16 = 70 for
    // the default.
    Put(file, 14 + info.size() + extra.size() + pixels, 4);
    Put(file, 0, 4);
    Put(file, offset, 4);
    return file + info + extra + std::string(static_cast<std::size_t>(pixels), '\x7F');
}

template <typename Change>
Layout With(Change change) {
    // Starting from the valid default, a case names only the fields in which it differs.
    Layout layout;
    change(layout);
    return layout;
}

TEST(IsWellFormedBitmapFileTest, ChecksHeadersAgainstTheFile) {
    struct Case {
        const char* name;
        Layout layout;
        bool wellFormed;
    };
    // Many rejected cases sit just past an accepted one, such as 16385 beside 16384, with all
    // pixel rows present so that only the limit can decide. Others aim at arithmetic: 0x40000000
    // colours of 4 bytes make 2^32, which is 0 in 32 bits. A pixel offset of 56 in the 70-byte
    // default file leaves 14 bytes for rows that need 16.
    const Case cases[] = {
        {"24-bit", Layout{}, true},
        {"rows padded to four bytes", With([](Layout& s) { s.width = 3, s.height = 1; }), true},
        {"unpadded rows are short",
         With([](Layout& s) { s.width = 3, s.height = 1, s.pixelsWritten = 9; }), false},
        {"trailing bytes", With([](Layout& s) { s.pixelsWritten = 100; }), true},
        {"top-down", With([](Layout& s) { s.height = -2; }), true},
        {"8-bit, full palette", With([](Layout& s) { s.bits = 8, s.paletteWritten = 256; }), true},
        {"8-bit, short palette by count",
         With([](Layout& s) { s.bits = 8, s.colorsUsed = 2, s.paletteWritten = 2; }), true},
        {"8-bit, palette missing", With([](Layout& s) { s.bits = 8; }), false},
        {"8-bit, more colours than the depth holds",
         With([](Layout& s) { s.bits = 8, s.colorsUsed = 257, s.paletteWritten = 257; }), false},
        {"8-bit, huge colour count",
         With([](Layout& s) { s.bits = 8, s.colorsUsed = 0xFFFFFFFF, s.paletteWritten = 2; }),
         false},
        {"1-bit", With([](Layout& s) { s.bits = 1, s.paletteWritten = 2; }), true},
        {"4-bit", With([](Layout& s) { s.bits = 4, s.paletteWritten = 16; }), true},
        {"16-bit", With([](Layout& s) { s.bits = 16; }), true},
        {"32-bit", With([](Layout& s) { s.bits = 32; }), true},
        {"24-bit with an optional palette",
         With([](Layout& s) { s.colorsUsed = 4, s.paletteWritten = 4; }), true},
        {"24-bit, optional palette beyond the file",
         With([](Layout& s) { s.colorsUsed = 0x40000000; }), false},
        {"depth 0", With([](Layout& s) { s.bits = 0; }), false},
        {"depth 2", With([](Layout& s) { s.bits = 2, s.paletteWritten = 4; }), false},
        {"depth 48", With([](Layout& s) { s.bits = 48; }), false},
        {"two planes", With([](Layout& s) { s.planes = 2; }), false},
        {"zero width", With([](Layout& s) { s.width = 0; }), false},
        {"negative width", With([](Layout& s) { s.width = -2, s.pixelsWritten = 16; }), false},
        {"zero height", With([](Layout& s) { s.height = 0, s.pixelsWritten = 16; }), false},
        {"widest",
         With([](Layout& s) { s.bits = 1, s.paletteWritten = 2, s.width = 16384, s.height = 1; }),
         true},
        {"too wide",
         With([](Layout& s) { s.bits = 1, s.paletteWritten = 2, s.width = 16385, s.height = 1; }),
         false},
        {"highest",
         With([](Layout& s) { s.bits = 1, s.paletteWritten = 2, s.width = 1, s.height = 16384; }),
         true},
        {"too high",
         With([](Layout& s) { s.bits = 1, s.paletteWritten = 2, s.width = 1, s.height = 16385; }),
         false},
        {"too high, top-down",
         With([](Layout& s) { s.bits = 1, s.paletteWritten = 2, s.width = 1, s.height = -16385; }),
         false},
        {"absurd sides",
         With([](Layout& s) { s.width = 0x7FFFFFFF, s.height = 0x7FFFFFFF, s.pixelsWritten = 64; }),
         false},
        {"most negative height",
         With([](Layout& s) { s.height = INT32_MIN, s.pixelsWritten = 64; }), false},
        {"rows missing", With([](Layout& s) { s.height = 3, s.pixelsWritten = 16; }), false},
        {"RLE8", With([](Layout& s) {
             // The length of RLE data does not follow from the sides, so imageSize has to state
             // it; here it matches the 6 bytes written.
             s.bits = 8, s.compression = 1, s.paletteWritten = 256, s.imageSize = 6,
             s.pixelsWritten = 6;
         }),
         true},
        {"RLE8 without its length", With([](Layout& s) {
             // imageSize stays 0, which is not accepted for compressed pixels even though 6 bytes
             // are there.
             s.bits = 8, s.compression = 1, s.paletteWritten = 256, s.pixelsWritten = 6;
         }),
         false},
        {"RLE8 longer than the file", With([](Layout& s) {
             // Claims one byte more than the file holds.
             s.bits = 8, s.compression = 1, s.paletteWritten = 256, s.imageSize = 7,
             s.pixelsWritten = 6;
         }),
         false},
        {"RLE8 top-down", With([](Layout& s) {
             // Differs from the accepted RLE8 case only in the sign of the height.
             s.bits = 8, s.compression = 1, s.paletteWritten = 256, s.imageSize = 6,
             s.pixelsWritten = 6, s.height = -2;
         }),
         false},
        {"RLE8 at 4 bits", With([](Layout& s) {
             // The accepted RLE4 file but for its compression: 1 goes with 8 bits only, and 2 with
             // 4 bits only.
             s.bits = 4, s.compression = 1, s.paletteWritten = 16, s.imageSize = 6,
             s.pixelsWritten = 6;
         }),
         false},
        {"RLE4", With([](Layout& s) {
             s.bits = 4, s.compression = 2, s.paletteWritten = 16, s.imageSize = 6,
             s.pixelsWritten = 6;
         }),
         true},
        {"RLE4 at 8 bits", With([](Layout& s) {
             s.bits = 8, s.compression = 2, s.paletteWritten = 256, s.imageSize = 6,
             s.pixelsWritten = 6;
         }),
         false},
        {"bit fields, 16-bit",
         With([](Layout& s) { s.bits = 16, s.compression = 3, s.masksWritten = true; }), true},
        {"bit fields, 32-bit",
         With([](Layout& s) { s.bits = 32, s.compression = 3, s.masksWritten = true; }), true},
        {"bit fields, masks missing", With([](Layout& s) { s.bits = 16, s.compression = 3; }),
         false},
        {"bit fields, 24-bit", With([](Layout& s) { s.compression = 3, s.masksWritten = true; }),
         false},
        {"bit fields, masks in a V4 header",
         With([](Layout& s) { s.headerSize = 108, s.bits = 32, s.compression = 3; }), true},
        {"JPEG", With([](Layout& s) { s.compression = 4; }), false},
        {"PNG", With([](Layout& s) { s.compression = 5; }), false},
        {"alpha bit fields",
         With([](Layout& s) { s.bits = 32, s.compression = 6, s.masksWritten = true; }), false},
        {"52-byte header", With([](Layout& s) { s.headerSize = 52; }), true},
        {"56-byte header", With([](Layout& s) { s.headerSize = 56; }), true},
        {"V4 header", With([](Layout& s) { s.headerSize = 108; }), true},
        {"V5 header", With([](Layout& s) { s.headerSize = 124; }), true},
        {"V5, embedded profile inside", With([](Layout& s) {
             // The profile's offset counts from the start of the info header: 124 + 12 = 136,
             // within the 140 bytes of header and pixels.
             s.headerSize = 124, s.colorSpace = 0x4D424544, s.profileOffset = 124,
             s.profileSize = 12;
         }),
         true},
        {"V5, embedded profile beyond the file", With([](Layout& s) {
             // Offset and size add up to more than 32 bits can hold, so a sum in 32 bits would
             // wrap.
             s.headerSize = 124, s.colorSpace = 0x4D424544, s.profileOffset = 0xFFFFFFF0,
             s.profileSize = 0xFFFFFFF0;
         }),
         false},
        {"V5, stale profile fields without a profile", With([](Layout& s) {
             // colorSpace stays 0, so no profile is declared and its fields must be ignored,
             // however wrong.
             s.headerSize = 124, s.profileOffset = 0xFFFFFFF0, s.profileSize = 1;
         }),
         true},
        {"OS/2 header, 24-bit", With([](Layout& s) { s.headerSize = 12; }), true},
        {"OS/2 header, 8-bit",
         With([](Layout& s) { s.headerSize = 12, s.bits = 8, s.paletteWritten = 256; }), true},
        {"OS/2 header, 32-bit", With([](Layout& s) { s.headerSize = 12, s.bits = 32; }), false},
        {"OS/2 header, zero width", With([](Layout& s) { s.headerSize = 12, s.width = 0; }), false},
        {"OS/2 v2 header", With([](Layout& s) { s.headerSize = 64; }), false},
        {"header size 0", With([](Layout& s) { s.headerSize = 0; }), false},
        {"header size 41", With([](Layout& s) { s.headerSize = 41; }), false},
        {"pixel offset past the file", With([](Layout& s) { s.pixelOffset = 0xFFFFFFFF; }), false},
        {"pixel offset inside the header", With([](Layout& s) { s.pixelOffset = 30; }), false},
        {"pixel offset inside the palette",
         With([](Layout& s) { s.bits = 8, s.paletteWritten = 256, s.pixelOffset = 100; }), false},
        {"pixel offset leaves rows short", With([](Layout& s) { s.pixelOffset = 56; }), false},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, as all cases share one expectation.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsWellFormedBitmapFile(Build(c.layout)), c.wellFormed);
    }
}

TEST(IsWellFormedBitmapFileTest, RejectsDamagedFiles) {
    const std::string valid = Build(Layout{});
    // Without this, every damaged copy could be refused for a fault of the undamaged file and the
    // test would still pass.
    ASSERT_TRUE(IsWellFormedBitmapFile(valid));
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The cuts of the 70-byte file end behind the file header (14), within the info header (30)
    // and one byte before the end (69), which leaves the last row short. The signature must match
    // in order and case.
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
    // A null pointer with length 0 must be refused by its length, before any byte is read.
    EXPECT_FALSE(IsWellFormedBitmapFile(nullptr, 0));
}

}  // namespace
}  // namespace pelldrake
