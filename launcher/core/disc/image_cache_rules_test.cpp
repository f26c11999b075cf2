/*
 * Feeds fixed inputs to the naming and clean-up rules of the image cache and compares the results
 * with expected text, without touching a disk. The name tests build image, copy and temporary
 * names and hand them to the matching recognisers, so that maker and recogniser must agree. The
 * removal test builds folder entries through Image, whose names come from ImageCacheFolderName
 * itself, and compares the removal lists after sorting, because their order is not part of the
 * rule.
 */
#include "core/disc/image_cache_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelldrake {
namespace {

// Bytes are replaced, not characters: the two UTF-8 bytes of an a-umlaut become two '_'. An empty
// image name turns into "image", and 300 letters are cut to 100 before size and time are appended,
// so the part that tells images apart survives the cut. Seconds of -5 come out as 0 and 1999999999
// nanoseconds as 999999999, which keeps the fraction at nine digits.
TEST(ImageCacheRules, AnImageFolderIsNamedByTheImagesNameSizeAndTimeOfChange) {
    const struct {
        std::string image;
        std::uint64_t size;
        std::int64_t seconds;
        std::uint32_t nanoseconds;
        std::string folder;
    } cases[] = {
        {"Sammlung.iso", 737280000, 1766040000, 123456789,
         "Sammlung.iso-737280000-1766040000.123456789"},
        {"game.cue", 0, 0, 0, "game.cue-0-0.000000000"},
        // Whatever the image is called, the folder is one safe path component, never hidden.
        {"Sternenf\xC3\xA4nger (Disc 1).cue", 5, 7, 9, "Sternenf__nger__Disc_1_.cue-5-7.000000009"},
        {".hidden.iso", 1, 2, 3, "_hidden.iso-1-2.000000003"},
        {"..", 1, 2, 3, "_.-1-2.000000003"},
        {"a/b\\c$'\"`;*?\n.iso", 1, 2, 3, "a_b_c________.iso-1-2.000000003"},
        {"", 1, 2, 3, "image-1-2.000000003"},
        {"x.iso", 18446744073709551615ull, -5, 1999999999,
         "x.iso-18446744073709551615-0.999999999"},
        {std::string(300, 'n'), 1, 2, 3, std::string(100, 'n') + "-1-2.000000003"},
    };
    for (const auto& c : cases) {
        const std::string folder = ImageCacheFolderName(c.image, c.size, c.seconds, c.nanoseconds);
        EXPECT_EQ(folder, c.folder) << c.image;
        // Every name made must also be recognised, or the clean-up would pass over that folder and
        // leave it in the cache.
        EXPECT_TRUE(IsImageCacheFolderName(folder)) << folder;
    }
}

// A second start finds the same folder; any change of the image gives another.
TEST(ImageCacheRules, AChangedImageGetsAnotherFolder) {
    const std::string first = ImageCacheFolderName("set.iso", 2048, 100, 5);
    EXPECT_EQ(ImageCacheFolderName("set.iso", 2048, 100, 5), first);
    // Each candidate differs from the first in one input only: size, seconds, nanoseconds, or the
    // case of one letter in the name.
    for (const std::string& other : {ImageCacheFolderName("set.iso", 4096, 100, 5),
                                     ImageCacheFolderName("set.iso", 2048, 101, 5),
                                     ImageCacheFolderName("set.iso", 2048, 100, 6),
                                     ImageCacheFolderName("Set.iso", 2048, 100, 5)}) {
        EXPECT_NE(other, first);
    }
}

TEST(ImageCacheRules, OnlyTheImageFoldersNamesAreOurs) {
    // A name needs a non-empty image part, a size, seconds and exactly nine digits after the dot.
    // So "x--2.123456789" fails for its missing size, and fractions of eight or ten digits fail as
    // well.
    for (const char* name :
         {"", ".", "..", "lock", "Sammlung.iso", "Sammlung.iso-1-2", "Sammlung.iso-1-2.12345678",
          "Sammlung.iso-1-2.1234567890", "-1-2.123456789", "x-1-.123456789", "x--2.123456789",
          ".x-1-2.123456789", "x y-1-2.123456789", "x-1-2.12345678a",
          ".Sammlung.iso-1-2.123456789.part-1", "dosbox.conf", "cue-12"}) {
        EXPECT_FALSE(IsImageCacheFolderName(name)) << name;
    }
    // Hyphens and digits may occur in the image part too: "a-b-1-2.123456789" is image "a-b" with
    // size 1 and seconds 2, so the numbers have to be told from the end of the name.
    for (const char* name : {"x-1-2.123456789", "a-b-1-2.123456789", "1-1-2.000000000"}) {
        EXPECT_TRUE(IsImageCacheFolderName(name)) << name;
    }
}

// The two Manuals paths differ only in '/' against '_', and both show the same readable start.
// Only the 16 characters after it can keep their folders apart.
TEST(ImageCacheRules, EachPathInTheImageHasACopyFolderOfItsOwn) {
    const struct {
        std::string path;
        std::string start;
    } cases[] = {
        {"", "disc-"},
        {"KROETE", "KROETE-"},
        {"Sternenf\xC3\xA4nger", "Sternenf__nger-"},
        {"Manuals/Handbuch f\xC3\xBCr Gro\xC3\x9F und Klein.html",
         "Manuals_Handbuch_f__r_Gro___und_Klein.html-"},
        {"Manuals_Handbuch f\xC3\xBCr Gro\xC3\x9F und Klein.html",
         "Manuals_Handbuch_f__r_Gro___und_Klein.html-"},
        {"..", "_.-"},
        {".config", "_config-"},
    };
    std::vector<std::string> names;
    for (const auto& c : cases) {
        const std::string name = ImageCopyFolderName(c.path);
        EXPECT_EQ(name.rfind(c.start, 0), 0u) << name;
        EXPECT_EQ(name.size(), c.start.size() + 16) << name;
        EXPECT_EQ(name.find('/'), std::string::npos) << name;
        EXPECT_FALSE(IsImageCopyTemporaryName(name)) << name;
        // The same path must give the same name on a later call, or a finished copy would not be
        // found again.
        EXPECT_EQ(ImageCopyFolderName(c.path), name);
        names.push_back(name);
    }
    // Sorting puts equal names side by side, which is the only place adjacent_find looks for them.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

TEST(ImageCacheRules, ACopyBeingMadeHasAHiddenNameOfItsOwn) {
    const std::string copy = ImageCopyFolderName("KROETE");
    const std::string temporary = ImageCopyTemporaryName(copy, "4711-1");
    EXPECT_EQ(temporary, "." + copy + ".part-4711-1");
    EXPECT_TRUE(IsImageCopyTemporaryName(temporary));
    EXPECT_NE(ImageCopyTemporaryName(copy, "4711-2"), temporary);
    // Both marks are needed: "x.part-1" lacks the leading dot and ".hidden" lacks the ".part-"
    // piece.
    for (const char* name : {"", "KROETE-0123456789abcdef", "x.part-1", ".hidden"}) {
        EXPECT_FALSE(IsImageCopyTemporaryName(name)) << name;
    }
}

// Size and time of change are fixed, so the folder name depends on the image name alone; used and
// nano are the folder's own time, which decides the order of removal.
CacheFolderEntry Image(const std::string& image, std::int64_t used, std::uint32_t nano = 0) {
    return {ImageCacheFolderName(image, 1, 1, 0), true, used, nano};
}

std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ImageCacheRules, OnlyTheThreeMostRecentlyUsedImagesKeepTheirCopies) {
    const std::string a = ImageCacheFolderName("a.iso", 1, 1, 0);
    const std::string b = ImageCacheFolderName("b.iso", 1, 1, 0);
    const std::string c = ImageCacheFolderName("c.iso", 1, 1, 0);
    const std::string d = ImageCacheFolderName("d.iso", 1, 1, 0);
    const std::string e = ImageCacheFolderName("e.iso", 1, 1, 0);
    // Newest first: a, b, c, then d, which is one nanosecond newer than e.
    const std::vector<CacheFolderEntry> five = {Image("a.iso", 50), Image("b.iso", 40),
                                                Image("c.iso", 30), Image("d.iso", 20, 1),
                                                Image("e.iso", 20)};
    // The image in use takes one of the three places even if it has no entry yet: with f in use,
    // only a and b stay beside it, and c, d and e go. At equal times the name decides, and d stays
    // while e goes. A plain file with a well-formed image folder name is not removed.
    const struct {
        const char* what;
        std::vector<CacheFolderEntry> entries;
        std::string inUse;
        std::vector<std::string> removed;
    } cases[] = {
        {"the one in use is the newest", five, a, {d, e}},
        // Used long ago by the time order, yet it is in use: it stays, and so do the two newest.
        {"the one in use is the oldest", five, e, {c, d}},
        {"the one in use is not made yet", five, ImageCacheFolderName("f.iso", 1, 1, 0), {c, d, e}},
        {"nanoseconds tell apart",
         {Image("b.iso", 40), Image("d.iso", 20), Image("e.iso", 20, 1)},
         a,
         {d}},
        {"the same moment: by name",
         {Image("b.iso", 40), Image("e.iso", 20), Image("d.iso", 20)},
         a,
         {e}},
        {"three or fewer", {Image("b.iso", 1), Image("c.iso", 2)}, a, {}},
        {"nothing at all", {}, a, {}},
        // Never anything that is not an image folder of ours, however old.
        {"not ours",
         {Image("b.iso", 40),
          Image("c.iso", 30),
          {"dosbox.conf", false, 1, 0},
          {"other", true, 1, 0},
          {".x-1-2.000000000.part-1", true, 1, 0},
          {ImageCacheFolderName("old.iso", 1, 1, 0), false, 1, 0},
          Image("d.iso", 20)},
         a,
         {d}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sorted(ImageFoldersToRemove(c.entries, c.inUse)), Sorted(c.removed)) << c.what;
    }
    // With one place the image in use fills it. With none it still stays, so both calls give the
    // same list.
    EXPECT_EQ(Sorted(ImageFoldersToRemove(five, a, 1)), Sorted({b, c, d, e}));
    EXPECT_EQ(Sorted(ImageFoldersToRemove(five, a, 0)), Sorted({b, c, d, e}));
}

}  // namespace
}  // namespace pelldrake
