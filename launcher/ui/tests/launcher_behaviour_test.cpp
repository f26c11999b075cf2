// The launcher's behaviour as a user meets it, run on the real backend of the build (Qt on
// Linux, Win32 under Wine): a compilation folder per case, the launcher started in it as the
// program starts it, its dialog driven through its controls, and stand-in programs that record
// what the launcher started.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bitmap_fixture.h"
#include "core/layout/launcher_geometry.h"
#include "core/picture/bitmap_writer.h"
#include "core/start/start_command.h"
#include "core/text/text_encoding.h"
#include "host/base_directory.h"
#include "res/resource.h"
#include "ui/about_dialog.h"
#include "ui/launcher_app.h"
#include "ui/launcher_dialog.h"
#include "ui/platform.h"
#include "ui/tests/compilation_fixture.h"
#include "ui/tests/expect_rect.h"
#include "ui/tests/test_driver.h"
#include "ui/tests/test_platform.h"
#include "ui/tests/windows_layout.h"

namespace pelldrake::ui::testing {
namespace {

namespace fs = std::filesystem;

// Slots count from 1 and the IDs must follow one another in resource.h: slot 3 is IDC_START1 + 2.
int StartId(int slot) {
    return IDC_START1 + slot - 1;
}
// The same rule for the titles, so IDC_TITLE1 to IDC_TITLE7 must stay consecutive.
int TitleId(int slot) {
    return IDC_TITLE1 + slot - 1;
}

// Puts the section line before the body; the body brings its own line ends.
std::string Ini(const std::string& body) {
    return "[Launcher]\r\n" + body;
}

enum class Ending { CloseWithQuitButton, EndsByItself };

// Starts the launcher as the program does and runs script inside its dialog. With
// CloseWithQuitButton the script's end clicks "Beenden"; with EndsByItself the launcher must
// end on its own (a hang fails the test by its timeout).
void RunLauncher(const std::function<void(Dialog&)>& script,
                 Ending ending = Ending::CloseWithQuitButton) {
    bool scriptRan = false;
    // Posted before the launcher starts, because InitInstance returns only when the dialog has
    // closed; the script runs from within the dialog's event handling. The captured locals outlive
    // it for the same reason.
    Post([&] {
        Dialog* dialog = ActiveDialog();
        ASSERT_NE(dialog, nullptr) << "the launcher dialog did not open";
        EXPECT_NE(dynamic_cast<LauncherDialog*>(dialog), nullptr);
        // A failed ASSERT in the script returns from the script alone, so the lines below still
        // run and the dialog is still closed.
        script(*dialog);
        scriptRan = true;
        // The script may have closed the dialog itself; the address is then merely compared, not
        // used.
        if (ending == Ending::CloseWithQuitButton && ActiveDialog() == dialog) {
            Click(*dialog, kIdCancel);
        }
    });
    LauncherApp app;
    EXPECT_FALSE(app.InitInstance());
    // A quit request left over could reach the next event loop, and some tests run the launcher
    // twice in one process.
    DiscardQuitRequest();
    // Catches a launcher that returned without opening a dialog, where the posted function may not
    // have run.
    EXPECT_TRUE(scriptRan);
}

// The message box the launcher shows instead of its dialog, if any.
std::optional<MessageBoxSeen> RunLauncherExpectingMessage() {
    std::optional<MessageBoxSeen> seen;
    // Posted before the launcher starts, as the message box blocks InitInstance until it is
    // dismissed; seen stays empty if none came up.
    Post([&] { seen = DismissMessageBox(); });
    LauncherApp app;
    EXPECT_FALSE(app.InitInstance());
    return seen;
}

// Clicks only when the box is clear, since another click would untick it.
void Tick(Dialog& dialog) {
    if (!dialog.IsItemChecked(IDC_CLOSE_ON_START)) {
        Click(dialog, IDC_CLOSE_ON_START);
    }
    ASSERT_TRUE(dialog.IsItemChecked(IDC_CLOSE_ON_START));
}

// These three do not depend on the INI file: the tests expect them to be usable with no file at
// all.
void ExpectAlwaysThere(Dialog& dialog) {
    for (int id : {IDC_MANUAL, kIdCancel, IDC_CLOSE_ON_START}) {
        EXPECT_TRUE(IsItemVisible(dialog, id)) << id;
        EXPECT_TRUE(IsItemEnabled(dialog, id)) << id;
    }
}

// Compares what the paths lead to, not their spelling, so links or a trailing separator make no
// difference; an error, such as a missing folder, counts as not the same.
bool SameFolder(const std::string& a, const fs::path& b) {
    std::error_code error;
    return fs::equivalent(fs::path(a), b, error);
}

// ---- the dialog as it opens ----

struct SlotCountCase {
    // Text rather than a number, as the INI file may hold anything here.
    const char* numButtons;
    int visibleSlots;
};

class SlotCount : public ::testing::TestWithParam<SlotCountCase> {};

TEST_P(SlotCount, ShowsExactlyTheConfiguredSlotsWithTheirTitles) {
    Compilation compilation;
    // Named uniquely: CTest runs the cases side by side, and one name would refuse all but one.
    const std::string name = UniqueName("Thornquill Classics");
    std::string body =
        "Name=" + name + "\r\nNumButtons=" + std::string(GetParam().numButtons) + "\r\n";
    // Every slot gets a name whatever the count, so a hidden slot is hidden by NumButtons and not
    // for want of a title.
    for (int slot = 1; slot <= 7; ++slot) {
        body += "Game" + std::to_string(slot) + "Name=Game number " + std::to_string(slot) + "\r\n";
    }
    compilation.WriteIni(Ini(body));

    RunLauncher([&](Dialog& dialog) {
        EXPECT_EQ(Caption(dialog), name);
        for (int slot = 1; slot <= 7; ++slot) {
            const bool shown = slot <= GetParam().visibleSlots;
            // A hidden slot must be disabled as well, so visibility and enabling are checked
            // against the same flag.
            for (int id : {StartId(slot), TitleId(slot)}) {
                EXPECT_EQ(IsItemVisible(dialog, id), shown) << "slot " << slot;
                EXPECT_EQ(IsItemEnabled(dialog, id), shown) << "slot " << slot;
            }
            if (shown) {
                EXPECT_EQ(ItemText(dialog, TitleId(slot)), "Game number " + std::to_string(slot));
                EXPECT_EQ(ItemText(dialog, StartId(slot)), "Starten");
            }
        }
        ExpectAlwaysThere(dialog);
        // The frame control stays hidden although its rectangle is where the picture is painted.
        EXPECT_FALSE(IsItemVisible(dialog, IDC_ART_FRAME));
    });
}

// Leading digits count and the rest is ignored (3 Spiele gives 3), text without digits gives 0,
// and the result is held between 0 and 7. 2147483648 is one more than an int holds and must still
// give 7 instead of turning negative.
INSTANTIATE_TEST_SUITE_P(NumButtons, SlotCount,
                         ::testing::Values(SlotCountCase{"0", 0}, SlotCountCase{"3", 3},
                                           SlotCountCase{"7", 7}, SlotCountCase{"3 Spiele", 3},
                                           SlotCountCase{"Drei", 0}, SlotCountCase{"8", 7},
                                           SlotCountCase{"2147483648", 7}, SlotCountCase{"-1", 0},
                                           SlotCountCase{"-2147483648", 0}),
                         [](const ::testing::TestParamInfo<SlotCountCase>& info) {
                             // A stable name of letters, digits and underscores: "minus_1",
                             // "3_Spiele".
                             std::string name;
                             for (const char* c = info.param.numButtons; *c != '\0'; ++c) {
                                 if (*c == '-') {
                                     name += "minus_";
                                 } else {
                                     // The cast is needed because isalnum is undefined for
                                     // negative char values.
                                     name +=
                                         std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                                 }
                             }
                             return name;
                         });

// The folder is left empty: a missing Pelldrake.ini is no error, the launcher opens as if it had
// neither a name nor slots.
TEST(LauncherDialog, WithoutIniFileShowsNoSlotAndAnEmptyCaption) {
    Compilation compilation;
    RunLauncher([](Dialog& dialog) {
        EXPECT_EQ(Caption(dialog), "");
        for (int slot = 1; slot <= 7; ++slot) {
            EXPECT_FALSE(IsItemVisible(dialog, StartId(slot)));
            EXPECT_FALSE(IsItemVisible(dialog, TitleId(slot)));
        }
        ExpectAlwaysThere(dialog);
    });
}

TEST(LauncherDialog, MissingTitleGivesAnEmptyFrameCaptionAndTitlesKeepTheirBytes) {
    Compilation compilation;
    // The literals are split after \xDF because a hex escape takes in every hex digit that
    // follows, and e and b are such digits. The bytes are Windows-1252 and are expected back
    // unchanged.
    compilation.WriteIni(
        Ini("Name=Spiele f\xFCr Kinder\r\nNumButtons=2\r\n"
            "Game1Name=Gr\xFC\xDF"
            "e aus Stra\xDF"
            "burg\r\n"));
    RunLauncher([](Dialog& dialog) {
        EXPECT_EQ(Caption(dialog), "Spiele f\xFCr Kinder");
        EXPECT_EQ(ItemText(dialog, TitleId(1)),
                  "Gr\xFC\xDF"
                  "e aus Stra\xDF"
                  "burg");
        // Slot 2 is shown without a Game2Name entry, so its title is empty.
        EXPECT_EQ(ItemText(dialog, TitleId(2)), "");
        EXPECT_EQ(ItemText(dialog, IDC_CLOSE_ON_START),
                  "Launcher beim Starten schlie\xDF"
                  "en");
    });
}

TEST(LauncherDialog, CheckBoxStartsUncheckedWhateverItWasAtTheLastClose) {
    Compilation compilation;
    compilation.WriteIni(Ini("Name=" + UniqueName("Box") + "\r\nNumButtons=1\r\n"));
    RunLauncher([](Dialog& dialog) {
        EXPECT_FALSE(dialog.IsItemChecked(IDC_CLOSE_ON_START));
        Tick(dialog);
    });
    // Same folder and same process as the first run, so a state kept in either would show here.
    RunLauncher([](Dialog& dialog) { EXPECT_FALSE(dialog.IsItemChecked(IDC_CLOSE_ON_START)); });
}

TEST(LauncherDialog, SystemMenuCarriesTheAboutEntry) {
    Compilation compilation;
    RunLauncher([](Dialog& dialog) {
        // The entry's text is compared raw, with the ampersand that marks its access key.
        EXPECT_EQ(SystemMenuItemText(dialog, IDM_ABOUT), "&About Thornquill...");
    });
}

// ---- the picture ----

constexpr unsigned kArtColour = 0xC81E28;

struct ArtCase {
    const char* name;
    std::function<std::string()> file;  // nullptr: no file at all
    bool pictureShows;
};

class Art : public ::testing::TestWithParam<ArtCase> {};

TEST_P(Art, IsPaintedIntoTheFrameOrLeavesThePlainBackground) {
    Compilation compilation;
    // An empty function means no file, so gameart.bmp is not even created.
    if (GetParam().file) {
        compilation.WriteFile("gameart.bmp", GetParam().file());
    }
    RunLauncher([](Dialog& dialog) {
        // Lets pending painting happen before pixels are read.
        ProcessEvents();
        const Rect frame = dialog.ItemRect(IDC_ART_FRAME);
        // Three pixels to either side of the left edge, clear of the edge itself.
        const auto inside = PixelAt(dialog, {frame.left + 3, frame.top + 3});
        const auto beside = PixelAt(dialog, {frame.left - 3, frame.top + 3});
        // PixelAt may have no answer, so both results are checked before they are dereferenced.
        ASSERT_TRUE(inside && beside);
        // One comparison serves both outcomes: the colour must be there exactly when the case says
        // so.
        EXPECT_EQ(*inside == kArtColour, GetParam().pictureShows);
        EXPECT_NE(*beside, kArtColour);
    });
}

INSTANTIATE_TEST_SUITE_P(
    GameArt, Art,
    ::testing::Values(
        ArtCase{"missing", nullptr, false},
        ArtCase{"larger_than_the_frame", [] { return SolidBitmap(1200, 1000, kArtColour); }, true},
        ArtCase{"small", [] { return SolidBitmap(16, 16, kArtColour); }, true},
        ArtCase{"truncated", [] { return SolidBitmap(300, 300, kArtColour).substr(0, 5000); },
                false},
        ArtCase{"absurd_size",
                [] {
                    std::string file = SolidBitmap(4, 4, kArtColour);
                    // Bytes 18 to 21 of a bitmap file with the usual info header hold the width,
                    // lowest byte first, so it becomes 0x7F7F7F, over 8 million pixels, while the
                    // file has data for 4.
                    file[18] = file[19] = file[20] = '\x7F';
                    return file;
                },
                false},
        ArtCase{"not_a_bitmap", [] { return std::string("GIF89a not a bitmap at all"); }, false}),
    [](const ::testing::TestParamInfo<ArtCase>& info) { return std::string(info.param.name); });

TEST(LauncherDialog, PictureIsCutAtTheFrameEdges) {
    Compilation compilation;
    compilation.WriteFile("gameart.bmp", SolidBitmap(1600, 1600, kArtColour));
    RunLauncher([](Dialog& dialog) {
        ProcessEvents();
        const Rect frame = dialog.ItemRect(IDC_ART_FRAME);
        const Rect client = dialog.ClientRect();
        // right and bottom lie just outside the rectangle, so right - 2 is still within it. A
        // pixel that cannot be read compares unequal and fails.
        EXPECT_EQ(PixelAt(dialog, {frame.right - 2, frame.bottom - 2}), kArtColour);
        // Looks beyond the frame only where the client area still has pixels.
        if (frame.right + 2 < client.right) {
            EXPECT_NE(PixelAt(dialog, {frame.right + 1, frame.top + 3}), kArtColour);
        }
        if (frame.bottom + 2 < client.bottom) {
            EXPECT_NE(PixelAt(dialog, {frame.left + 3, frame.bottom + 1}), kArtColour);
        }
    });
}

// The pictures the studio writes, in both of their forms, shown by each platform's own loader
// exactly as written: each pixel of the frame where the picture says.
TEST(LauncherDialog, PicturesAsTheStudioWritesThemShowPixelForPixel) {
    const PixelSize frameSize = PictureFrameSize();
    // A few colours (8 bits with a palette), and a colour per pixel along a ramp (24 bits).
    const auto fewColours = [](int x, int y) -> std::uint32_t {
        // Three colours in blocks of 50 pixels: at (57, 301) 1 + 6 = 7 leaves 1, so x < 200 picks
        // 0xAB0000; at (199, 10) 3 + 0 leaves 0 and gives 0x123456.
        return (x / 50 + y / 50) % 3 == 0 ? 0x123456u : (x < 200 ? 0xAB0000u : 0x00CD00u);
    };
    // Red follows x, green y and blue their sum: (57, 301) gives 57, 301 - 256 = 45 and 358 - 256
    // = 102, that is 0x392D66. Swapped channels or axes would therefore show.
    const auto manyColours = [](int x, int y) -> std::uint32_t {
        return static_cast<std::uint32_t>((x % 256) << 16 | (y % 256) << 8 | ((x + y) % 256));
    };
    // Two lambdas have two types; wrapping both in std::function makes one list of them.
    for (const auto& colourAt : {std::function<std::uint32_t(int, int)>(fewColours),
                                 std::function<std::uint32_t(int, int)>(manyColours)}) {
        Picture picture{frameSize.width, frameSize.height, {}};
        // Row by row from the top, so the pixel at (x, y) lies at y * width + x.
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                picture.pixels.push_back(colourAt(x, y));
            }
        }
        // A fresh folder for each picture; its destructor also puts the working directory back
        // before the next round.
        Compilation compilation;
        compilation.WriteFile("gameart.bmp", WriteBitmapFile(picture));
        RunLauncher([&](Dialog& dialog) {
            ProcessEvents();
            const Rect frame = dialog.ItemRect(IDC_ART_FRAME);
            for (const Point at : {Point{0, 0}, Point{199, 10}, Point{200, 10}, Point{57, 301},
                                   Point{frameSize.width - 1, frameSize.height - 1}}) {
                EXPECT_EQ(PixelAt(dialog, {frame.left + at.x, frame.top + at.y}),
                          colourAt(at.x, at.y))
                    << at.x << ", " << at.y;
            }
        });
    }
}

