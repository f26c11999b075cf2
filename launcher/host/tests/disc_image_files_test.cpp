/*
 * Masters a small fixture tree into real ISO images, opens them through OpenDiscImage and compares
 * names, kinds, bytes and error sentences with what went in. The fixture object writes its files
 * anew for each test; a test may add to them, then calls Master and reads the image back through
 * Open, or calls OpenDiscImage itself where a refusal is expected. Raw, cut and overwritten images
 * are derived from the bytes of a good one, so a failure points to the change made. The later
 * tests swap the file for bytes in memory and collect what a whole-folder pass delivers in a
 * recording sink.
 */
#include "host/disc_image_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "core/files/host_path.h"
#include "testing/disc_images.h"
#include "testing/scratch_folder.h"

namespace pelldrake {
namespace {

namespace fs = std::filesystem;

// The non-ASCII letter takes two bytes here, but the plain ISO 9660 tree shows it as a single
// underscore, STERNENF_NGER. The tests need such a name to tell the two trees apart.
const std::string kLongFolder = "Sternenf\xC3\xA4nger";  // UTF-8, as Linux names it
const std::string kIndex = "<html>Sternenf\xC3\xA4nger</html>\n";
const std::string kComProgram = "\xB4\x4C\xCD\x21";  // mov ah,4Ch; int 21h
// The same word as in the folder's name, but in Windows-1252, where the letter is the single byte
// E4. Reading must hand these bytes back unconverted, with their CR LF line ends.
const std::string kIni = "[Launcher]\r\nName=Sternenf\xE4nger\r\n";

// The parent folders are made first because an ofstream creates none, so callers can name nested
// paths freely. An existing file is overwritten. A failed write is not reported here; it shows up
// in the checks that read the bytes back.
void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened gives an empty string rather than an error, so a failed mastering
// reaches the callers as an empty image.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Lets a test compare a listing without depending on the order in which List gives it. The
// comparison is by byte, so capitals come before small letters, and expected lists must be written
// in that order.
std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// Each file of folder with its size and time of change, to see that nothing was written.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> Snapshot(
    const fs::path& folder) {
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Folders are entered with size 0, since file_size is meant for regular files. Their time
        // of change still matters: it moves when an entry is added or removed in them. The folder
        // passed in is not an entry itself, just what lies below it.
        files[entry.path().string()] = {entry.is_regular_file() ? entry.file_size() : 0,
                                        entry.last_write_time()};
    }
    return files;
}

// A compilation's files as a publisher lays them out, mastered by xorriso as they master discs.
class DiscImageTest : public ::testing::Test {
protected:
    // The program is made executable on purpose: without that bit on the source file, the later
    // check that the image reports it as not executable would prove nothing.
    DiscImageTest() : scratch("disc-image") {
        WriteFile(Fixture() / kLongFolder / "index.html", kIndex);
        WriteFile(Fixture() / "KROETE" / "KROETE.COM", kComProgram);
        fs::permissions(Fixture() / "KROETE" / "KROETE.COM", fs::perms::owner_all);
        WriteFile(Fixture() / "Pelldrake.ini", kIni);
    }

    // A folder of its own below the scratch root. Images are written beside it, so mastering a
    // second image does not pack the first one into it.
    fs::path Fixture() const { return scratch.Root() / "fixture"; }

    // The fixture mastered into image, with or without Joliet; Rock Ridge as xorriso writes it
    // by default, which the reader must pass over.
    fs::path Master(const std::string& image, bool joliet) const {
        // The image name may hold a folder, as in "Set/Sammlung.iso". A failure is recorded with
        // EXPECT, because ASSERT cannot be used in a function that returns a value; the path is
        // returned either way and the test goes on with it.
        const fs::path path = scratch.Root() / image;
        EXPECT_TRUE(test_support::MasterDiscImage(XORRISO, Fixture(), path, joliet, "PELL_TEST"))
            << path;
        return path;
    }

