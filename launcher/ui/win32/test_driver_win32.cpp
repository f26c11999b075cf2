// Drives our dialogs and the thread's message boxes through their windows, as a user would.
#include <windows.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/platform.h"
#include "ui/tests/test_driver.h"
#include "ui/win32/impl_win32.h"
#include "ui/win32/test_window_win32.h"

namespace pelldrake::ui::testing {

namespace {

using win32::WindowOf;

constexpr UINT_PTR kPostTimer = 1;
constexpr const char* kPostWindowClass = "PelldrakeTestPost";
// The message text of a message box: 0xFFFF on Windows; Wine's own template uses 100.
constexpr int kMessageBoxTextIds[] = {0xFFFF, 100};

std::deque<std::function<void()>>& Pending() {
    static std::deque<std::function<void()>> pending;
    return pending;
}

std::vector<HWND> ThreadWindows();

// A dialog or message box shows itself only once its modal loop has found the queue empty;
// until then no user could see or click it.
bool DialogStillHidden() {
    for (HWND window : ThreadWindows()) {
        if (ClassName(window) == "#32770" && !IsWindowVisible(window)) {
            return true;
        }
    }
    return false;
}

LRESULT CALLBACK PostWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_TIMER || wParam != kPostTimer) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    if (Pending().empty()) {
        KillTimer(window, kPostTimer);
        return 0;
    }
    if (DialogStillHidden()) {
        return 0;
    }
    std::function<void()> fn = std::move(Pending().front());
    Pending().pop_front();
    if (Pending().empty()) {
        KillTimer(window, kPostTimer);
    }
    fn();
    return 0;
}

