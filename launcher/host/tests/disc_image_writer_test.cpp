// The master image as the studio writes it: read back as the launcher reads images, and a run
// that fails (a full disk, a file that cannot be read, a rename that fails) or is cancelled leaves
// neither the image nor its temporary file.
#include "host/disc_image_writer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "host/disc_image_files.h"
#include "host/tests/disk_fault_posix.h"
#include "testing/scratch_folder.h"

namespace pelldrake {
namespace {

namespace fs = std::filesystem;
using test_support::DiskCall;
using test_support::DiskFault;

// The stream is a temporary, so it is closed and its bytes are written by the end of the
// statement. Binary mode keeps "\r\n" as two bytes on every platform. The parent folder must exist
// already, since a stream makes none.
void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A directory iterator promises no order and this does not sort, so the result can be compared as
// a list only where one name is expected, as the tests here do.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

class DiscImageWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder's name holds a two-byte UTF-8 letter after its first eight characters, and
        // "MY-GAME" holds a hyphen. The two trees of the image therefore show different names for
        // the same entries.
        fs::create_directories(source / "Sternenf\xC3\xA4nger");
        fs::create_directories(source / "MY-GAME");
        Write(source / "Pelldrake.ini", "[Launcher]\r\n");
        Write(source / "Sternenf\xC3\xA4nger" / "Sternenf\xC3\xA4nger.html", "<p>Sterne</p>");
        // 3 << 20 is 3145728 bytes, enough for a run to report progress at least twelve times,
        // which the later of the two cancelled cases needs.
        Write(source / "MY-GAME" / "GAME.EXE", std::string(3 << 20, 'x'));
        fs::create_directories(out);
    }

    // Lists the source afresh and then writes it, so a disk fault made before the call is in force
    // for the listing too. The listing is checked with EXPECT because ASSERT cannot be used in a
    // function that returns a value. By default the progress callback lets the run go on, and an
    // existing image is not replaced.
    DiscImageWrite Run(
        const CopyProgress& progress = [](std::uint64_t, std::uint64_t) { return true; },
        bool replace = false) {
        const ImageSource listed = ListImageSource(source.string());
        EXPECT_EQ(listed.failure, "");
        return WriteDiscImage(source.string(), listed.entries, image.string(),
                              {"THORNQUILL_KLASSIKER", "Thornquill Kl\xC3\xA4ss", replace},
                              progress);
    }

    // The three paths below are built from scratch.Root(), and members are initialised in the
    // order they are declared, so scratch must stay first.
    test_support::ScratchFolder scratch{"pelldrake-image-writer-"};
    fs::path source = scratch.Root() / "compilation";
    fs::path out = scratch.Root() / "out";
    fs::path image = out / "set.iso";
};

TEST_F(DiscImageWriterTest, TheImageReadsBackWithBothTreesAndItsLabels) {
    std::uint64_t lastDone = 0;
    std::uint64_t lastTotal = 0;
    const DiscImageWrite made = Run([&](std::uint64_t done, std::uint64_t total) {
        EXPECT_LE(done, total);
        lastDone = done;
        lastTotal = total;
        return true;
    });
    ASSERT_EQ(made.outcome, DiscImageWrite::Outcome::kWritten) << made.why;
    EXPECT_EQ(lastDone, lastTotal);
    // The image is the only name left in the folder, so a temporary file made beside it has been
    // renamed or removed.
    EXPECT_EQ(Names(out), std::vector<std::string>{"set.iso"});
    std::string why;
    const auto joliet = OpenDiscImage(image.string(), ImageTree::Joliet, &why);
    ASSERT_TRUE(joliet) << why;
    EXPECT_TRUE(joliet->HasJoliet());
    // Though the Joliet tree is open, the label read is the first of the two given to the writer.
    // The second is checked in the raw bytes further down.
    EXPECT_EQ(joliet->VolumeLabel(), "THORNQUILL_KLASSIKER");
    EXPECT_EQ(joliet->Read("Sternenf\xC3\xA4nger/Sternenf\xC3\xA4nger.html", 100), "<p>Sterne</p>");
    EXPECT_EQ(joliet->Size("MY-GAME/GAME.EXE"), 3u << 20);
    const auto plain = OpenDiscImage(image.string(), ImageTree::Iso9660, &why);
    ASSERT_TRUE(plain) << why;
    // The plain tree has upper-case names of at most eight characters and three for the extension:
    // "Pelldrake.ini" becomes PELLDRAK.INI, ".html" becomes .HTM, and the hyphen in MY-GAME
    // becomes an underscore.
    EXPECT_EQ(plain->Read("STERNENF/STERNENF.HTM", 100), "<p>Sterne</p>");
    EXPECT_EQ(plain->Kind("MY_GAME/GAME.EXE"), EntryKind::File);
    EXPECT_EQ(plain->Read("PELLDRAK.INI", 100), "[Launcher]\r\n");
    // The Joliet volume's label, which Windows shows, is the one given, in UTF-16.
    std::ifstream bytes(image, std::ios::binary);
    std::string descriptor(2048, '\0');
    // ISO 9660 volume descriptors start at sector 16 with the primary one. The Joliet descriptor
    // is expected in the next sector, at byte 17 * 2048 = 34816.
    bytes.seekg(17 * 2048);
    bytes.read(descriptor.data(), 2048);
    // The escape sequences at offset 88 tell a Joliet descriptor from another supplementary one.
    // All three Joliet levels begin with these two bytes and differ in the third.
    ASSERT_EQ(descriptor.substr(88, 2), "%/");
    // The length must be given, because the text starts with a zero byte and would otherwise end
    // there. The label's 16 characters at two bytes each, high byte first, fill the 32-byte field
    // at offset 40 exactly.
    const std::string label =
        std::string("\0T\0h\0o\0r\0n\0q\0u\0i\0l\0l\0 \0K\0l\0\xE4\0s\0s", 32);
    EXPECT_EQ(descriptor.substr(40, 32), label);
}