    // Reports the reason when opening fails, yet still returns the null pointer, so callers must
    // ASSERT the result before using it. Tests that expect a refusal call OpenDiscImage directly,
    // since this helper would count the refusal as a failure.
    std::unique_ptr<DiscImageFiles> Open(const fs::path& path, ImageTree tree) const {
        std::string why;
        auto image = OpenDiscImage(path.string(), tree, &why);
        EXPECT_TRUE(image) << why;
        return image;
    }

    test_support::ScratchFolder scratch;
};

TEST_F(DiscImageTest, EachTreeShowsItsOwnNames) {
    const fs::path joliet = Master("joliet.iso", true);
    const fs::path plain = Master("plain.iso", false);
    const std::vector<std::string> longNames{"KROETE", "Pelldrake.ini", kLongFolder};
    const std::vector<std::string> shortNames{"KROETE", "PELLDRAKE.INI", "STERNENF_NGER"};
    // The four rows cross both images with both trees. hasJoliet describes the image and not the
    // tree asked for: the second row reads the plain tree and still expects true. The third asks
    // for Joliet where there is none, which must fall back to the short names instead of failing.
    const struct {
        fs::path image;
        ImageTree tree;
        bool hasJoliet;
        std::vector<std::string> names;
        std::string index;
    } cases[] = {
        {joliet, ImageTree::Joliet, true, longNames, kLongFolder + "/index.html"},
        {joliet, ImageTree::Iso9660, true, shortNames, "STERNENF_NGER/INDEX.HTML"},
        // Without Joliet, Windows reads the plain tree too, and never Rock Ridge's long names.
        {plain, ImageTree::Joliet, false, shortNames, "STERNENF_NGER/INDEX.HTML"},
        {plain, ImageTree::Iso9660, false, shortNames, "STERNENF_NGER/INDEX.HTML"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image.filename().string() + (c.tree == ImageTree::Joliet ? " joliet" : ""));
        const auto image = Open(c.image, c.tree);
        ASSERT_TRUE(image);
        const std::string root = c.image.string();
        EXPECT_EQ(image->Root(), root);
        EXPECT_EQ(image->HasJoliet(), c.hasJoliet);
        EXPECT_EQ(image->VolumeLabel(), "PELL_TEST");
        EXPECT_EQ(image->DataPath(), root);
        EXPECT_TRUE(image->Tracks().empty());

        EXPECT_EQ(Sorted(image->List(root)), c.names);
        EXPECT_EQ(Sorted(image->List("")), c.names);
        EXPECT_EQ(image->List(root + "/KROETE"), std::vector<std::string>{"KROETE.COM"});
        EXPECT_EQ(image->Kind(root), EntryKind::Folder);
        EXPECT_EQ(image->Kind(root + "/KROETE"), EntryKind::Folder);
        EXPECT_EQ(image->Kind(root + "/KROETE/KROETE.COM"), EntryKind::File);
        // Relative paths start at the disc's root, and dot segments are resolved on the way: this
        // one enters KROETE, leaves it and enters it again. The next checks fix the limits: case
        // must match exactly, a file has nothing below it, and a path such as "joliet.isox/KROETE"
        // is not below "joliet.iso" although it starts with the same characters.
        EXPECT_EQ(image->Kind("KROETE/./../KROETE/KROETE.COM"), EntryKind::File);
        EXPECT_EQ(image->Kind(root + "/kroete/kroete.com"), EntryKind::Missing);
        EXPECT_EQ(image->Kind(root + "/KROETE/KROETE.COM/x"), EntryKind::Missing);
        EXPECT_EQ(image->Kind(root + "x/KROETE"), EntryKind::Missing);

        EXPECT_EQ(image->Read(root + "/" + c.index, 1 << 20), kIndex);
        // The second argument caps the bytes returned. A file longer than the cap gives its
        // beginning, here the six bytes "<html>", and is not treated as unreadable.
        EXPECT_EQ(image->Read(c.index, 6), kIndex.substr(0, 6));
        EXPECT_EQ(image->Read(root + "/KROETE/KROETE.COM", 1 << 20), kComProgram);
        EXPECT_EQ(image->Read(root + "/KROETE", 1 << 20), std::nullopt);
        EXPECT_EQ(image->Read(root + "/nothing", 1 << 20), std::nullopt);
        EXPECT_EQ(image->Size(root + "/" + c.index), kIndex.size());
        EXPECT_EQ(image->Size(root + "/KROETE"), std::nullopt);
        // The fixture's program was executable; a disc's bit is not this user's to trust.
        EXPECT_FALSE(image->IsExecutable(root + "/KROETE/KROETE.COM"));
    }
}

