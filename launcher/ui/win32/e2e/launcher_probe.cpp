// launcher_probe SLOT STARTED_FILE: the Windows launcher of the compilation in the current
// folder, as a player meets it, for the end-to-end test of a compilation made by another program
// (the studio). It starts the compilation's own Pelldrake.exe, compares what its picture frame
// shows with gameart.bmp as Windows loads it, pixel for pixel, prints the titles the dialog
// shows, presses Start on SLOT, waits until STARTED_FILE exists (what the started program
// leaves), and quits the launcher once it is back. It prints the compilation's folder as the
// launcher names it, long and short, for the caller to read the start line against.
// Ends with 0 where all of that went as it should, else with 1 and why on stderr.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "res/resource.h"
#include "ui/tests/compilation_fixture.h"
#include "ui/win32/e2e/launcher_process_win32.h"
#include "ui/win32/test_window_win32.h"

namespace {

using namespace pelldrake;
using e2e::ScreenImage;

int Fail(const std::string& why) {
    std::fprintf(stderr, "launcher_probe: %s\n", why.c_str());
    return 1;
}

// gameart.bmp as the launcher loads it from the file, drawn at its own size.
ScreenImage LoadedPicture() {
    HBITMAP picture = static_cast<HBITMAP>(
        LoadImageA(nullptr, "gameart.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    if (picture == nullptr) {
        return {};
    }
    BITMAP info{};
    GetObjectA(picture, sizeof info, &info);
    ScreenImage image = e2e::Paint(info.bmWidth, info.bmHeight, [&](HDC memory) {
        HDC source = CreateCompatibleDC(memory);
        HGDIOBJ previous = SelectObject(source, picture);
        BitBlt(memory, 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
        SelectObject(source, previous);
        DeleteDC(source);
    });
    DeleteObject(picture);
    return image;
}

std::string CurrentFolder() {
    char buffer[MAX_PATH] = {};
    const DWORD length = GetCurrentDirectoryA(MAX_PATH, buffer);
    return std::string(buffer, length);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Usage: launcher_probe SLOT STARTED_FILE\n");
        return 2;
    }
    const int slot = std::atoi(argv[1]);
    if (slot < 1 || slot > 7) {
        std::fprintf(stderr, "launcher_probe: SLOT is 1 to 7\n");
        return 2;
    }
    const std::string base = CurrentFolder();
    std::printf("base=%s\nshort base=%s\n", base.c_str(), e2e::ShortPathOf(base).c_str());

    e2e::Launcher launcher(base + "\\Pelldrake.exe", base);
    if (!launcher.Started()) {
        return Fail("Pelldrake.exe did not start");
    }
    HWND dialog = launcher.WaitForMainDialog();
    if (dialog == nullptr) {
        return Fail("the launcher's dialog did not show");
    }
    for (int title = IDC_TITLE1; title <= IDC_TITLE7; ++title) {
        HWND control = GetDlgItem(dialog, title);
        if (IsWindowVisible(control)) {
            std::printf("title=%s\n", ui::testing::WindowText(control).c_str());
        }
    }

    const ScreenImage expected = LoadedPicture();
    if (expected.pixels.empty()) {
        return Fail("gameart.bmp cannot be loaded");
    }
    RECT frame;
    GetWindowRect(GetDlgItem(dialog, IDC_ART_FRAME), &frame);
    if (frame.right - frame.left != expected.width || frame.bottom - frame.top != expected.height) {
        return Fail("the picture is " + std::to_string(expected.width) + " x " +
                    std::to_string(expected.height) + ", its frame " +
                    std::to_string(frame.right - frame.left) + " x " +
                    std::to_string(frame.bottom - frame.top));
    }
    // The window system shows the dialog a moment after it exists.
    double likeness = 0;
    ui::testing::WaitUntil([&] {
        likeness = e2e::Likeness(e2e::Capture(frame), expected);
        return likeness == 1.0;
    });
    if (likeness != 1.0) {
        return Fail("the frame shows the picture in " + std::to_string(likeness * 100) +
                    " % of its pixels only");
    }
    std::printf("picture=as gameart.bmp\n");
    std::fflush(stdout);

    e2e::Click(dialog, IDC_START1 + slot - 1);
    if (!ui::testing::WaitForFile(argv[2])) {
        return Fail(std::string("nothing was started: no ") + argv[2]);
    }
    // A DOSBox start hides the launcher until the emulator ends.
    if (!ui::testing::WaitUntil([&] { return IsWindowVisible(dialog) != FALSE; })) {
        return Fail("the launcher did not come back");
    }
    e2e::Click(dialog, IDCANCEL);
    if (!launcher.WaitForEnd()) {
        return Fail("the launcher did not end");
    }
    return 0;
}
