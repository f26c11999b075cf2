// The launcher played from a compilation's disc image, as a player meets it: the dialog shows the
// disc's titles and picture, and a DOS game's Start button starts DOSBox (a stand-in that
// records how) with the image mounted as its CD-ROM drive, from a working folder in the cache;
// a sheet naming its .bin in other case is given to DOSBox corrected, from the cache, and the
// chooser takes an image as it takes a folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "bitmap_fixture.h"
#include "core/files/host_path.h"
#include "res/resource.h"
#include "testing/disc_images.h"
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
const std::string kManual = "<html>Das Handbuch</html>";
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
                             "Game1Cmd=/schnell\r\nGame2Name=Sternenf\xE4nger\r\n"
                             "GameManual=handbuch f\xFCr alle.html\r\n");
        compilation.WriteFile("KROETE/KROETE.COM", "\xB4\x09");
        compilation.WriteFile("Manuals/Handbuch f\xC3\xBCr alle.html", kManual);
        compilation.WriteFile("Manuals/Anderes.txt", "not copied");
        compilation.WriteFile("gameart.bmp", SolidBitmap(401, 473, kArtColour));
        iso = discs.Root() / "Thornquill Sammlung.iso";
        EXPECT_TRUE(test_support::MasterDiscImage(XORRISO, compilation.Root(), iso, true,
                                                  "THORNQUILL"))
            << iso;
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

TEST_F(ImagePlay, OpensTheManualFromACopyOfItInTheCacheFolder) {
    const fs::path opener = compilation.PlaceStandIn("host bin/xdg-open");
    const SearchPathOverride path(opener.parent_path());
    RunOnImage(iso, [&](Dialog& dialog) {
        std::optional<MessageBoxSeen> shown;
        Post([&] { shown = DismissMessageBox(); });
        Click(dialog, IDC_MANUAL);
        ProcessEvents();
        EXPECT_FALSE(shown.has_value()) << shown->text;
        const auto records = WaitForStartRecords(opener, 1);
        ASSERT_EQ(records.size(), 1u);
        ASSERT_EQ(records[0].arguments.size(), 1u);
        const fs::path copy = records[0].arguments[0];
        EXPECT_EQ(copy.filename(), "Handbuch f\xC3\xBCr alle.html");
        EXPECT_EQ(copy.string().rfind(Cache().string() + "/", 0), 0u) << copy;
        EXPECT_EQ(ReadAll(copy), kManual);
        // The manual alone: the other files of its folder stay on the disc.
        EXPECT_FALSE(fs::exists(copy.parent_path() / "Anderes.txt"));
    });
}

TEST_F(ImagePlay, AManualThatCannotBeCopiedIsToldAndNothingOpens) {
    const fs::path opener = compilation.PlaceStandIn("host bin/xdg-open");
    const SearchPathOverride path(opener.parent_path());
    // The cache folder cannot be made: a file stands where it belongs.
    std::ofstream(discs.Root() / "cache", std::ios::binary) << "a file";
    RunOnImage(iso, [&](Dialog& dialog) {
        std::optional<MessageBoxSeen> shown;
        Post([&] { shown = DismissMessageBox(); });
        Click(dialog, IDC_MANUAL);
        ProcessEvents();
        ASSERT_TRUE(shown.has_value());
        EXPECT_NE(shown->text.find("could not be copied out of the disc image"), std::string::npos)
            << shown->text;
        EXPECT_TRUE(ReadStartRecords(opener).empty());
    });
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

// The progress window of a copy out of an image, once it shows; null before.
QProgressDialog* ShownProgress() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* progress = qobject_cast<QProgressDialog*>(widget);
            progress != nullptr && progress->isVisible()) {
            return progress;
        }
    }
    return nullptr;
}

// A copy of 200 steps, each after pause; where progress says to stop, none.
posix::ImageCopier Copier(std::chrono::milliseconds pause, int* steps) {
    return [pause, steps](const CopyProgress& progress, std::string* why) {
        for (*steps = 0; *steps < 200; ++*steps) {
            std::this_thread::sleep_for(pause);
            if (!progress(static_cast<std::uint64_t>(*steps), 200)) {
                why->clear();
                return std::optional<std::string>();
            }
        }
        return std::optional<std::string>("/copied");
    };
}

TEST(ImageCopyProgress, ShowsWhereTheCopyTakesLongAndItsCancelStopsIt) {
    bool shown = false;
    bool watching = true;
    std::function<void()> watch = [&] {
        if (QProgressDialog* progress = ShownProgress()) {
            shown = true;
            QPushButton* cancel = progress->findChild<QPushButton*>();
            ASSERT_NE(cancel, nullptr);
            cancel->click();
        } else if (watching) {
            Post(watch);
        }
    };
    Post(watch);
    int steps = 0;
    std::string why;
    const std::optional<std::string> copied =
        posix::CopyWithProgress(200, Copier(std::chrono::milliseconds(20), &steps), &why);
    watching = false;
    EXPECT_TRUE(shown);
    EXPECT_EQ(copied, std::nullopt);
    EXPECT_EQ(why, "The copy was cancelled.");
    // Stopped where the user cancelled, long before its end: a copy of four seconds shows its
    // window as soon as Qt's estimate says so.
    EXPECT_LT(steps, 150);
    EXPECT_EQ(ShownProgress(), nullptr);
}

TEST(ImageCopyProgress, ACopyOfMomentsShowsNoWindow) {
    bool shown = false;
    bool watching = true;
    std::function<void()> watch = [&] {
        shown = shown || ShownProgress() != nullptr;
        if (watching) {
            Post(watch);
        }
    };
    Post(watch);
    int steps = 0;
    std::string why;
    const std::optional<std::string> copied =
        posix::CopyWithProgress(200, Copier(std::chrono::milliseconds(0), &steps), &why);
    watching = false;
    ProcessEvents();
    EXPECT_EQ(copied, std::optional<std::string>("/copied"));
    EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace pelldrake::ui::testing
