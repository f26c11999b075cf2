// Pelldrake.exe as a user meets it: started in a compilation folder whose path has blanks and
// mixed case, its dialog read and clicked from this process through the window system, the
// games and the emulator replaced by a stand-in that records how it was started.
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "res/dialog_templates.h"
#include "res/resource.h"
#include "ui/tests/compilation_fixture.h"
#include "ui/win32/e2e/launcher_process_win32.h"
#include "ui/win32/test_window_win32.h"

namespace pelldrake::e2e {
namespace {

namespace fs = std::filesystem;
using ui::testing::ClassName;
using ui::testing::ReadStartRecords;
using ui::testing::UniqueName;
using ui::testing::WaitForStartRecords;
using ui::testing::WaitUntil;
using ui::testing::WindowText;

// ---- what the screen shows ----

// The icon as a static control draws it over background.
ScreenImage Render(HICON icon, int width, int height, COLORREF background) {
    return Paint(width, height, [&](HDC memory) {
        HBRUSH brush = CreateSolidBrush(background);
        RECT all{0, 0, width, height};
        FillRect(memory, &all, brush);
        DeleteObject(brush);
        DrawIconEx(memory, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
    });
}

struct MessageBoxSeen {
    std::string text;
    std::string caption;
    std::string icon;  // "exclamation", "stop" or "" when neither shows
};

// Reads the message box as it shows on screen: its texts, and which of the system's icons
// it draws (icon handles are not shared between processes under Wine, pixels are).
MessageBoxSeen ReadMessageBox(HWND box) {
    MessageBoxSeen seen;
    seen.caption = WindowText(box);
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (ClassName(child) != "Static") {
            continue;
        }
        if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON) {
            if (seen.text.empty()) {
                seen.text = WindowText(child);
            }
            continue;
        }
        RECT area;
        GetWindowRect(child, &area);
        const int size = GetSystemMetrics(SM_CXICON);
        area.right = area.left + size;
        area.bottom = area.top + size;
        // Give the window system time to put the box on the screen.
        ScreenImage shown;
        WaitUntil([&] {
            shown = Capture(area);
            return Likeness(shown, Render(LoadIconA(nullptr, IDI_EXCLAMATION), size, size,
                                          shown.pixels[0])) > 0.9 ||
                   Likeness(shown, Render(LoadIconA(nullptr, IDI_HAND), size, size,
                                          shown.pixels[0])) > 0.9;
        });
        const double exclamation = Likeness(
            shown, Render(LoadIconA(nullptr, IDI_EXCLAMATION), size, size, shown.pixels[0]));
        const double stop =
            Likeness(shown, Render(LoadIconA(nullptr, IDI_HAND), size, size, shown.pixels[0]));
        if (std::max(exclamation, stop) > 0.9) {
            seen.icon = exclamation > stop ? "exclamation" : "stop";
        }
    }
    return seen;
}

// ---- the launcher process ----

// Pelldrake.exe of this build, in the compilation folder root.
class BuiltLauncher : public Launcher {
public:
    explicit BuiltLauncher(const fs::path& root) : Launcher(PELLDRAKE_EXE, root) {
        if (!Started()) {
            ADD_FAILURE() << "Pelldrake.exe did not start: " << GetLastError();
        }
    }
};

// A second launcher of the compilation at root, started while the first holds it: it shows
// its refusal rather than its dialog, and ends once the refusal is closed.
void ExpectSecondLauncherRefused(const fs::path& root) {
    BuiltLauncher second(root);
    HWND box = WaitForDialogWith(second.Id(), IDOK);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(GetDlgItem(box, IDC_CLOSE_ON_START), nullptr) << "the second launcher's dialog";
    const MessageBoxSeen seen = ReadMessageBox(box);
    EXPECT_EQ(seen.text, "Application is already running.");
    EXPECT_EQ(seen.caption, "Error");
    EXPECT_EQ(seen.icon, "exclamation");
    Click(box, IDOK);
    EXPECT_TRUE(second.WaitForEnd());
}

// ---- the compilation ----

class PelldrakeE2E : public ::testing::Test {
protected:
    void SetUp() override {
        game = compilation.PlaceStandIn("Space Game\\game.exe");
        emulator = compilation.PlaceStandIn("dosbox-0.74\\dosbox.exe");
        compilation.WriteFile("KROETE\\KROETE.COM", "\xC3");
        name = UniqueName("Thornquill E2E");
        // Windows-1252, as the compilation's INI files are written.
        compilation.WriteIni(
            "[Launcher]\r\n"
            "Name=" +
            name +
            "\r\n"
            "NumButtons=3\r\n"
            "Game1Name=Weltraum f\xFCr Gro\xDF und Klein\r\n"
            "Game1Prog=\r\n"
            "Game1Path=Space Game\r\n"
            "Game1Exe=game.exe\r\n"
            "Game1Cmd=-level 3 \"two words\"\r\n"
            "Game2Name=Kr\xF6te (DOS)\r\n"
            "Game2Prog=dosbox\r\n"
            "Game2Path=KROETE\r\n"
            "Game2Exe=KROETE.COM\r\n"
            "Game2Cmd=/fast\r\n"
            "Game3Name=Third\r\n"
            "Game4Name=Never shown\r\n");
    }

