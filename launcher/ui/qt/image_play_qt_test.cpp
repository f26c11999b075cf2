// The launcher played from a compilation's disc image, as a player meets it: the dialog shows the
// disc's titles and picture, and a DOS game's Start button starts DOSBox (a stand-in that
// records how) with the image mounted as its CD-ROM drive, from a working folder in the cache;
// a sheet naming its .bin in other case is given to DOSBox corrected, from the cache, and the
// chooser takes an image as it takes a folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "bitmap_fixture.h"
#include "core/files/host_path.h"
#include "res/resource.h"
#include "testing/scratch_folder.h"
#include "ui/launcher_app.h"
#include "ui/launcher_dialog.h"
#include "ui/posix/image_play_posix.h"
#include "ui/qt/compilation_chooser_qt.h"
#include "ui/qt/image_source_qt.h"
#include "ui/tests/compilation_fixture.h"
#include "ui/tests/test_driver.h"

namespace pelldrake::ui::testing {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kArtColour = 0x3366CCu;
const std::string kKroeteTitle =
    "Kr\xF6"
    "te im Nebel (DOS)";

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A compilation with a DOS game, mastered by xorriso into an .iso, and copied as a ripper's
// .bin with a sheet that names it in capitals; a stand-in DOSBox on the search path, and a cache
// folder of the test's own.
class ImagePlay : public ::testing::Test {
protected:
    ImagePlay() : discs("Meine Discs") {
        compilation.WriteIni("[Launcher]\r\nName=" + UniqueName("Image") +
                             "\r\nNumButtons=2\r\nGame1Name=" + kKroeteTitle +
                             "\r\nGame1Prog=dosbox\r\nGame1Path=kroete\r\nGame1Exe=kroete.com\r\n"
                             "Game1Cmd=/schnell\r\nGame2Name=Sternenf\xE4nger\r\n");
        compilation.WriteFile("KROETE/KROETE.COM", "\xB4\x09");
        compilation.WriteFile("gameart.bmp", SolidBitmap(401, 473, kArtColour));
        iso = discs.Root() / "Thornquill Sammlung.iso";
        const std::string command = std::string("'") + XORRISO + "' -outdev '" + iso.string() +
                                    "' -joliet on -map '" + compilation.Root().string() +
                                    "' / -commit >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        fs::create_directories(discs.Root() / "Rips");
        fs::copy_file(iso, discs.Root() / "Rips" / "Thornquill.bin");
        std::ofstream(discs.Root() / "Rips" / "Thornquill.cue", std::ios::binary)
            << "FILE \"THORNQUILL.BIN\" BINARY\r\n  TRACK 01 MODE1/2048\r\n"
               "    INDEX 01 00:00:00\r\n";
        dosbox = compilation.PlaceStandIn("host bin/dosbox");
        const char* saved = std::getenv("XDG_CACHE_HOME");
        savedCache = saved ? std::optional<std::string>(saved) : std::nullopt;
        setenv("XDG_CACHE_HOME", (discs.Root() / "cache").c_str(), 1);
    }

    ~ImagePlay() override {
        posix::PlayFromImage(nullptr);
        if (savedCache) {
            setenv("XDG_CACHE_HOME", savedCache->c_str(), 1);
        } else {
            unsetenv("XDG_CACHE_HOME");
        }
    }

    fs::path Cache() const { return discs.Root() / "cache" / "pelldrake"; }

    // Runs the launcher on the image at path as main does, with script on its dialog.
    void RunOnImage(const fs::path& path, const std::function<void(Dialog&)>& script) {
        std::string why;
        const std::shared_ptr<const posix::PlayedImage> image =
            posix::OpenPlayedImage(path.string(), &why);
        ASSERT_TRUE(image) << why;
        ASSERT_TRUE(image->ini.has_value());
        posix::PlayFromImage(image);
        bool ran = false;
        Post([&] {
            Dialog* dialog = ActiveDialog();
            ASSERT_NE(dialog, nullptr) << "the launcher dialog did not open";
            script(*dialog);
            ran = true;
            Click(*dialog, kIdCancel);
        });
        LauncherApp app;
        app.SetCompilation(qt::ImageSource(image));
        EXPECT_FALSE(app.InitInstance());
        DiscardQuitRequest();
        EXPECT_TRUE(ran);
    }