// ---- the layout ----

// The client area and the rectangle of every control, in template order and, for a control
// with an ID, found by it.
void ExpectWindowsLayout(const Dialog& dialog, const DialogLayout& layout) {
    ExpectRect(dialog.ClientRect(), layout.client, "client area");
    const std::vector<Rect> rects = ControlRects(dialog);
    // The rectangles are matched by position, so differing counts must stop here.
    ASSERT_EQ(rects.size(), layout.controls.size());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const ControlLayout& expected = layout.controls[i];
        const std::string what =
            "control " + std::to_string(i) + " (ID " + std::to_string(expected.id) + ")";
        ExpectRect(rects[i], expected.rect, what);
        // -1 marks controls without an ID of their own, which cannot be looked up.
        if (expected.id != -1) {
            ExpectRect(dialog.ItemRect(expected.id), expected.rect, what + " found by its ID");
        }
    }
}

TEST(LauncherLayout, LauncherHasTheRectanglesOfTheWindowsDialog) {
    Compilation compilation;
    compilation.WriteIni(Ini("Name=" + UniqueName("Layout") + "\r\nNumButtons=7\r\n"));
    RunLauncher([](Dialog& dialog) {
        // The figures the publisher sees under Windows.
        ExpectRect(dialog.ClientRect(), Rect{0, 0, 618, 496}, "client area");
        // Written out apart from kLauncherLayout, so that a wrong entry for the picture frame in
        // that table cannot pass unnoticed.
        ExpectRect(dialog.ItemRect(IDC_ART_FRAME), Rect{207, 11, 608, 484}, "picture frame");
        ExpectWindowsLayout(dialog, kLauncherLayout);
    });
}