TEST_F(DiscImageWriterTest, AFailedOrCancelledRunLeavesNothing) {
    const struct {
        const char* what;
        std::optional<DiskCall> call;
        int error;
        // Matching calls let through before the fault begins: with 1, the first read succeeds and
        // the second fails.
        int skip;
        std::string pathPart;
        int cancelAfter;  // progress calls; -1: never
        DiscImageWrite::Outcome outcome;
    } cases[] = {
        {"a full disk", DiskCall::kWrite, ENOSPC, 0, "", -1, DiscImageWrite::Outcome::kFailed},
        {"a full disk at the end", DiskCall::kFsync, ENOSPC, 0, "", -1,
         DiscImageWrite::Outcome::kFailed},
        {"a file that cannot be read", DiskCall::kRead, EIO, 1, "", -1,
         DiscImageWrite::Outcome::kFailed},
        {"a file that cannot be opened", DiskCall::kOpen, EACCES, 0, "GAME.EXE", -1,
         DiscImageWrite::Outcome::kFailed},
        {"a rename that fails", DiskCall::kRename, EIO, 0, "", -1,
         DiscImageWrite::Outcome::kFailed},
        {"no temporary file", DiskCall::kMkstemp, EROFS, 0, "", -1,
         DiscImageWrite::Outcome::kFailed},
        {"cancelled while reading", std::nullopt, 0, 0, "", 3, DiscImageWrite::Outcome::kCancelled},
        {"cancelled while writing", std::nullopt, 0, 0, "", 12,
         DiscImageWrite::Outcome::kCancelled},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // Declared inside the loop, so the real calls are back before the next case starts. It
        // stays empty for the cancelled cases, which run on a working disk.
        std::optional<DiskFault> fault;
        if (test.call) {
            fault.emplace(*test.call, test.error, test.skip, test.pathPart);
        }
        int calls = 0;
        const DiscImageWrite made = Run([&](std::uint64_t, std::uint64_t) {
            // With cancelAfter 3, the first two calls answer true and the third answers false.
            // With -1 the left side is already true, so nothing is counted and the run is never
            // cancelled.
            return test.cancelAfter < 0 || ++calls < test.cancelAfter;
        });
        EXPECT_EQ(made.outcome, test.outcome) << made.why;
        if (test.outcome == DiscImageWrite::Outcome::kFailed) {
            EXPECT_NE(made.why, "");
        }
        // The fault is still in force here, so the writer has had to clean up while the disk was
        // failing.
        EXPECT_TRUE(fs::is_empty(out));
    }
}

// A file at the target is replaced only where the user said so; otherwise it stays as it was.
TEST_F(DiscImageWriterTest, AnExistingFileIsReplacedOnlyWhenAllowed) {
    Write(image, "mine");
    const DiscImageWrite refused = Run();
    EXPECT_EQ(refused.outcome, DiscImageWrite::Outcome::kFailed);
    EXPECT_EQ(Names(out), std::vector<std::string>{"set.iso"});
    // Four bytes is the length of "mine": the refused run has not truncated the file.
    EXPECT_EQ(fs::file_size(image), 4u);
    const DiscImageWrite replaced = Run([](std::uint64_t, std::uint64_t) { return true; }, true);
    EXPECT_EQ(replaced.outcome, DiscImageWrite::Outcome::kWritten) << replaced.why;
    EXPECT_EQ(Names(out), std::vector<std::string>{"set.iso"});
    // GAME.EXE alone takes 3 MiB, so a larger file can only be the new image.
    EXPECT_GT(fs::file_size(image), 3u << 20);
}

}  // namespace
}  // namespace pelldrake