    ui::testing::Compilation compilation;
    const fs::path& root = compilation.Root();
    fs::path game;
    fs::path emulator;
    std::string name;
};

TEST_F(PelldrakeE2E, ShowsTheCompilationFromItsIniFile) {
    BuiltLauncher launcher(root);
    HWND dialog = launcher.WaitForMainDialog();
    ASSERT_NE(dialog, nullptr);

    EXPECT_EQ(WindowText(dialog), name);
    const char* titles[] = {"Weltraum f\xFCr Gro\xDF und Klein", "Kr\xF6te (DOS)", "Third"};
    for (int slot = 1; slot <= 7; ++slot) {
        const bool shown = slot <= 3;
        for (int id : {IDC_START1 + slot - 1, IDC_TITLE1 + slot - 1}) {
            HWND control = GetDlgItem(dialog, id);
            ASSERT_NE(control, nullptr) << id;
            EXPECT_EQ(IsWindowVisible(control) != FALSE, shown) << id;
            EXPECT_EQ(IsWindowEnabled(control) != FALSE, shown) << id;
        }
        if (shown) {
            EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_TITLE1 + slot - 1)), titles[slot - 1]);
            EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_START1 + slot - 1)), "Starten");
        }
    }
    EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_TITLE4)), "GameTitle4");
    EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_MANUAL)), "Handbuch");
    EXPECT_EQ(WindowText(GetDlgItem(dialog, IDCANCEL)), "Beenden");
    EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_CLOSE_ON_START)),
              "Launcher beim Starten schlie\xDF"
              "en");
    EXPECT_FALSE(IsChecked(dialog, IDC_CLOSE_ON_START));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_ART_FRAME)));
    EXPECT_NE(GetWindowLongA(dialog, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);

    Click(dialog, IDCANCEL);
    EXPECT_TRUE(launcher.WaitForEnd());
}

struct EndingCase {
    const char* name;
    std::function<void(HWND dialog)> end;
};

class Ending : public PelldrakeE2E, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(Ending, EndsTheLauncher) {
    BuiltLauncher launcher(root);
    HWND dialog = launcher.WaitForMainDialog();
    ASSERT_NE(dialog, nullptr);
    GetParam().end(dialog);
    EXPECT_TRUE(launcher.WaitForEnd());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Ending,
    ::testing::Values(EndingCase{"quit_button", [](HWND dialog) { Click(dialog, IDCANCEL); }},
                      EndingCase{
                          "close_box",
                          [](HWND dialog) { PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }},
                      EndingCase{"escape_key",
                                 [](HWND dialog) {
                                     // Through the dialog's keyboard handling, as a key press
                                     // arrives.
                                     HWND focus = GetDlgItem(dialog, IDC_START1);
                                     PostMessageA(focus, WM_KEYDOWN, VK_ESCAPE, 1);
                                     PostMessageA(focus, WM_KEYUP, VK_ESCAPE, 0xC0000001);
                                 }}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

// ---- keys held down ----

// The key's messages as the keyboard gives them to the launcher's focused control (its dialog
// where none is focused): a key pressed, each of its repeats (the previous-state bit set) while
// it is held, and its release.
constexpr LPARAM kPressed = 0x00000001;
constexpr LPARAM kRepeated = 0x40000001;
constexpr LPARAM kReleased = static_cast<LPARAM>(0xC0000001u);

HWND FocusOf(HWND dialog) {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &thread);
    return thread.hwndFocus != nullptr && IsChild(dialog, thread.hwndFocus) ? thread.hwndFocus
                                                                            : dialog;
}

void PostKey(HWND dialog, WPARAM key, LPARAM state) {
    PostMessageA(FocusOf(dialog), state == kReleased ? WM_KEYUP : WM_KEYDOWN, key, state);
}

// Once the launcher has handled every message posted to it before (or has ended): a click on its
// check box posted after them, and seen.
bool HandledEverythingPosted(const Launcher& launcher, HWND dialog) {
    Click(dialog, IDC_CLOSE_ON_START);
    return WaitUntil([&] { return launcher.HasEnded() || IsChecked(dialog, IDC_CLOSE_ON_START); });
}

// The launcher's dialog once it has the keyboard, its first Start button focused, as it opens.
HWND WaitForKeyboard(const Launcher& launcher) {
    HWND dialog = launcher.WaitForMainDialog();
    if (dialog == nullptr ||
        !WaitUntil([&] { return FocusOf(dialog) == GetDlgItem(dialog, IDC_START1); })) {
        return nullptr;
    }
    return dialog;
}

// Tab to the second Start button, which the dialog manager then makes its default push button,
// as a click or a Tab does: Return presses it. (The first Start button, focused as the dialog
// opens, is not the default: Return there gives IDOK.)
bool FocusSecondStartButton(HWND dialog) {
    PostKey(dialog, VK_TAB, kPressed);
    PostKey(dialog, VK_TAB, kReleased);
    return WaitUntil([&] { return FocusOf(dialog) == GetDlgItem(dialog, IDC_START2); });
}

// The programs of that file name the launcher started that are still running.
int RunningStartsOf(const Launcher& launcher, const std::string& fileName) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    int count = 0;
    for (BOOL more = Process32First(snapshot, &entry); more;
         more = Process32Next(snapshot, &entry)) {
        count += entry.th32ParentProcessID == launcher.Id() &&
                 _stricmp(entry.szExeFile, fileName.c_str()) == 0;
    }
    CloseHandle(snapshot);
    return count;
}

