#pragma once

// The Windows launcher as another process meets it: started in a compilation folder, its
// dialogs found and their buttons pressed through the window system, and what the screen shows
// of them read back as pixels.

#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace pelldrake::e2e {

// The dialogs (#32770) of the process.
std::vector<HWND> DialogsOf(DWORD process);

// A dialog of the process that has a control with this ID, once it is visible; null if none
// shows in time.
HWND WaitForDialogWith(DWORD process, int id);

// Presses a button as the mouse would, without waiting for the launcher to finish what the
// click starts (a DOSBox start keeps it busy until the emulator ends).
void Click(HWND dialog, int id);

bool IsChecked(HWND dialog, int id);

struct ScreenImage {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
};

// The pixels that draw paints into a width x height picture compatible with the screen.
ScreenImage Paint(int width, int height, const std::function<void(HDC)>& draw);

// What the screen shows in the rectangle.
ScreenImage Capture(const RECT& area);

// The share of pixels that are the same in both, 0 where their sizes differ.
double Likeness(const ScreenImage& a, const ScreenImage& b);

// The short (8.3) form of path, as Windows gives it; path itself where it has none.
std::string ShortPathOf(const std::string& path);

// Pelldrake.exe (the program at exe) running in the compilation folder root; a launcher still
// running when the object goes is ended.
class Launcher {
public:
    Launcher(const std::string& exe, const std::filesystem::path& root);
    ~Launcher();
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

    bool Started() const { return info.hProcess != nullptr; }
    DWORD Id() const { return info.dwProcessId; }
    bool HasEnded() const;
    bool WaitForEnd() const;
    // The launcher's own dialog, once it shows; null if it does not.
    HWND WaitForMainDialog() const;

private:
    PROCESS_INFORMATION info{};
};

}  // namespace pelldrake::e2e
