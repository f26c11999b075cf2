#include "host/image_cache.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "core/disc/image_cache_rules.h"
#include "host/copy_tree.h"  // declares CopyProgress too
#include "host/tests/disk_fault_posix.h"
#include "testing/disc_images.h"
#include "testing/scratch_folder.h"

namespace pelldrake {
namespace {

namespace fs = std::filesystem;
using test_support::DiskCall;
using test_support::DiskFault;

const std::string kSlot = "Sternenf\xC3\xA4nger";  // the sample's direct start
const std::string kManual = "Manuals/Handbuch f\xC3\xBCr Gro\xC3\x9F und Klein.html";
// Beside the sample's page, so that a copy has blocks enough to be cancelled half-way.
const std::string kData = kSlot + "/daten.bin";
constexpr std::size_t kDataBytes = 3 << 20;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each entry below folder with its bytes ("" for a folder).
std::map<std::string, std::string> Tree(const fs::path& folder) {
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        tree[fs::relative(entry.path(), folder).string()] =
            entry.is_regular_file() ? ReadFile(entry.path()) : "";
    }
    return tree;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct stat Facts(const fs::path& path) {
    struct stat facts {};
    EXPECT_EQ(lstat(path.c_str(), &facts), 0) << path;
    return facts;
}

// The sample compilation mastered by xorriso, with its Joliet tree, as a publisher masters it;
// the user's cache in a folder of the test's own.
class ImageCacheTest : public ::testing::Test {
protected:
    ImageCacheTest() : scratch("image-cache") {
        fs::copy(PELLDRAKE_SAMPLE_DIR, Compilation(), fs::copy_options::recursive);
        std::string data(kDataBytes, '\0');
        for (std::size_t i = 0; i < data.size(); ++i) {
            data[i] = static_cast<char>(i * 7 + i / 4096);
        }
        std::ofstream(Compilation() / kData, std::ios::binary) << data;
        // Folders in the slot's folder, one of them empty (where a game keeps its saves).
        fs::create_directories(Compilation() / kSlot / "Daten" / "Musik");
        std::ofstream(Compilation() / kSlot / "Daten" / "Musik" / "titel.mid") << "MThd";
        fs::create_directories(Compilation() / kSlot / "Spielst\xC3\xA4nde");
        // Empty files, which a disc may hold at one and the same place.
        std::ofstream(Compilation() / kSlot / "LEER1.TXT");
        std::ofstream(Compilation() / kSlot / "Daten" / "LEER2.TXT");
        // A disc's files are read-only; the copy's must not be.
        fs::permissions(Compilation() / kManual, fs::perms::owner_read | fs::perms::group_read);
        image = Master("Sammlung.iso");
    }

    fs::path Compilation() const { return scratch.Root() / "compilation"; }
    fs::path Cache() const { return scratch.Root() / "cache" / "pelldrake"; }

    fs::path Master(const std::string& name) const {
        const fs::path path = scratch.Root() / "discs" / name;
        EXPECT_TRUE(test_support::MasterDiscImage(XORRISO, Compilation(), path, true, "THORNQUILL"))
            << path;
        return path;
    }

    std::unique_ptr<DiscImageFiles> Open(const fs::path& path) const {
        std::string why;
        auto opened = OpenDiscImage(path.string(), ImageTree::Joliet, &why);
        EXPECT_TRUE(opened) << why;
        return opened;
    }

    // The copy of pathInImage (below the image's root) out of the image at path, progress
    // recorded.
    std::optional<std::string> Copy(const fs::path& path, const std::string& pathInImage,
                                    std::string* why = nullptr,
                                    const CopyProgress& answer = nullptr) {
        const auto opened = Open(path);
        if (!opened) {
            return std::nullopt;
        }
        progress.clear();
        std::string ignored;
        return CopyOutOfImage(
            *opened, path.string(), opened->Root() + "/" + pathInImage, Cache().string(),
            [&](std::uint64_t done, std::uint64_t total) {
                progress.push_back({done, total});
                return answer ? answer(done, total) : true;
            },
            why != nullptr ? why : &ignored);
    }