    Compilation compilation;
    test_support::ScratchFolder discs;
    fs::path iso;
    fs::path dosbox;
    std::optional<std::string> savedCache;
};

TEST_F(ImagePlay, ShowsTheDiscsTitlesAndPictureAndMountsTheDiscForADosGame) {
    const SearchPathOverride path(dosbox.parent_path());
    RunOnImage(iso, [&](Dialog& dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_TITLE1), kKroeteTitle);
        EXPECT_EQ(ItemText(dialog, IDC_TITLE2), "Sternenf\xE4nger");
        EXPECT_FALSE(IsItemVisible(dialog, IDC_START3));
        ProcessEvents();
        const Rect frame = dialog.ItemRect(IDC_ART_FRAME);
        EXPECT_EQ(PixelAt(dialog, {frame.left + 3, frame.top + 3}), kArtColour);

        Click(dialog, IDC_START1);
        const auto records = WaitForStartRecords(dosbox, 1);
        ASSERT_EQ(records.size(), 1u);
        const std::vector<std::string> expected{
            "-c",          "imgmount D \"" + iso.string() + "\" -t iso",
            "-c",          "D:",
            "-c",          "cd \\KROETE",
            "-c",          "kroete.com /schnell",
            "-c",          "exit",
            "-fullscreen", "-noconsole"};
        EXPECT_EQ(records[0].arguments, expected);
        // DOSBox works outside the image, in the cache folder, which the start made.
        std::error_code error;
        EXPECT_TRUE(fs::equivalent(records[0].cwd, Cache(), error)) << records[0].cwd;
    });
}

TEST_F(ImagePlay, GivesDosBoxTheSheetOfABinCorrectedInTheCacheFolder) {
    const SearchPathOverride path(dosbox.parent_path());
    const fs::path rips = discs.Root() / "Rips";
    RunOnImage(rips / "Thornquill.bin", [&](Dialog& dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_TITLE1), kKroeteTitle);
        Click(dialog, IDC_START1);
        const auto records = WaitForStartRecords(dosbox, 1);
        ASSERT_EQ(records.size(), 1u);
        ASSERT_GE(records[0].arguments.size(), 2u);
        const std::string& mount = records[0].arguments[1];
        const std::string prefix = "imgmount D \"" + (Cache() / "Thornquill-").string();
        ASSERT_EQ(mount.compare(0, prefix.size(), prefix), 0) << mount;
        const std::string corrected =
            mount.substr(std::string("imgmount D \"").size(),
                         mount.size() - std::string("imgmount D \"\" -t iso").size());
        EXPECT_EQ(ReadAll(corrected), "FILE \"" + (rips / "Thornquill.bin").string() +
                                          "\" BINARY\r\n  TRACK 01 MODE1/2048\r\n"
                                          "    INDEX 01 00:00:00\r\n");
    });
    // Nothing was written beside the image.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(rips)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Thornquill.bin", "Thornquill.cue"}));
}

TEST_F(ImagePlay, TheChooserTakesADiscImage) {
    Post([&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr) << "no chooser shown";
        chooser->setDirectory(QString::fromStdString(discs.Root().string()));
        chooser->selectFile(QString::fromStdString(iso.filename().string()));
        QMetaObject::invokeMethod(chooser, "accept");
        // A chooser that stays open took no file.
        Post([] {
            if (auto* open = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "the chooser did not take the image";
                open->reject();
            }
        });
    });
    const std::optional<std::string> chosen =
        qt::ChooseCompilationFolder(compilation.Root().string(), [](const std::string& path) {
            std::string why;
            const auto image = posix::OpenPlayedImage(path, &why);
            return image && image->ini;
        });
    ASSERT_TRUE(chosen.has_value());
    EXPECT_TRUE(fs::equivalent(*chosen, iso));
}

}  // namespace
}  // namespace pelldrake::ui::testing