TEST(LauncherLayout, AboutBoxHasTheRectanglesOfTheWindowsDialog) {
    Compilation compilation;
    RunLauncher([](Dialog& launcher) {
        bool seen = false;
        // Posted first, because SendSysCommand does not return while the About box is open; the
        // click on OK is what lets it.
        Post([&] {
            Dialog* about = ActiveDialog();
            ASSERT_NE(about, nullptr);
            ExpectWindowsLayout(*about, kAboutLayout);
            seen = true;
            Click(*about, kIdOk);
        });
        SendSysCommand(launcher, IDM_ABOUT);
        // Fails if the box did not open, as the checks in the posted function would then not have
        // run.
        EXPECT_TRUE(seen);
    });
}

TEST(LauncherLayout, PictureDrawnForTheFrameShowsToItsLastRowAndColumn) {
    constexpr unsigned kEdgeColour = 0x1E28C8;
    Compilation compilation;
    // The size equals the frame's: 608 - 207 = 401 and 484 - 11 = 473, so nothing is cut and the
    // last column falls on right - 1.
    compilation.WriteFile("gameart.bmp", EdgedBitmap(401, 473, kArtColour, kEdgeColour));
    RunLauncher([&](Dialog& dialog) {
        ProcessEvents();
        const Rect frame = dialog.ItemRect(IDC_ART_FRAME);
        EXPECT_EQ(PixelAt(dialog, {frame.left, frame.top}), kArtColour);
        EXPECT_EQ(PixelAt(dialog, {frame.right - 1, frame.top}), kEdgeColour);
        EXPECT_EQ(PixelAt(dialog, {frame.left, frame.bottom - 1}), kEdgeColour);
        // One pixel in from the corner the inner colour is back, so a picture shifted by a single
        // pixel fails here or at the edges.
        EXPECT_EQ(PixelAt(dialog, {frame.right - 2, frame.bottom - 2}), kArtColour);
        EXPECT_NE(PixelAt(dialog, {frame.right, frame.top}), kEdgeColour);
        EXPECT_NE(PixelAt(dialog, {frame.left, frame.bottom}), kEdgeColour);
    });
}