TEST_F(DiscImageTest, PathsComposedBelowTheImageResolveAsOnTheDisk) {
    const fs::path path = Master("Set/Sammlung.iso", true);
    const auto image = Open(path, ImageTree::Joliet);
    ASSERT_TRUE(image);
    const std::string root = path.string();
    // The folders above the image lead to it, and to nothing else.
    EXPECT_EQ(image->Kind("/"), EntryKind::Folder);
    EXPECT_EQ(image->List(path.parent_path().string()), std::vector<std::string>{"Sammlung.iso"});
    EXPECT_EQ(image->Kind(path.parent_path().string() + "/other"), EntryKind::Missing);
    EXPECT_EQ(image->Read(path.parent_path().string(), 100), std::nullopt);

    // As the launcher composes them from its INI file: Windows-1252, any case, '\'.
    EXPECT_TRUE(HoldsLauncherIni(*image, root));
    // The image itself matches case exactly, so these helpers do the searching: the answer carries
    // the disc's own spelling, with forward slashes.
    EXPECT_EQ(ResolveHostPath(*image, root + "\\kroete\\Kroete.com"), root + "/KROETE/KROETE.COM");
    const CaseBlindFiles caseBlind(*image);
    // Two differences are bridged at once: C4 is the capital letter in Windows-1252, while the
    // disc's name holds the small one in UTF-8.
    EXPECT_EQ(caseBlind.Read(root + "\\STERNENF\xC4NGER\\INDEX.HTML", 1 << 20), kIndex);
    EXPECT_EQ(caseBlind.Read(root + "/pelldrake.INI", 1 << 20), kIni);

    // Opened by a relative path, the root is still absolute.
    const fs::path before = fs::current_path();
    // The current folder belongs to the whole process. It is put back before the ASSERT below,
    // which would otherwise leave the test early on failure and let later tests run in this
    // scratch folder.
    fs::current_path(path.parent_path());
    std::string why;
    const auto relative = OpenDiscImage("./Sammlung.iso", ImageTree::Joliet, &why);
    fs::current_path(before);
    ASSERT_TRUE(relative) << why;
    EXPECT_EQ(relative->Root(), root);
}

// Writes a sector count as a cue sheet's minutes:seconds:frames, with 75 sectors to the second.
// For example, 350 sectors are 4 full seconds and 50 left over, giving "00:04:50"; the 150 sectors
// of pregap are two seconds.
std::string Time(std::size_t sectors) {
    char text[64];
    std::snprintf(text, sizeof text, "%02zu:%02zu:%02zu", sectors / 75 / 60, sectors / 75 % 60,
                  sectors % 75);
    return text;
}