    // The folders and files in the image's folder of the cache, in which no copy is half made.
    std::vector<std::string> ImageFolderNames(const fs::path& path) const {
        for (const auto& entry : fs::directory_iterator(Cache())) {
            if (entry.path().filename().string().rfind(path.filename().string() + "-", 0) == 0) {
                return Names(entry.path());
            }
        }
        return {};
    }

    test_support::ScratchFolder scratch;
    fs::path image;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
};

TEST_F(ImageCacheTest, ASlotsFolderAndTheManualAreCopiedWholeAndWritable) {
    const auto discFiles = Tree(image.parent_path());
    const struct stat imageBefore = Facts(image);
    const auto opened = Open(image);
    ASSERT_TRUE(opened);
    EXPECT_EQ(BytesToCopy(*opened, opened->Root() + "/" + kSlot),
              kDataBytes + fs::file_size(Compilation() / kSlot / (kSlot + ".html")) + 4);
    EXPECT_EQ(BytesToCopy(*opened, opened->Root() + "/" + kManual),
              fs::file_size(Compilation() / kManual));

    std::string why;
    const auto slot = Copy(image, kSlot, &why);
    ASSERT_TRUE(slot) << why;
    EXPECT_EQ(fs::path(*slot).filename(), kSlot);
    EXPECT_EQ(fs::path(*slot).parent_path().parent_path().parent_path(), Cache());
    EXPECT_EQ(Tree(*slot), Tree(Compilation() / kSlot));
    // Progress by bytes, up to all of them, told more than once for a file of several blocks.
    ASSERT_GT(progress.size(), 3u);
    EXPECT_EQ(progress.back(), std::make_pair(BytesToCopy(*opened, opened->Root() + "/" + kSlot),
                                              BytesToCopy(*opened, opened->Root() + "/" + kSlot)));
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

    const auto manual = Copy(image, kManual, &why);
    ASSERT_TRUE(manual) << why;
    EXPECT_EQ(fs::path(*manual).filename(), fs::path(kManual).filename());
    EXPECT_EQ(ReadFile(*manual), ReadFile(Compilation() / kManual));
    // Both out of the one image, in its folder.
    EXPECT_EQ(fs::path(*manual).parent_path().parent_path(),
              fs::path(*slot).parent_path().parent_path());

    // Each file may be read and written by the user (a game saves beside itself), and none is
    // made executable (Wine runs a program; the desktop opens a page).
    for (const fs::path& file :
         {fs::path(*manual), fs::path(*slot) / "daten.bin", fs::path(*slot) / (kSlot + ".html")}) {
        const mode_t mode = Facts(file).st_mode;
        EXPECT_EQ(mode & (S_IRUSR | S_IWUSR), static_cast<mode_t>(S_IRUSR | S_IWUSR)) << file;
        EXPECT_EQ(mode & (S_IXUSR | S_IXGRP | S_IXOTH), 0u) << file;
    }
    EXPECT_EQ(access(slot->c_str(), R_OK | W_OK | X_OK), 0);

    // Nothing was written into the image or beside it.
    EXPECT_EQ(Tree(image.parent_path()), discFiles);
    EXPECT_EQ(Facts(image).st_mtim.tv_nsec, imageBefore.st_mtim.tv_nsec);
    EXPECT_EQ(Facts(image).st_mtim.tv_sec, imageBefore.st_mtim.tv_sec);
}

// A second start takes the copy there is, without copying again: the same files, not new ones
// (a game's saves in its folder stay).
TEST_F(ImageCacheTest, TheNextStartReusesTheCopy) {
    std::string why;
    const auto slot = Copy(image, kSlot, &why);
    ASSERT_TRUE(slot) << why;
    const auto manual = Copy(image, kManual, &why);
    ASSERT_TRUE(manual) << why;
    std::ofstream(fs::path(*slot) / "SPIEL.SAV") << "saved";
    const struct stat data = Facts(fs::path(*slot) / "daten.bin");
    const struct stat page = Facts(*manual);

    EXPECT_EQ(Copy(image, kSlot, &why), slot) << why;
    EXPECT_TRUE(std::none_of(progress.begin(), progress.end(),
                             [](const auto& told) { return told.first > 0; }));
    EXPECT_EQ(Copy(image, kManual, &why), manual) << why;
    const struct stat dataAgain = Facts(fs::path(*slot) / "daten.bin");
    const struct stat pageAgain = Facts(*manual);
    EXPECT_EQ(dataAgain.st_ino, data.st_ino);
    EXPECT_EQ(dataAgain.st_mtim.tv_nsec, data.st_mtim.tv_nsec);
    EXPECT_EQ(pageAgain.st_ino, page.st_ino);
    EXPECT_EQ(ReadFile(fs::path(*slot) / "SPIEL.SAV"), "saved");
}

// An image changed since (written again, touched) is another disc: its copies are new.
TEST_F(ImageCacheTest, AChangedImageGetsAFolderOfItsOwn) {
    std::string why;
    const auto first = Copy(image, kSlot, &why);
    ASSERT_TRUE(first) << why;
    std::ofstream(Compilation() / kSlot / (kSlot + ".html"), std::ios::app) << "<p>neu</p>\n";
    fs::remove(image);
    Master("Sammlung.iso");
    const auto second = Copy(image, kSlot, &why);
    ASSERT_TRUE(second) << why;
    EXPECT_NE(fs::path(*second).parent_path().parent_path(),
              fs::path(*first).parent_path().parent_path());
    EXPECT_EQ(Tree(*second), Tree(Compilation() / kSlot));

    // The same bytes with another time of change.
    fs::last_write_time(image, fs::last_write_time(image) + std::chrono::seconds(1));
    const auto third = Copy(image, kSlot, &why);
    ASSERT_TRUE(third) << why;
    EXPECT_NE(*third, *second);
    EXPECT_NE(*third, *first);
}

// A cue sheet's disc is changed by its data file as much as by the sheet.
TEST_F(ImageCacheTest, ACueSheetsDiscChangesWithItsDataFile) {
    const fs::path cue = image.parent_path() / "Sammlung.cue";
    std::ofstream(cue) << "FILE \"Sammlung.iso\" BINARY\r\n  TRACK 01 MODE1/2048\r\n"
                          "    INDEX 01 00:00:00\r\n";
    std::string why;
    const auto first = Copy(cue, kSlot, &why);
    ASSERT_TRUE(first) << why;
    EXPECT_EQ(Tree(*first), Tree(Compilation() / kSlot));
    EXPECT_EQ(Copy(cue, kSlot, &why), first);
    for (const fs::path& changed : {image, cue}) {
        const auto before = Copy(cue, kSlot, &why);
        fs::last_write_time(changed, fs::file_time_type::clock::now() + std::chrono::minutes(1));
        const auto after = Copy(cue, kSlot, &why);
        ASSERT_TRUE(after) << why;
        EXPECT_NE(after, before) << changed;
    }
}

// The copies of the three images used last stay, of any other go; what else the cache holds
// stays whatever it is called.
TEST_F(ImageCacheTest, OnlyTheThreeImagesUsedLastKeepTheirCopies) {
    std::map<std::string, fs::path> discs;
    for (const char* name : {"a.iso", "b.iso", "c.iso", "d.iso", "e.iso"}) {
        discs[name] = scratch.Root() / "discs" / name;
        fs::copy_file(image, discs[name]);
    }
    fs::create_directories(Cache() / "other");
    std::ofstream(Cache() / "dosbox.conf") << "[autoexec]\n";
    // Named as an image's folder is, but a file, and a link to a folder.
    const std::string lookalike = "x.iso-1-1.000000000";
    std::ofstream(Cache() / lookalike) << "x";
    fs::create_directory_symlink(Cache() / "other", Cache() / "y.iso-1-1.000000000");

    const auto copied = [&](const char* name) {
        std::string why;
        const auto copy = Copy(discs[name], kManual, &why);
        EXPECT_TRUE(copy) << name << ": " << why;
        return copy ? fs::path(*copy).parent_path().parent_path() : fs::path();
    };
    // Used a, b and c in turn, a minute apart (the clock the disk keeps times by is coarse).
    std::map<std::string, fs::path> folders;
    int minutesAgo = 3;
    for (const char* name : {"a.iso", "b.iso", "c.iso"}) {
        folders[name] = copied(name);
        fs::last_write_time(folders[name],
                            fs::file_time_type::clock::now() - std::chrono::minutes(minutesAgo--));
    }
    // a is used again: b is now the one used longest ago.
    EXPECT_EQ(copied("a.iso"), folders["a.iso"]);
    folders["d.iso"] = copied("d.iso");
    EXPECT_TRUE(fs::exists(folders["a.iso"]));
    EXPECT_FALSE(fs::exists(folders["b.iso"]));
    EXPECT_TRUE(fs::exists(folders["c.iso"]));
    EXPECT_TRUE(fs::exists(folders["d.iso"]));
    fs::last_write_time(folders["d.iso"],
                        fs::file_time_type::clock::now() - std::chrono::seconds(30));
    folders["e.iso"] = copied("e.iso");
    EXPECT_TRUE(fs::exists(folders["a.iso"]));
    EXPECT_FALSE(fs::exists(folders["c.iso"]));
    EXPECT_TRUE(fs::exists(folders["d.iso"]));
    EXPECT_TRUE(fs::exists(folders["e.iso"]));

    EXPECT_TRUE(fs::is_directory(Cache() / "other"));
    EXPECT_TRUE(fs::exists(Cache() / "dosbox.conf"));
    EXPECT_TRUE(fs::exists(Cache() / lookalike));
    EXPECT_TRUE(fs::is_symlink(Cache() / "y.iso-1-1.000000000"));
}

// A folder another launcher is copying into at this moment is not taken away under it.
TEST_F(ImageCacheTest, AnImageFolderBeingCopiedIntoStays) {
    int held = -1;
    fs::path first;
    for (const char* name : {"a.iso", "b.iso", "c.iso", "d.iso"}) {
        const fs::path disc = scratch.Root() / "discs" / name;
        fs::copy_file(image, disc);
        const auto copy = Copy(disc, kManual);
        ASSERT_TRUE(copy) << name;
        if (held < 0) {
            // The copy of a.iso under way in another launcher, which holds its folder.
            first = fs::path(*copy).parent_path().parent_path();
            fs::last_write_time(first, fs::file_time_type::clock::now() - std::chrono::minutes(1));
            held = open(first.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ASSERT_GE(held, 0);
            ASSERT_EQ(flock(held, LOCK_EX), 0);
        }
    }
    EXPECT_TRUE(fs::exists(first));
    close(held);
}

// Cancelled half-way, the copy leaves nothing: no part of it, no temporary; the next start
// makes it whole.
TEST_F(ImageCacheTest, ACancelledCopyLeavesNothing) {
    std::string why;
    const auto cancelled = Copy(image, kSlot, &why, [](std::uint64_t done, std::uint64_t total) {
        return done < total / 2;
    });
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(why, "the copy was cancelled");
    ASSERT_FALSE(progress.empty());
    EXPECT_GT(progress.back().first, 0u);
    EXPECT_LT(progress.back().first, progress.back().second);
    EXPECT_EQ(ImageFolderNames(image), std::vector<std::string>{});

    const auto whole = Copy(image, kSlot, &why);
    ASSERT_TRUE(whole) << why;
    EXPECT_EQ(Tree(*whole), Tree(Compilation() / kSlot));
}

// The disk failing at each step of the copy: a message that says so, nothing half made, no
// temporary left; the next start makes the copy whole.
TEST_F(ImageCacheTest, AFailingDiskLeavesNoHalfCopy) {
    const struct {
        const char* step;
        DiskCall call;
        int error;
        int skip;
        const char* pathPart;
        const char* said;
    } cases[] = {
        {"the disk is full half-way", DiskCall::kWrite, ENOSPC, 2, "", "the disk is full"},
        {"the quota is used up", DiskCall::kWrite, EDQUOT, 0, "", "the disk is full"},
        {"a file cannot be made", DiskCall::kOpen, EROFS, 1, "", "Read-only file system"},
        {"a written file does not reach the disk", DiskCall::kFsync, EIO, 0, "",
         "Input/output error"},
        {"the temporary folder cannot be made", DiskCall::kMkdir, ENOSPC, 0, ".part-",
         "the disk is full"},
        {"a folder in the copy cannot be made", DiskCall::kMkdir, EACCES, 1, ".part-",
         "Permission denied"},
        {"the copy cannot be put in place", DiskCall::kRename, EIO, 0, "", "Input/output error"},
        {"the cache folder cannot be made", DiskCall::kMkdir, EACCES, 0, "pelldrake",
         "Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        std::string why;
        {
            DiskFault fault(c.call, c.error, c.skip, c.pathPart);
            EXPECT_FALSE(Copy(image, kSlot, &why));
            EXPECT_GT(fault.Failures(), 0);
        }
        EXPECT_NE(why.find(c.said), std::string::npos) << why;
        if (fs::exists(Cache())) {
            EXPECT_EQ(ImageFolderNames(image), std::vector<std::string>{});
        }
    }
    std::string why;
    const auto whole = Copy(image, kSlot, &why);
    ASSERT_TRUE(whole) << why;
    EXPECT_EQ(Tree(*whole), Tree(Compilation() / kSlot));
}

// A copy half made when the launcher or the machine stopped is never taken for one, and goes.
TEST_F(ImageCacheTest, ACopyLeftHalfMadeIsNeverUsed) {
    const struct stat facts = Facts(image);
    const fs::path imageFolder =
        Cache() / ImageCacheFolderName("Sammlung.iso", static_cast<std::uint64_t>(facts.st_size),
                                       facts.st_mtim.tv_sec,
                                       static_cast<std::uint32_t>(facts.st_mtim.tv_nsec));
    const std::string copyFolder = ImageCopyFolderName(kSlot);
    const fs::path left = imageFolder / ImageCopyTemporaryName(copyFolder, "1-0");
    fs::create_directories(left / kSlot);
    std::ofstream(left / kSlot / "daten.bin") << "half";

    std::string why;
    const auto slot = Copy(image, kSlot, &why);
    ASSERT_TRUE(slot) << why;
    EXPECT_EQ(*slot, (imageFolder / copyFolder / kSlot).string());
    EXPECT_EQ(Tree(*slot), Tree(Compilation() / kSlot));
    EXPECT_FALSE(fs::exists(left));
    EXPECT_EQ(Names(imageFolder), std::vector<std::string>{copyFolder});
}

// A slot whose game lies in the disc's root is the whole disc; a cache folder that is no
// absolute path (no HOME, no XDG_CACHE_HOME) gets nothing, and nothing below the current folder.
TEST_F(ImageCacheTest, TheWholeDiscAndNoCacheFolder) {
    std::string why;
    const auto whole = Copy(image, "", &why);
    ASSERT_TRUE(whole) << why;
    EXPECT_EQ(fs::path(*whole).parent_path().parent_path(), Cache());
    EXPECT_EQ(Tree(*whole), Tree(Compilation()));
    EXPECT_EQ(Copy(image, "", &why), whole);

    const auto opened = Open(image);
    ASSERT_TRUE(opened);
    for (const std::string& folder : {std::string(), std::string("pelldrake")}) {
        EXPECT_FALSE(CopyOutOfImage(
            *opened, image.string(), opened->Root() + "/" + kManual, folder,
            [](auto, auto) { return true; }, &why));
        EXPECT_EQ(why,
                  "there is no cache folder to copy into (neither XDG_CACHE_HOME nor HOME is set)");
    }
    EXPECT_FALSE(fs::exists("pelldrake"));
}

// An image that ends before a file's last byte (cut short while the launcher had it open) gives
// no copy of that file, and says so.
TEST_F(ImageCacheTest, AFileTheImageCannotGiveGivesNoCopy) {
    const auto opened = Open(image);
    ASSERT_TRUE(opened);
    fs::resize_file(image, fs::file_size(image) / 2);
    std::string why;
    const auto copy = CopyOutOfImage(
        *opened, image.string(), opened->Root() + "/" + kSlot, Cache().string(),
        [](auto, auto) { return true; }, &why);
    EXPECT_FALSE(copy);
    EXPECT_NE(why.find("the image cannot give " + kSlot + "/"), std::string::npos) << why;
    EXPECT_EQ(ImageFolderNames(image), std::vector<std::string>{});

    const auto missing = CopyOutOfImage(
        *opened, image.string(), opened->Root() + "/nothing", Cache().string(),
        [](auto, auto) { return true; }, &why);
    EXPECT_FALSE(missing);
    EXPECT_NE(why.find("nothing is not on the disc"), std::string::npos) << why;
}

}  // namespace
}  // namespace pelldrake