// ---- direct starts and the manual ----

// A program's arguments as text: the stand-in records them in its platform's encoding, the INI
// file's code page on Windows and UTF-8 on Linux.
std::vector<std::string> ArgumentsAsText(const StartRecord& record) {
    std::vector<std::string> text;
    for (const std::string& argument : record.arguments) {
        // Both encodings become the same text here, so one expected list serves both platforms.
        text.push_back(DisplayText(argument));
    }
    return text;
}

// A game's folder and program as the disk names them (UTF-8) and as the INI file spells them.
struct DirectStartCase {
    const char* name;
    const char* folderOnDisk;
    const char* programOnDisk;
    // Spelt in Windows-1252 and possibly in another case than on the disk.
    const char* iniPath;
    const char* iniProgram;
    const char* iniCmd;
    // What the program must receive once iniCmd is split and decoded, in UTF-8.
    std::vector<std::string> arguments;
};

class DirectStart : public ::testing::TestWithParam<DirectStartCase> {};

TEST_P(DirectStart, RunsTheProgramInItsFolderWithItsParameters) {
    Compilation compilation;
    const DirectStartCase& c = GetParam();
    const fs::path game =
        compilation.PlaceStandIn(std::string(c.folderOnDisk) + "/" + ProgramName(c.programOnDisk));
    // Prog has a value other than dosbox, which makes this a direct start.
    compilation.WriteIni(Ini("NumButtons=1\r\nGame1Name=Space\r\nGame1Prog=direct\r\nGame1Path=" +
                             std::string(c.iniPath) + "\r\nGame1Exe=" + ProgramName(c.iniProgram) +
                             "\r\nGame1Cmd=" + c.iniCmd + "\r\n"));
    RunLauncher([&](Dialog& dialog) {
        Click(dialog, IDC_START1);
        // The program runs as its own process and writes its record when it gets there, so the
        // test has to wait for it.
        const auto records = WaitForStartRecords(game, 1);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_TRUE(SameFolder(records[0].cwd, game.parent_path())) << records[0].cwd;
        EXPECT_EQ(ArgumentsAsText(records[0]), c.arguments);
        // A direct start leaves the launcher as it was.
        EXPECT_TRUE(IsVisible(dialog));
        EXPECT_EQ(ActiveDialog(), &dialog);
    });
}