// A message-only window of this thread whose timer runs the posted functions inside whichever
// modal loop (dialog or message box) is pumping the thread's messages then. A timer, not a
// posted message: it lets the loop find its queue empty first, as a loop does before it shows
// its window.
HWND PostWindow() {
    static HWND window = [] {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = PostWindowProcedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kPostWindowClass;
        RegisterClassA(&windowClass);
        return CreateWindowExA(0, kPostWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    }();
    return window;
}

std::vector<HWND> ThreadWindows() {
    std::vector<HWND> windows;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM param) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

bool IsIconStatic(HWND control) {
    return ClassName(control) == "Static" &&
           (GetWindowLongA(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
}

std::vector<HWND> Children(HWND window) {
    std::vector<HWND> children;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM param) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(param)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    return children;
}

std::optional<MessageIcon> IconOf(HWND box) {
    for (HWND child : Children(box)) {
        if (!IsIconStatic(child)) {
            continue;
        }
        // The system's icons are shared: the box shows the very handle LoadIconA gives.
        const auto shown = reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
        if (shown == LoadIconA(nullptr, IDI_EXCLAMATION)) {
            return MessageIcon::Exclamation;
        }
        if (shown == LoadIconA(nullptr, IDI_HAND)) {
            return MessageIcon::Stop;
        }
    }
    return std::nullopt;
}

std::string MessageText(HWND box) {
    for (int id : kMessageBoxTextIds) {
        if (HWND text = GetDlgItem(box, id)) {
            return WindowText(text);
        }
    }
    return std::string();
}

}  // namespace

void Post(std::function<void()> fn) {
    Pending().push_back(std::move(fn));
    SetTimer(PostWindow(), kPostTimer, USER_TIMER_MINIMUM, nullptr);
}

Dialog* ActiveDialog() {
    std::vector<HWND> ours;
    for (HWND window : ThreadWindows()) {
        if (win32::DialogOfWindow(window) != nullptr) {
            ours.push_back(window);
        }
    }
    // The innermost is the one that owns none of the others.
    for (HWND candidate : ours) {
        bool ownsAnother = false;
        for (HWND other : ours) {
            ownsAnother = ownsAnother || GetWindow(other, GW_OWNER) == candidate;
        }
        if (!ownsAnother) {
            return win32::DialogOfWindow(candidate);
        }
    }
    return nullptr;
}

void Click(Dialog& dialog, int id) {
    HWND button = GetDlgItem(WindowOf(dialog), id);
    // The mouse reaches neither a hidden nor a disabled button.
    if (button == nullptr || !IsWindowVisible(button) || !IsWindowEnabled(button)) {
        return;
    }
    SendMessageA(button, BM_CLICK, 0, 0);
}

void PressKey(Dialog& dialog, Key key) {
    HWND window = WindowOf(dialog);
    HWND focus = GetFocus();
    HWND target = focus != nullptr && IsChild(window, focus) ? focus : window;
    const WPARAM virtualKey = key == Key::Tab ? VK_TAB : VK_SPACE;
    // Through the dialog manager, as the dialog's message loop hands every keyboard message to
    // it: Tab is its own, Space goes on to the focused control.
    for (const UINT message : {WM_KEYDOWN, WM_KEYUP}) {
        const LPARAM repeatAndState = message == WM_KEYDOWN ? 1 : static_cast<LPARAM>(0xC0000001u);
        MSG keyMessage{target, message, virtualKey, repeatAndState, GetTickCount(), {0, 0}};
        if (!IsWindow(window) || !IsDialogMessageA(window, &keyMessage)) {
            TranslateMessage(&keyMessage);
            DispatchMessageA(&keyMessage);
        }
        if (!IsWindow(target)) {
            return;
        }
    }
}

int FocusedItem(const Dialog& dialog) {
    HWND focus = GetFocus();
    return focus != nullptr && IsChild(WindowOf(dialog), focus) ? GetDlgCtrlID(focus) : 0;
}

std::string Caption(const Dialog& dialog) {
    return WindowText(WindowOf(dialog));
}

bool IsVisible(const Dialog& dialog) {
    return IsWindowVisible(WindowOf(dialog)) != FALSE;
}

bool IsEnabled(const Dialog& dialog) {
    return IsWindowEnabled(WindowOf(dialog)) != FALSE;
}

std::string ItemText(const Dialog& dialog, int id) {
    return WindowText(GetDlgItem(WindowOf(dialog), id));
}

bool IsItemVisible(const Dialog& dialog, int id) {
    return IsWindowVisible(GetDlgItem(WindowOf(dialog), id)) != FALSE;
}

bool IsItemEnabled(const Dialog& dialog, int id) {
    return IsWindowEnabled(GetDlgItem(WindowOf(dialog), id)) != FALSE;
}

std::vector<Rect> ControlRects(const Dialog& dialog) {
    HWND window = WindowOf(dialog);
    std::vector<Rect> rects;
    // The dialog manager creates the controls in template order, each below the ones before.
    for (HWND control : Children(window)) {
        RECT rect{};
        GetWindowRect(control, &rect);
        POINT topLeft{rect.left, rect.top};
        ScreenToClient(window, &topLeft);
        rects.push_back({topLeft.x, topLeft.y, topLeft.x + (rect.right - rect.left),
                         topLeft.y + (rect.bottom - rect.top)});
    }
    return rects;
}

std::string SystemMenuItemText(const Dialog& dialog, unsigned command) {
    HMENU menu = GetSystemMenu(WindowOf(dialog), FALSE);
    if (menu == nullptr) {
        return std::string();
    }
    const int length = GetMenuStringA(menu, command, nullptr, 0, MF_BYCOMMAND);
    if (length <= 0) {
        return std::string();
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const int copied = GetMenuStringA(menu, command, text.data(), length + 1, MF_BYCOMMAND);
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return text;
}

void SendSysCommand(Dialog& dialog, unsigned command) {
    SendMessageA(WindowOf(dialog), WM_SYSCOMMAND, command, 0);
}

std::optional<MessageBoxSeen> DismissMessageBox() {
    for (HWND window : ThreadWindows()) {
        if (ClassName(window) != "#32770" || win32::DialogOfWindow(window) != nullptr ||
            !IsWindowVisible(window)) {
            continue;
        }
        MessageBoxSeen seen{MessageText(window), WindowText(window), IconOf(window)};
        const int button = GetDlgItem(window, IDOK) != nullptr ? IDOK : IDCANCEL;
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
        return seen;
    }
    return std::nullopt;
}

void ProcessEvents() {
    for (HWND window : ThreadWindows()) {
        if (win32::DialogOfWindow(window) != nullptr) {
            UpdateWindow(window);
        }
    }
    // A quit request met on the way belongs to the modal loop outside: it is handed back.
    std::optional<WPARAM> quit;
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            quit = message.wParam;
            continue;
        }
        Dialog* dialog = ActiveDialog();
        HWND dialogWindow = dialog ? WindowOf(*dialog) : nullptr;
        if (dialogWindow == nullptr || !IsDialogMessageA(dialogWindow, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    if (quit) {
        PostQuitMessage(static_cast<int>(*quit));
    }
}

void DiscardQuitRequest() {
    MSG message;
    while (PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

std::optional<unsigned> PixelAt(Dialog& dialog, Point at) {
    HWND window = WindowOf(dialog);
    HDC dc = GetDC(window);
    if (dc == nullptr) {
        return std::nullopt;
    }
    const COLORREF colour = GetPixel(dc, at.x, at.y);
    ReleaseDC(window, dc);
    if (colour == CLR_INVALID) {
        return std::nullopt;
    }
    return (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

}  // namespace pelldrake::ui::testing