TEST_F(DiscImageTest, ReadsARawBinThroughItsCueSheet) {
    const std::string iso = ReadFile(Master("joliet.iso", true));
    // The raw track holds one 2352-byte sector for each 2048 bytes of the ISO, so this count is
    // also where the audio track begins in the bin.
    const std::size_t dataSectors = iso.size() / 2048;
    // The rows vary how a sheet may name its bin: in another case, in a subfolder with a
    // backslash, by a Windows path that does not exist here and so is sought beside the sheet by
    // its last part, and without quotes. userOffset is where the 2048 user bytes begin within a
    // raw sector, and it must agree with the mode.
    const struct {
        std::string mode;
        std::size_t userOffset;
        std::string binOnDisk;  // below the folder of the sheet
        std::string fileLine;   // as the sheet names it
    } cases[] = {
        {"MODE1/2352", 16, "game.bin", "\"GAME.BIN\""},
        {"MODE2/2352", 24, "Game (Track 1).bin", "\"game (track 1).BIN\""},
        {"MODE1/2352", 16, "data/game.bin", "\"Data\\Game.bin\""},
        {"MODE1/2352", 16, "game.bin", "\"C:\\Rips\\Game.bin\""},
        {"mode1/2352", 16, "game.bin", "game.bin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileLine);
        // The row's index numbers the folder, cue-0 to cue-4, so no row can find another's bin.
        // The subtraction works because c is a reference into the array; with a copy it would be
        // meaningless.
        const fs::path folder = scratch.Root() / ("cue-" + std::to_string(&c - cases));
        // The data track, then two seconds of pregap and five of silence.
        WriteFile(folder / c.binOnDisk, test_support::RawDataTrack(iso, c.userOffset) +
                                            std::string((150 + 375) * 2352, '\0'));
        const std::string cue = "FILE " + c.fileLine + " BINARY\r\n  TRACK 01 " + c.mode +
                                "\r\n    INDEX 01 00:00:00\r\n  TRACK 02 AUDIO\r\n    INDEX 00 " +
                                Time(dataSectors) + "\r\n    INDEX 01 " + Time(dataSectors + 150) +
                                "\r\n";
        WriteFile(folder / "Game.CUE", cue);
        // Taken once both files are written and before the first opening. The comparison at the
        // end of the loop follows the reads through both trees, so it covers them together.
        const auto before = Snapshot(folder);

        const auto image = Open(folder / "Game.CUE", ImageTree::Joliet);
        ASSERT_TRUE(image);
        const std::string root = (folder / "Game.CUE").string();
        EXPECT_TRUE(image->HasJoliet());
        EXPECT_EQ(image->VolumeLabel(), "PELL_TEST");
        EXPECT_EQ(image->DataPath(), (folder / c.binOnDisk).string());
        ASSERT_EQ(image->Tracks().size(), 2u);
        EXPECT_EQ(image->Tracks()[0].number, 1);
        // The mode is kept as the sheet spells it: the last row's lower-case "mode1/2352" is
        // understood and comes back unchanged.
        EXPECT_EQ(image->Tracks()[0].modeText, c.mode);
        EXPECT_EQ(image->Tracks()[1].modeText, "AUDIO");
        EXPECT_EQ(image->Tracks()[1].file, (folder / c.binOnDisk).string());
        // The position comes back in sectors, the reverse of Time, and points to INDEX 01, past
        // the pregap that INDEX 00 opens.
        EXPECT_EQ(image->Tracks()[1].index01, dataSectors + 150);
        EXPECT_EQ(Sorted(image->List(root)),
                  (std::vector<std::string>{"KROETE", "Pelldrake.ini", kLongFolder}));
        EXPECT_EQ(image->Read(root + "/" + kLongFolder + "/index.html", 1 << 20), kIndex);
        EXPECT_EQ(image->Read(root + "/Pelldrake.ini", 1 << 20), kIni);

        const auto plain = Open(folder / "Game.CUE", ImageTree::Iso9660);
        ASSERT_TRUE(plain);
        EXPECT_EQ(plain->Read(root + "/STERNENF_NGER/INDEX.HTML", 1 << 20), kIndex);
        EXPECT_EQ(Snapshot(folder), before) << "the image or its folder changed";
    }
}

TEST_F(DiscImageTest, FindsTheCueSheetOfABinGivenAlone) {
    const std::string iso = ReadFile(Master("joliet.iso", true));
    const fs::path folder = scratch.Root() / "bin";
    WriteFile(folder / "Sammlung.bin", test_support::RawDataTrack(iso, 16));
    WriteFile(folder / "other.cue",
              "FILE \"other.bin\" BINARY\nTRACK 01 MODE2/2352\n"
              "INDEX 01 00:00:00\n");
    WriteFile(folder / "SAMMLUNG.cue",
              "FILE \"SAMMLUNG.BIN\" BINARY\nTRACK 01 MODE1/2352\n"
              "INDEX 01 00:00:00\n");
    // Two sheets lie beside the bin. Taking other.cue would go wrong, as it names another file and
    // a different sector mode; SAMMLUNG.cue must be found although its case differs from the
    // bin's. The root stays the path that was given, not the sheet's.
    const auto image = Open(folder / "Sammlung.bin", ImageTree::Joliet);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Root(), (folder / "Sammlung.bin").string());
    EXPECT_EQ(image->DataPath(), (folder / "Sammlung.bin").string());
    EXPECT_EQ(image->Read(image->Root() + "/KROETE/KROETE.COM", 100), kComProgram);
}