// In the second case the folder differs from the disk in code page and case (\xDC is a capital U
// umlaut), so a plain comparison of bytes would not find it. The quoted part of the parameters
// must arrive as one argument.
INSTANTIATE_TEST_SUITE_P(
    Names, DirectStart,
    ::testing::Values(DirectStartCase{"plain",
                                      "Space Game",
                                      "game",
                                      "Space Game",
                                      "game",
                                      "-level 3 -fast",
                                      {"-level", "3", "-fast"}},
                      // As a German compilation writes its INI file: in Windows-1252.
                      DirectStartCase{"umlauts",
                                      "Spiele für Kinder",
                                      "Kröte",
                                      "SPIELE F\xDCR KINDER",
                                      "kr\xF6te",
                                      "--f\xFCr \"Gro\xDF"
                                      "e Kinder\"",
                                      {"--für", "Große Kinder"}}),
    [](const ::testing::TestParamInfo<DirectStartCase>& info) {
        return std::string(info.param.name);
    });

TEST(GameStart, ReadsTheIniFileAnewAtEveryClick) {
    Compilation compilation;
    const fs::path first = compilation.PlaceStandIn("GAME2/" + ProgramName("first"));
    const fs::path second = compilation.PlaceStandIn("GAME2/" + ProgramName("second"));
    // Called a second time while the dialog is open, to change slot 2 under the running launcher.
    auto writeIni = [&](const std::string& exe, const std::string& cmd) {
        compilation.WriteIni(Ini("NumButtons=2\r\nGame2Prog=\r\nGame2Path=GAME2\r\nGame2Exe=" +
                                 ProgramName(exe) + "\r\nGame2Cmd=" + cmd + "\r\n"));
    };
    writeIni("first", "one");
    RunLauncher([&](Dialog& dialog) {
        Click(dialog, IDC_START2);
        ASSERT_EQ(WaitForStartRecords(first, 1).size(), 1u);
        writeIni("second", "two");
        Click(dialog, IDC_START2);
        const auto records = WaitForStartRecords(second, 1);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].arguments, std::vector<std::string>{"two"});
        // Still one start: the second click must not run the program read at the first.
        EXPECT_EQ(ReadStartRecords(first).size(), 1u);
    });
}

TEST(GameStart, ProgOtherThanLowerCaseDosboxStartsDirectly) {
    Compilation compilation;
    // The emulator is in place too, so a wrong choice would leave a record and not merely fail.
    const fs::path emulator = compilation.PlaceStandIn("dosbox-0.74/" + ProgramName("dosbox"));
    const fs::path game = compilation.PlaceStandIn("GAME1/" + ProgramName("GAME"));
    compilation.WriteIni(Ini("NumButtons=1\r\nGame1Prog=DOSBox\r\nGame1Path=GAME1\r\nGame1Exe=" +
                             ProgramName("GAME") + "\r\nGame1Cmd=\r\n"));
    RunLauncher([&](Dialog& dialog) {
        Click(dialog, IDC_START1);
        EXPECT_EQ(WaitForStartRecords(game, 1).size(), 1u);
        EXPECT_TRUE(IsVisible(dialog));
    });
    EXPECT_TRUE(ReadStartRecords(emulator).empty());
}