TEST_F(PelldrakeE2E, AHeldReturnStartsTheFocusedGameOnce) {
    compilation.WriteIni("[Launcher]\r\nName=" + name +
                         "\r\nNumButtons=2\r\nGame2Path=Space Game\r\nGame2Exe=game.exe\r\n");
    BuiltLauncher launcher(root);
    HWND dialog = WaitForKeyboard(launcher);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(FocusSecondStartButton(dialog));

    // The games started stay running, so that each start is seen.
    ui::testing::Hold(game);
    PostKey(dialog, VK_RETURN, kPressed);
    for (int repeat = 0; repeat < 3; ++repeat) {
        PostKey(dialog, VK_RETURN, kRepeated);
    }
    PostKey(dialog, VK_RETURN, kReleased);
    ASSERT_TRUE(HandledEverythingPosted(launcher, dialog));
    EXPECT_EQ(RunningStartsOf(launcher, "game.exe"), 1);
    ui::testing::Release(game);
    EXPECT_EQ(WaitForStartRecords(game, 1).size(), 1u);
    EXPECT_FALSE(launcher.HasEnded());
}

// Return held down to leave the DOS game: the launcher shown again receives the key's repeats,
// and the key's release. No second game starts, the launcher stays.
TEST_F(PelldrakeE2E, AReturnStillHeldWhenTheLauncherShowsAgainStartsNothing) {
    BuiltLauncher launcher(root);
    HWND dialog = WaitForKeyboard(launcher);
    ASSERT_NE(dialog, nullptr);
    // The DOS game's.
    ASSERT_TRUE(FocusSecondStartButton(dialog));

    ui::testing::Hold(emulator);
    PostKey(dialog, VK_RETURN, kPressed);
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(ui::testing::StartedMarker(emulator)); }));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(dialog); }));
    ui::testing::Release(emulator);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(dialog) != FALSE; }));

    for (int repeat = 0; repeat < 3; ++repeat) {
        PostKey(dialog, VK_RETURN, kRepeated);
    }
    PostKey(dialog, VK_RETURN, kReleased);
    ASSERT_TRUE(HandledEverythingPosted(launcher, dialog));
    EXPECT_EQ(ReadStartRecords(emulator).size(), 1u);
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_FALSE(launcher.HasEnded());
}

struct HeldKeyCase {
    const char* name;
    WPARAM key;
};

class HeldKey : public PelldrakeE2E, public ::testing::WithParamInterface<HeldKeyCase> {};

// A key held down since before the launcher had the keyboard reaches it as repeats alone, then
// its release: none of them is a press, so nothing starts and the launcher does not end.
TEST_P(HeldKey, GivesNoCommandWhereOnlyItsRepeatsArrive) {
    BuiltLauncher launcher(root);
    HWND dialog = WaitForKeyboard(launcher);
    ASSERT_NE(dialog, nullptr);

    ui::testing::Hold(game);
    for (int repeat = 0; repeat < 3; ++repeat) {
        PostKey(dialog, GetParam().key, kRepeated);
    }
    PostKey(dialog, GetParam().key, kReleased);
    ASSERT_TRUE(HandledEverythingPosted(launcher, dialog));
    EXPECT_EQ(RunningStartsOf(launcher, "game.exe"), 0);
    ui::testing::Release(game);
    EXPECT_FALSE(launcher.HasEnded());
    EXPECT_TRUE(IsWindowVisible(dialog));
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldKey,
                         ::testing::Values(HeldKeyCase{"return", VK_RETURN},
                                           HeldKeyCase{"escape", VK_ESCAPE},
                                           HeldKeyCase{"space", VK_SPACE}),
                         [](const ::testing::TestParamInfo<HeldKeyCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PelldrakeE2E, DirectStartRunsTheGameInItsFolderWithItsParameters) {
    BuiltLauncher launcher(root);
    HWND dialog = launcher.WaitForMainDialog();
    ASSERT_NE(dialog, nullptr);

    Click(dialog, IDC_START1);
    const auto records = WaitForStartRecords(game, 1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].commandLine,
              "\"" + root.string() + "\\Space Game\\game.exe\" -level 3 \"two words\"");
    EXPECT_EQ(records[0].arguments, (std::vector<std::string>{"-level", "3", "two words"}));
    EXPECT_EQ(records[0].cwd, root.string() + "\\Space Game");
    // The launcher stays as it was.
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_FALSE(launcher.HasEnded());

    Click(dialog, IDCANCEL);
    EXPECT_TRUE(launcher.WaitForEnd());
}

