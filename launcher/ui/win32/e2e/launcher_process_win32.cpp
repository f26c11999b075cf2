/*
 * Starts a launcher process and works its dialogs from outside, through window handles and
 * messages. Launcher holds the process handle from start to destruction, and its process ID is
 * what the dialog search matches windows against. The waits poll through WaitUntil, so a caller
 * has to check for null or false once time runs out. For pictures, Capture draws the screen
 * through Paint, and Likeness compares two such images pixel by pixel.
 */
#include "ui/win32/e2e/launcher_process_win32.h"

#include "res/resource.h"
#include "ui/tests/compilation_fixture.h"
#include "ui/win32/test_window_win32.h"

namespace pelldrake::e2e {

namespace {

DWORD ProcessOf(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process;
}

}  // namespace

std::vector<HWND> DialogsOf(DWORD process) {
    struct Search {
        DWORD process;
        std::vector<HWND> found;
    } search{process, {}};
    // The callback captures nothing, so the search travels through the LPARAM. Returning TRUE
    // keeps the enumeration going past the first match.
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(param);
            if (ProcessOf(window) == s.process && ui::testing::ClassName(window) == "#32770") {
                s.found.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForDialogWith(DWORD process, int id) {
    HWND found = nullptr;
    // Each round lists the windows afresh, since the dialog may be created or shown only after the
    // wait began.
    ui::testing::WaitUntil([&] {
        for (HWND dialog : DialogsOf(process)) {
            if (GetDlgItem(dialog, id) != nullptr && IsWindowVisible(dialog)) {
                found = dialog;
                return true;
            }
        }
        return false;
    });
    return found;
}

void Click(HWND dialog, int id) {
    PostMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

bool IsChecked(HWND dialog, int id) {
    // Unlike Click's posted message, this one waits for the answer, so it blocks while the
    // launcher's thread is busy.
    return SendMessageA(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

ScreenImage Paint(int width, int height, const std::function<void(HDC)>& draw) {
    ScreenImage image{width, height, {}};
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // Made from the screen's context: a new memory context holds a monochrome bitmap, and one
    // compatible with it would lose the colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    draw(memory);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Row by row: at width 32, the pixel at x 3, y 2 has index 67.
            image.pixels.push_back(GetPixel(memory, x, y));
        }
    }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return image;
}

ScreenImage Capture(const RECT& area) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    return Paint(width, height, [&](HDC memory) {
        HDC screen = GetDC(nullptr);
        BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
        ReleaseDC(nullptr, screen);
    });
}

double Likeness(const ScreenImage& a, const ScreenImage& b) {
    // The check for no pixels also keeps the division below from dividing by zero.
    if (a.width != b.width || a.height != b.height || a.pixels.empty()) {
        return 0;
    }
    std::size_t same = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        same += a.pixels[i] == b.pixels[i];
    }
    return static_cast<double>(same) / static_cast<double>(a.pixels.size());
}

std::string ShortPathOf(const std::string& path) {
    char buffer[MAX_PATH] = {};
    const DWORD length = GetShortPathNameA(path.c_str(), buffer, MAX_PATH);
    // 0 means failure; a buffer too small gives the size needed instead, so both fall back to
    // path.
    return length > 0 && length < MAX_PATH ? std::string(buffer, length) : path;
}

Launcher::Launcher(const std::string& exe, const std::filesystem::path& root) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    std::string commandLine = "\"" + exe + "\"";
    const std::string directory = root.string();
    if (CreateProcessA(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       directory.c_str(), &startup, &info)) {
        CloseHandle(info.hThread);
    } else {
        // The null handle marks a failed start for Started, HasEnded and the destructor.
        info.hProcess = nullptr;
    }
}

Launcher::~Launcher() {
    if (info.hProcess == nullptr) {
        return;
    }
    // A case that failed half-way leaves no launcher behind.
    if (!HasEnded()) {
        TerminateProcess(info.hProcess, 1);
        // Termination is only requested above; the wait, 5 seconds at most, lets the process
        // really go.
        WaitForSingleObject(info.hProcess, 5000);
    }
    CloseHandle(info.hProcess);
}

bool Launcher::HasEnded() const {
    // A timeout of 0 only asks for the state. A launcher that never started counts as ended.
    return info.hProcess == nullptr || WaitForSingleObject(info.hProcess, 0) == WAIT_OBJECT_0;
}

bool Launcher::WaitForEnd() const {
    return ui::testing::WaitUntil([&] { return HasEnded(); });
}

HWND Launcher::WaitForMainDialog() const {
    return WaitForDialogWith(Id(), IDC_CLOSE_ON_START);
}

}  // namespace pelldrake::e2e