TEST(GameStart, HiddenSlotIsNeverReachedFromTheKeyboard) {
    Compilation compilation;
    const fs::path shown = compilation.PlaceStandIn("GAME1/" + ProgramName("game"));
    const fs::path hidden = compilation.PlaceStandIn("GAME2/" + ProgramName("game"));
    compilation.WriteIni(Ini("NumButtons=1\r\nGame1Path=GAME1\r\nGame1Exe=" + ProgramName("game") +
                             "\r\nGame2Path=GAME2\r\nGame2Exe=" + ProgramName("game") + "\r\n"));
    RunLauncher([&](Dialog& dialog) {
        // Twice round the tab order, with Space on the two slots' Start buttons on the way.
        std::set<int> reached;
        // Eight presses go twice through the four controls that take the focus, so Space meets
        // slot 1 twice and two starts are expected below.
        for (int press = 0; press < 8; ++press) {
            const int focused = FocusedItem(dialog);
            reached.insert(focused);
            // Slot 2 is included so that, should it get the focus, its program would start and
            // leave a record.
            if (focused == IDC_START1 || focused == IDC_START2) {
                PressKey(dialog, Key::Space);
            }
            PressKey(dialog, Key::Tab);
        }
        // Equality, not a subset: a control left out of the tab order fails just like one too
        // many.
        EXPECT_EQ(reached, (std::set<int>{IDC_START1, IDC_MANUAL, kIdCancel, IDC_CLOSE_ON_START}));
        // The keyboard does start the slot that is shown.
        EXPECT_EQ(WaitForStartRecords(shown, 2).size(), 2u);
    });
    EXPECT_TRUE(ReadStartRecords(hidden).empty());
}

TEST(GameStart, CloseOnStartEndsTheLauncherAfterADirectStart) {
    Compilation compilation;
    const fs::path game = compilation.PlaceStandIn("GAME1/" + ProgramName("game"));
    compilation.WriteIni(
        Ini("NumButtons=1\r\nGame1Path=GAME1\r\nGame1Exe=" + ProgramName("game") + "\r\n"));
    RunLauncher(
        [&](Dialog& dialog) {
            // Ticked first; the click then has to end the dialog, as RunLauncher does not press
            // the quit button here.
            Tick(dialog);
            Click(dialog, IDC_START1);
        },
        Ending::EndsByItself);
    // Waited for after the launcher has gone: the game must not depend on it staying alive.
    EXPECT_EQ(WaitForStartRecords(game, 1).size(), 1u);
}

// The manual's file as the disk names it (UTF-8) and as the INI file spells it.
struct ManualCase {
    const char* name;
    const char* fileOnDisk;
    // In the INI file's code page, and free to differ in case from fileOnDisk.
    const char* iniName;
};

class Manual : public ::testing::TestWithParam<ManualCase> {};

TEST_P(Manual, OpensFromTheManualsFolderAndTheLauncherStaysEvenWithTheBoxTicked) {
    Compilation compilation;
    const fs::path manual =
        compilation.PlaceStandIn("Manuals/" + ProgramName(GetParam().fileOnDisk));
    // NumButtons=0 shows that the manual does not need a slot, and the ticked box that closing on
    // start applies to games and not to the manual.
    compilation.WriteIni(
        Ini("NumButtons=0\r\nGameManual=" + ProgramName(GetParam().iniName) + "\r\n"));
    RunLauncher([&](Dialog& dialog) {
        Tick(dialog);
        Click(dialog, IDC_MANUAL);
        const auto records = WaitForStartRecords(manual, 1);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_TRUE(SameFolder(records[0].cwd, manual.parent_path())) << records[0].cwd;
        EXPECT_TRUE(records[0].arguments.empty());
        // Gives a close that is wrongly under way the chance to happen before the dialog is
        // checked.
        ProcessEvents();
        EXPECT_EQ(ActiveDialog(), &dialog);
    });
}