TEST_F(DiscImageTest, RefusesWhatItDoesNotRead) {
    const std::string iso = ReadFile(Master("joliet.iso", true));
    const fs::path folder = scratch.Root() / "refused";
    // The right bytes in other images' files, so that only the kind of file refuses them.
    for (const char* name :
         {"Game.chd", "Game.mds", "Game.nrg", "Game.img", "Game.ccd", "Game.zip", "Game"}) {
        WriteFile(folder / name, iso);
    }
    // Long enough to contain sector 16, which starts at byte 32768, so it is refused for its
    // content. The two files after it end before that sector and must give the same sentence, not
    // a read error.
    WriteFile(folder / "zeros.iso", std::string(64 * 1024, '\0'));
    WriteFile(folder / "short.iso", "CD001");
    WriteFile(folder / "empty.iso", "");
    WriteFile(folder / "lonely.bin", test_support::RawDataTrack(iso, 16));
    WriteFile(folder / "text.cue", "This is a letter, not a cue sheet.\n");
    WriteFile(folder / "music.cue",
              "FILE \"music.bin\" BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n");
    WriteFile(folder / "nodata.cue",
              "FILE \"none.bin\" BINARY\nTRACK 01 MODE1/2048\n"
              "INDEX 01 00:00:00\n");
    // An ISO's bytes stored raw, but read through a sheet that says they are plain.
    WriteFile(folder / "wrong.bin", test_support::RawDataTrack(iso, 16));
    // Read as plain 2048-byte sectors, sector 16 is sought at byte 32768. In the raw file its user
    // bytes begin at 16 * 2352 + 16 = 37648, so the signature is not found there.
    WriteFile(folder / "wrong.cue",
              "FILE \"wrong.bin\" BINARY\nTRACK 01 MODE1/2048\n"
              "INDEX 01 00:00:00\n");
    fs::create_directories(folder / "folder.iso");
    const std::string readable = kReadableImages;
    // The sentences are compared whole, since they are what a user reads. Each begins with the
    // name of the file that was opened, even where the trouble lies in another one: nodata.cue is
    // named first, then the none.bin it points to. missing.iso is deliberately not written above.
    const struct {
        std::string name;
        std::string why;
    } cases[] = {
        {"Game.chd", "Game.chd: " + readable},
        {"Game.mds", "Game.mds: " + readable},
        {"Game.nrg", "Game.nrg: " + readable},
        {"Game.img", "Game.img: " + readable},
        {"Game.ccd", "Game.ccd: " + readable},
        {"Game.zip", "Game.zip: " + readable},
        {"Game", "Game: " + readable},
        {"zeros.iso", "zeros.iso: no ISO 9660 volume (no \"CD001\" at sector 16). " + readable},
        {"short.iso", "short.iso: no ISO 9660 volume (no \"CD001\" at sector 16). " + readable},
        {"empty.iso", "empty.iso: no ISO 9660 volume (no \"CD001\" at sector 16). " + readable},
        {"wrong.cue", "wrong.cue: no ISO 9660 volume (no \"CD001\" at sector 16). " + readable},
        {"lonely.bin", "lonely.bin: its .cue sheet is not beside it. " + readable},
        {"text.cue", "text.cue: text.cue is no cue sheet (no FILE line)"},
        {"music.cue", "music.cue: the sheet names no data track"},
        {"nodata.cue", "nodata.cue: none.bin cannot be opened"},
        {"missing.iso", "missing.iso: missing.iso cannot be opened"},
        {"folder.iso", "folder.iso: folder.iso is no file"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(OpenDiscImage((folder / c.name).string(), ImageTree::Joliet, &why)) << c.name;
        EXPECT_EQ(why, c.why);
    }
}

TEST_F(DiscImageTest, ADamagedImageIsRefusedOrItsFileUnread) {
    const std::string iso = ReadFile(Master("joliet.iso", true));
    const fs::path folder = scratch.Root() / "damaged";

    // Cut after its volume descriptors: the tree is gone.
    WriteFile(folder / "cut.iso", iso.substr(0, 19 * 2048));
    std::string why;
    EXPECT_FALSE(OpenDiscImage((folder / "cut.iso").string(), ImageTree::Joliet, &why));
    // rfind with position 0 tests for a prefix, which leaves the detail after it free to change.
    EXPECT_EQ(why.rfind("cut.iso: the image is damaged: ", 0), 0u) << why;

    // Cut inside the last file's bytes: the tree is there, that file cannot be read whole
    // (half a file is no file), the others still can.
    const std::map<std::size_t, std::pair<std::string, std::string>> byPlace{
        {iso.rfind(kIndex), {kLongFolder + "/index.html", kIndex}},
        {iso.rfind(kIni), {"Pelldrake.ini", kIni}},
        {iso.rfind(kComProgram), {"KROETE/KROETE.COM", kComProgram}},
    };
    // A text that was not found would have npos as its key, the largest there is, and would then
    // be taken for the last file in the image.
    ASSERT_EQ(byPlace.count(std::string::npos), 0u);
    // The map is ordered by position, so its last entry is the file stored furthest back, whatever
    // order the mastering chose. The cut leaves two bytes of it: asking for the whole file gives
    // nothing, while asking for just two bytes succeeds.
    const auto last = byPlace.rbegin();
    WriteFile(folder / "short.iso", iso.substr(0, last->first + 2));
    const auto image = OpenDiscImage((folder / "short.iso").string(), ImageTree::Joliet, &why);
    ASSERT_TRUE(image) << why;
    const auto& [lastName, lastBytes] = last->second;
    EXPECT_EQ(image->Read(image->Root() + "/" + lastName, 1 << 20), std::nullopt);
    EXPECT_EQ(image->Read(image->Root() + "/" + lastName, 2), lastBytes.substr(0, 2));
    const auto& [firstName, firstBytes] = byPlace.begin()->second;
    EXPECT_EQ(image->Read(image->Root() + "/" + firstName, 1 << 20), firstBytes);

    // A root folder of four gigabytes, which the reader would reserve memory for.
    std::string huge = iso;
    // The primary volume descriptor is sector 16; its root folder's record starts at byte 156 and
    // holds the length at byte 10, low byte first. The new value is FFFFFFF2 hex, or 4294967282
    // bytes. The Joliet tree has a root record in its own descriptor, which is why the image is
    // opened as Iso9660.
    huge.replace(16 * 2048 + 156 + 10, 4, "\xF2\xFF\xFF\xFF");
    WriteFile(folder / "huge.iso", huge);
    EXPECT_FALSE(OpenDiscImage((folder / "huge.iso").string(), ImageTree::Iso9660, &why));
    EXPECT_EQ(why, "huge.iso: the image is damaged: its root folder lies beyond its end");

    // Its directories overwritten: refused or listed, never a crash or a name that leads out.
    std::string scrambled = iso;
    // Starting at sector 19 keeps the volume descriptors intact, so the reader gets as far as the
    // directories. The pattern is fixed (3, 10, 17 and so on, cut to a byte) so that a failure can
    // be repeated, and the bound keeps a small image from being written past its end.
    for (std::size_t i = 19 * 2048; i < std::min<std::size_t>(scrambled.size(), 40 * 2048); ++i) {
        scrambled[i] = static_cast<char>(i * 7 + 3);
    }
    WriteFile(folder / "scrambled.iso", scrambled);
    const auto broken =
        OpenDiscImage((folder / "scrambled.iso").string(), ImageTree::Iso9660, &why);
    // Both outcomes pass. What counts is that a listed name cannot climb out of its folder when it
    // is joined to a path.
    if (broken) {
        for (const std::string& name : broken->List(broken->Root())) {
            EXPECT_NE(name, "..");
            EXPECT_EQ(name.find('/'), std::string::npos);
        }
    }
}

// The bytes of an image in memory, each read of them counted by where it starts.
class CountedBytes : public ImageBytes {
public:
    explicit CountedBytes(std::string bytes) : bytes(std::move(bytes)) {}
    std::uint64_t Size() const override { return bytes.size(); }
    bool ReadAt(std::uint64_t offset, char* into, std::size_t count) const override {
        // Counted before the range check, so a read that fails is counted too.
        ++readsFrom[offset];
        // The offset is checked first so that the subtraction cannot wrap below zero, and adding
        // offset and count, which could overflow, is avoided. With 100 bytes, a read of 20 at 90
        // is refused because 20 is more than the 10 left.
        if (offset > bytes.size() || count > bytes.size() - offset) {
            return false;
        }
        std::copy_n(bytes.data() + offset, count, into);
        return true;
    }
    std::string bytes;
    // Mutable because ReadAt is const. A read is entered under its starting offset alone, whatever
    // its length.
    mutable std::map<std::uint64_t, int> readsFrom;
};

// What a pass hands on: each file's paths and bytes, and the largest block it took.
struct RecordingSink : ImageFileSink {
    // Starts a file; the blocks that follow are put under its path until End. A path begun twice
    // is reported, which would mean that the pass delivered a file again.
    bool Begin(const std::vector<std::string>& paths, std::uint64_t size) override {
        current = paths.front();
        EXPECT_EQ(paths.size(), 1u);
        EXPECT_EQ(files.count(current), 0u) << current;
        // Makes the entry at once, so a file without any bytes is recorded as well. The file named
        // in stopAt therefore also has an entry, although the pass is stopped at it.
        files[current];
        sizes[current] = size;
        return stopAt != current;
    }
    bool Take(const char* bytes, std::size_t count) override {
        largestBlock = std::max(largestBlock, count);
        files[current].append(bytes, count);
        return true;
    }
    // The blocks taken must add up to the size told at Begin, so a short or doubled block is
    // noticed here.
    bool End() override {
        EXPECT_EQ(files[current].size(), sizes[current]) << current;
        return true;
    }
    std::map<std::string, std::string> files;
    std::map<std::string, std::uint64_t> sizes;
    std::string current;
    std::string stopAt;
    std::size_t largestBlock = 0;
};

// A folder's files in one pass over the image, not the image read again for each: its first
// block (the volume descriptors) is read once, and a large file comes a block at a time.
TEST_F(DiscImageTest, AFoldersFilesAreReadInOnePass) {
    std::map<std::string, std::string> many;
    for (int i = 0; i < 20; ++i) {
        // Lengths run from 3000 to 3019 and letters from a to t, so no two files are alike, and
        // bytes handed to the wrong file or shifted by a sector make the comparison fail.
        many["MANY/FILE" + std::to_string(i) + ".DAT"] =
            std::string(3000 + i, static_cast<char>('a' + i));
    }
    many["MANY/DEEP/LARGE.DAT"] = std::string(1 << 20, 'L');
    for (const auto& [path, bytes] : many) {
        WriteFile(Fixture() / path, bytes);
    }
    // The test keeps a share of the bytes, so it can look at the read counts while the image uses
    // them.
    const auto counted = std::make_shared<CountedBytes>(ReadFile(Master("many.iso", true)));
    std::string why;
    const auto image = OpenDiscImageBytes(counted, SectorLayout{}, 0, std::nullopt,
                                          ImageTree::Joliet, "/discs/many.iso", &why);
    ASSERT_TRUE(image) << why;

    // The same folder by its full path and relative to the root. The sink must receive identical
    // paths for both, relative to the disc.
    for (const std::string& path : {std::string("/discs/many.iso/MANY"), std::string("MANY")}) {
        // Drops the reads made by opening and by the previous round, so the count below belongs to
        // this pass alone.
        counted->readsFrom.clear();
        RecordingSink sink;
        EXPECT_TRUE(image->ReadFilesBelow(path, sink, &why)) << why;
        EXPECT_EQ(sink.files, many) << path;
        EXPECT_EQ(counted->readsFrom[0], 1) << path;
        EXPECT_GT(sink.largestBlock, 0u);
        // The large file has 1048576 bytes, so with blocks of at most 65536 it must arrive in 16
        // or more pieces.
        EXPECT_LE(sink.largestBlock, 64u * 1024);
    }

    // A file alone, a folder with nothing in it, the whole disc.
    RecordingSink one;
    EXPECT_TRUE(image->ReadFilesBelow("MANY/FILE3.DAT", one, &why)) << why;
    EXPECT_EQ(one.files,
              (std::map<std::string, std::string>{{"MANY/FILE3.DAT", many["MANY/FILE3.DAT"]}}));
    RecordingSink all;
    EXPECT_TRUE(image->ReadFilesBelow("/discs/many.iso", all, &why)) << why;
    // The 21 files added here and the three that the fixture writes for each test, 24 together.
    EXPECT_EQ(all.files.size(), many.size() + 3);
    EXPECT_EQ(all.files["KROETE/KROETE.COM"], kComProgram);

    // Stopped by what takes the files: false, and why is left as it was.
    RecordingSink stopping;
    stopping.stopAt = "MANY/FILE7.DAT";
    why = "untouched";
    // False has two meanings for the caller: an unchanged why says that the sink ended the pass, a
    // new one that the image could not deliver.
    EXPECT_FALSE(image->ReadFilesBelow("MANY", stopping, &why));
    EXPECT_EQ(why, "untouched");
    EXPECT_LT(stopping.files.size(), many.size());

    RecordingSink none;
    EXPECT_FALSE(image->ReadFilesBelow("MANY/NOTHING", none, &why));
    EXPECT_EQ(why, "MANY/NOTHING is not on the disc");
    EXPECT_TRUE(none.files.empty());
}

// An image cut short inside a file's bytes: the pass says which file it cannot give.
TEST_F(DiscImageTest, APassSaysWhichFileTheImageCannotGive) {
    const std::string iso = ReadFile(Master("joliet.iso", true));
    const std::size_t index = iso.rfind(kIndex);
    ASSERT_NE(index, std::string::npos);
    std::string why;
    // Five bytes of the page remain. The last copy of its text is the one cut, and the directories
    // must lie before it for the image to open at all.
    const auto image =
        OpenDiscImageBytes(ImageBytesInMemory(iso.substr(0, index + 5)), SectorLayout{}, 0,
                           std::nullopt, ImageTree::Joliet, "/disc.iso", &why);
    ASSERT_TRUE(image) << why;
    RecordingSink sink;
    EXPECT_FALSE(image->ReadFilesBelow(kLongFolder, sink, &why));
    EXPECT_EQ(why.rfind("the image cannot give " + kLongFolder + "/index.html: ", 0), 0u) << why;
}

}  // namespace
}  // namespace pelldrake