TEST_F(PelldrakeE2E, DosBoxStartHidesTheLauncherWhileTheEmulatorRunsAndHoldsTheCompilation) {
    BuiltLauncher launcher(root);
    HWND dialog = launcher.WaitForMainDialog();
    ASSERT_NE(dialog, nullptr);
    RECT before;
    GetWindowRect(dialog, &before);

    ui::testing::Hold(emulator);
    Click(dialog, IDC_START2);
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(ui::testing::StartedMarker(emulator)); }));
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(dialog); }));

    // The hidden launcher still holds the compilation: a second one is refused.
    ExpectSecondLauncherRefused(root);

    ui::testing::Release(emulator);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(dialog) != FALSE; }));
    RECT after;
    GetWindowRect(dialog, &after);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right, before.right);
    EXPECT_EQ(after.bottom, before.bottom);

    const auto records = ReadStartRecords(emulator);
    ASSERT_EQ(records.size(), 1u);
    // The emulator's own command line, written out: the drive mounted whole, the game's folder
    // named by the short form of the compilation's path.
    const std::string shortRoot = ShortPathOf(root.string());
    EXPECT_NE(shortRoot, root.string()) << "the test folder has no short name to check";
    const std::string drive = root.string().substr(0, 1);
    EXPECT_EQ(records[0].commandLine,
              "\"" + root.string() + "\\dosbox-0.74\\dosbox.exe\" -c \"mount " + drive + " " +
                  drive + ":\\\" -c " + drive + ": -c \"cd " + shortRoot +
                  "\\KROETE\" -c \"KROETE.COM /fast\" -c exit " + "-fullscreen -noconsole");
    EXPECT_EQ(records[0].cwd, shortRoot + "\\dosbox-0.74");

    Click(dialog, IDCANCEL);
    EXPECT_TRUE(launcher.WaitForEnd());
}

TEST_F(PelldrakeE2E, CloseOnStartEndsTheLauncherAfterTheStart) {
    BuiltLauncher launcher(root);
    HWND dialog = launcher.WaitForMainDialog();
    ASSERT_NE(dialog, nullptr);

    Click(dialog, IDC_CLOSE_ON_START);
    ASSERT_TRUE(WaitUntil([&] { return IsChecked(dialog, IDC_CLOSE_ON_START); }));
    Click(dialog, IDC_START1);
    EXPECT_EQ(WaitForStartRecords(game, 1).size(), 1u);
    EXPECT_TRUE(launcher.WaitForEnd());
}

TEST_F(PelldrakeE2E, SecondLauncherOfTheCompilationIsRefusedWithItsMessage) {
    BuiltLauncher first(root);
    ASSERT_NE(first.WaitForMainDialog(), nullptr);

    ExpectSecondLauncherRefused(root);
    EXPECT_FALSE(first.HasEnded());
}

TEST_F(PelldrakeE2E, AboutBoxShowsTheNoticeAndDisablesTheLauncherWhileOpen) {
    BuiltLauncher launcher(root);
    HWND dialog = launcher.WaitForMainDialog();
    ASSERT_NE(dialog, nullptr);

    PostMessageA(dialog, WM_SYSCOMMAND, IDM_ABOUT, 0);
    HWND about = WaitForDialogWith(launcher.Id(), IDC_NOTICE);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(WindowText(about), "About Pelldrake");
    EXPECT_EQ(WindowText(GetDlgItem(about, IDC_NOTICE)),
              res::FindStringResource(IDS_DOSBOX_NOTICE));
    EXPECT_EQ(GetWindow(about, GW_OWNER), dialog);
    EXPECT_FALSE(IsWindowEnabled(dialog));

    Click(about, IDOK);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(about); }));
    EXPECT_TRUE(IsWindowEnabled(dialog));
    Click(dialog, IDCANCEL);
    EXPECT_TRUE(launcher.WaitForEnd());
}

}  // namespace
}  // namespace pelldrake::e2e