// \xDF stays as it is in the upper-case name, having no capital in Windows-1252; the literal is
// split because E would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(Names, Manual,
                         ::testing::Values(ManualCase{"plain", "handbuch", "handbuch"},
                                           ManualCase{"umlauts", "Anleitung für Große",
                                                      "ANLEITUNG F\xDCR GRO\xDF"
                                                      "E"}),
                         [](const ::testing::TestParamInfo<ManualCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- DOSBox starts ----

std::string DosBoxIni(const std::string& name) {
    // Slot 3 with Prog in lower case, the spelling that selects the emulator. Nothing in the INI
    // file says where DOSBox is; the tests place it in dosbox-0.74.
    return Ini("Name=" + name +
               "\r\nNumButtons=3\r\nGame3Name=Kroete\r\nGame3Prog=dosbox\r\n"
               "Game3Path=KROETE\r\nGame3Exe=KROETE.EXE\r\nGame3Cmd=/fast\r\n");
}

TEST(DosBoxStart, HidesTheLauncherUntilTheEmulatorEndsAndRestoresItsPlacement) {
    Compilation compilation;
    const std::string name = UniqueName("DOSBox");
    const fs::path emulator = compilation.PlaceStandIn("dosbox-0.74/" + ProgramName("dosbox"));
    compilation.WriteFile("KROETE/KROETE.EXE", "MZ");
    compilation.WriteIni(DosBoxIni(name));
    compilation.WriteFile("gameart.bmp", SolidBitmap(600, 600, kArtColour));
    // Held before the launcher starts, so the emulator stays up until the watcher has looked.
    Hold(emulator);

    RunLauncher([&](Dialog& dialog) {
        const WindowPlacement before = dialog.GetPlacement();
        // Starting values that fail the test, in case the emulator does not come up and the
        // watcher sets nothing.
        bool visibleWhileRunning = true;
        bool lockHeldWhileRunning = false;
        // Click keeps this thread until the emulator ends, so the hidden window has to be observed
        // from a second thread.
        std::thread watcher([&] {
            if (WaitForFile(StartedMarker(emulator))) {
                // The launcher hides right after the start, while the emulator comes up.
                visibleWhileRunning = !WaitUntil([&] { return !IsVisible(dialog); });
                // A lock of this name that already exists means the hidden launcher still keeps a
                // second one out. The temporary object goes at the end of the statement.
                lockHeldWhileRunning = platform::CreateNamedMutex(name).AlreadyExisted();
            }
            // Outside the if: without it a held emulator would not end, nor would the click that
            // waits for it.
            Release(emulator);
        });
        Click(dialog, IDC_START3);
        // The watcher writes the flags, so they are read only after the join; destroying a thread
        // that is still joinable would also terminate the program.
        watcher.join();

        EXPECT_FALSE(visibleWhileRunning);
        EXPECT_TRUE(lockHeldWhileRunning);
        EXPECT_TRUE(IsVisible(dialog));
        const WindowPlacement after = dialog.GetPlacement();
        EXPECT_EQ(after.normalPosition.left, before.normalPosition.left);
        EXPECT_EQ(after.normalPosition.top, before.normalPosition.top);
        EXPECT_EQ(after.normalPosition.Width(), before.normalPosition.Width());
        EXPECT_EQ(after.normalPosition.Height(), before.normalPosition.Height());
        // The window was hidden and shown again, so the picture must be painted anew before its
        // pixel is read.
        ProcessEvents();
        const Rect frame = dialog.ItemRect(IDC_ART_FRAME);
        EXPECT_EQ(PixelAt(dialog, {frame.left + 3, frame.top + 3}), kArtColour);

        // No waiting here: the emulator has already ended, so its record is complete.
        const auto records = ReadStartRecords(emulator);
        ASSERT_EQ(records.size(), 1u);
        ExpectKroeteStartedInDosBox(records[0], pelldrake::CurrentDirectory());
    });
}

// Whether the control shows the Windows focus rectangle: a dotted line 3 pixels in from its
// edges, in the button text's black.
bool ShowsFocusRectangle(Dialog& dialog, int id) {
    const Rect rect = dialog.ItemRect(id);
    int dots = 0;
    for (int x = rect.left + 3; x < rect.right - 3; ++x) {
        // Only the top side is looked at. A pixel that cannot be read counts as no dot.
        dots += PixelAt(dialog, {x, rect.top + 3}) == 0x000000u ? 1 : 0;
    }
    // Every second pixel of the line is black, so about half of the width less 6 counts; the 1
    // allows for where the dots begin. A button 153 pixels wide has 147 to look at and needs 147 /
    // 2 - 1 = 72.
    return dots >= (rect.Width() - 6) / 2 - 1;
}

TEST(DosBoxStart, TheFocusedControlShowsItsFocusAgainAfterTheGame) {
    Compilation compilation;
    const fs::path emulator = compilation.PlaceStandIn("dosbox-0.74/" + ProgramName("dosbox"));
    compilation.WriteFile("KROETE/KROETE.EXE", "MZ");
    compilation.WriteIni(DosBoxIni(UniqueName("DOSBox focus")));

    // The window is drawn once the window system has shown it again, a moment that Wine leaves
    // open: the rectangle is waited for, and a dialog that never shows it fails.
    const auto showsItsFocus = [](Dialog& dialog) {
        // Events are handled in each round, otherwise the painting waited for could not happen on
        // this thread.
        return WaitUntil([&] {
            ProcessEvents();
            // A click may move the focus to the button clicked (it does on Windows).
            const int focused = FocusedItem(dialog);
            return focused != 0 && ShowsFocusRectangle(dialog, focused);
        });
    };
    RunLauncher([&](Dialog& dialog) {
        // Checked before the game as well, so that a failure afterwards is down to the hiding and
        // showing.
        EXPECT_TRUE(showsItsFocus(dialog));

        Click(dialog, IDC_START3);
        // The emulator is not held here and ends by itself; when Click returns it has been and
        // gone.
        ASSERT_EQ(ReadStartRecords(emulator).size(), 1u);
        ProcessEvents();
        EXPECT_TRUE(IsVisible(dialog));
        EXPECT_TRUE(showsItsFocus(dialog));
    });
}

TEST(DosBoxStart, CloseOnStartEndsTheLauncherWhenTheEmulatorHasEnded) {
    Compilation compilation;
    const fs::path emulator = compilation.PlaceStandIn("dosbox-0.74/" + ProgramName("dosbox"));
    compilation.WriteIni(DosBoxIni(UniqueName("DOSBox close")));
    RunLauncher(
        [&](Dialog& dialog) {
            Tick(dialog);
            Click(dialog, IDC_START3);
            // Read within the script right after the click, without waiting: the launcher must
            // have waited for the emulator itself.
            EXPECT_EQ(ReadStartRecords(emulator).size(), 1u);
        },
        Ending::EndsByItself);
}

struct FailedStartCase {
    const char* name;
    // Whether the box for closing on start is ticked, which decides how the launcher must end.
    bool ticked;
};

class FailedDosBoxStart : public ::testing::TestWithParam<FailedStartCase> {};

TEST_P(FailedDosBoxStart, DoesNotHideAndTheBoxStillEndsTheLauncher) {
    Compilation compilation;
    compilation.WriteIni(DosBoxIni(UniqueName("No DOSBox")));
    // Points the search at a folder that was not created, as a DOSBox installed on the machine
    // could otherwise be started. The override is a local object, so it covers the whole run.
    const SearchPathOverride noHostEmulator(compilation.Root() / "no programs");
    const bool ticked = GetParam().ticked;
    RunLauncher(
        [&](Dialog& dialog) {
            if (ticked) {
                Tick(dialog);
            }
            std::optional<MessageBoxSeen> shown;
            bool visibleMeanwhile = false;
            // Posted ahead of the click, which blocks while the message is up. Visibility is noted
            // before the message is dismissed, as that is the moment in question.
            Post([&] {
                visibleMeanwhile = IsVisible(dialog);
                shown = DismissMessageBox();
            });
            Click(dialog, IDC_START3);
            // The platform, not the launcher, tells the user what is missing.
            EXPECT_TRUE(shown.has_value());
            EXPECT_TRUE(visibleMeanwhile);
            EXPECT_TRUE(IsVisible(dialog));
        },
        ticked ? Ending::EndsByItself : Ending::CloseWithQuitButton);
}

INSTANTIATE_TEST_SUITE_P(NoEmulator, FailedDosBoxStart,
                         ::testing::Values(FailedStartCase{"unticked", false},
                                           FailedStartCase{"ticked", true}),
                         [](const ::testing::TestParamInfo<FailedStartCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- one launcher per compilation ----

TEST(SingleInstance, SecondLauncherOfTheSameCompilationIsRefused) {
    Compilation compilation;
    const std::string name = UniqueName("Same");
    compilation.WriteIni(Ini("Name=" + name + "\r\n"));
    // The test itself plays the first launcher by holding the lock under the compilation's name.
    NamedMutex first = platform::CreateNamedMutex(name);
    ASSERT_TRUE(first.IsValid());
    // A name already taken would make the refusal below prove nothing.
    ASSERT_FALSE(first.AlreadyExisted());

    const auto seen = RunLauncherExpectingMessage();
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->text, "Application is already running.");
    EXPECT_EQ(seen->caption, "Error");
    EXPECT_EQ(seen->icon, MessageIcon::Exclamation);

    // Once the first launcher has ended, a new one starts normally.
    first.Close();
    RunLauncher([&](Dialog& dialog) { EXPECT_EQ(Caption(dialog), name); });
}

struct SideBySideCase {
    const char* name;
    // Functions, so that the unique names are made when the case runs and not when it is
    // registered.
    std::function<std::string()> heldName;
    std::function<std::string()> launcherName;
};

class SideBySide : public ::testing::TestWithParam<SideBySideCase> {};

TEST_P(SideBySide, LauncherRunsWhileAnotherLockIsHeld) {
    Compilation compilation;
    const std::string launcherName = GetParam().launcherName();
    compilation.WriteIni(Ini("Name=" + launcherName + "\r\n"));
    // Kept in a variable until the test ends; a temporary would be gone before the launcher
    // starts.
    NamedMutex other = platform::CreateNamedMutex(GetParam().heldName());
    ASSERT_TRUE(other.IsValid());
    bool opened = false;
    // The script runs only if a dialog opened, so the flag tells a start from a refusal.
    RunLauncher([&](Dialog&) { opened = true; });
    EXPECT_TRUE(opened);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SideBySide,
    ::testing::Values(
        SideBySideCase{"other_compilation", [] { return UniqueName("One"); },
                       [] { return UniqueName("Two"); }},
        // An unnamed lock never already exists, so compilations without a name never block.
        SideBySideCase{"both_unnamed", [] { return std::string(); }, [] { return std::string(); }}),
    [](const ::testing::TestParamInfo<SideBySideCase>& info) {
        return std::string(info.param.name);
    });

// ---- the About box ----

TEST(AboutBox, ShowsTheNoticeEachTimeWhileTheLauncherWaits) {
    Compilation compilation;
    // Built from the resource by NoticeText, so the comparison below need not repeat the wording;
    // the two searches make sure that it names the licence and its file.
    const std::string notice = NoticeText(platform::LoadStringResource(IDS_DOSBOX_NOTICE));
    ASSERT_FALSE(notice.empty());
    EXPECT_NE(notice.find("DosBoxEULA.txt"), std::string::npos);
    EXPECT_NE(notice.find("GNU General Public License"), std::string::npos);

    RunLauncher([&](Dialog& launcher) {
        // Twice, so that state left by the first box would show in the second.
        for (int time = 1; time <= 2; ++time) {
            bool seen = false;
            Post([&] {
                Dialog* about = ActiveDialog();
                ASSERT_NE(about, nullptr);
                ASSERT_NE(dynamic_cast<AboutDialog*>(about), nullptr);
                EXPECT_EQ(Caption(*about), "About Pelldrake");
                EXPECT_EQ(ItemText(*about, IDC_NOTICE), notice);
                // The launcher takes no input while the box is open; below, it must be enabled and
                // active again.
                EXPECT_FALSE(IsEnabled(launcher));
                seen = true;
                Click(*about, kIdOk);
            });
            // Returns only once the box has closed, so seen and the launcher's state can be
            // checked straight after.
            SendSysCommand(launcher, IDM_ABOUT);
            EXPECT_TRUE(seen) << "time " << time;
            EXPECT_TRUE(IsEnabled(launcher));
            EXPECT_EQ(ActiveDialog(), &launcher);
        }
    });
}

}  // namespace
}  // namespace pelldrake::ui::testing
