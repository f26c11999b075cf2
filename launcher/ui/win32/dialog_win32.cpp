// Modal dialogs from the program's resource templates, with a dialog procedure that hands the
// window messages to the Dialog's handlers.
#include <windows.h>

#include <string>

#include "ui/platform.h"
#include "ui/win32/impl_win32.h"

namespace pelldrake::ui {

namespace {

using win32::WindowOf;

// What a dialog procedure that handled a message hands back through the dialog manager.
INT_PTR Handled(HWND window, LRESULT result) {
    SetWindowLongPtrA(window, DWLP_MSGRESULT, result);
    return TRUE;
}

INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* dialog = reinterpret_cast<Dialog*>(lParam);
        SetPropA(window, win32::kDialogProperty, dialog);
        dialog->GetImpl().window = window;
        // The dialog manager puts the focus on the first tab stop when this is TRUE.
        return dialog->OnInitDialog() ? TRUE : FALSE;
    }
    Dialog* dialog = win32::DialogOfWindow(window);
    if (dialog == nullptr) {
        return FALSE;
    }
    switch (message) {
        case WM_COMMAND:
            // Buttons, and IDOK/IDCANCEL from Enter, Escape and the close box, all arrive as
            // BN_CLICKED (0).
            if (HIWORD(wParam) != BN_CLICKED) {
                return FALSE;
            }
            dialog->OnCommand(LOWORD(wParam));
            return Handled(window, 0);
        case WM_SYSCOMMAND:
            return dialog->OnSysCommand(static_cast<unsigned>(wParam)) ? Handled(window, 0) : FALSE;
        case WM_PAINT:
            return dialog->OnPaint() ? Handled(window, 0) : FALSE;
        case WM_ERASEBKGND: {
            if (dialog->GetImpl().inDefaultErase) {
                return FALSE;
            }
            Canvas::Impl canvasImpl{window, reinterpret_cast<HDC>(wParam)};
            Canvas canvas(canvasImpl);
            return dialog->OnEraseBkgnd(canvas) ? Handled(window, 1) : FALSE;
        }
        case WM_QUERYDRAGICON: {
            // One of the messages whose answer is the procedure's own return value.
            const Icon* icon = dialog->OnQueryDragIcon();
            if (icon == nullptr || icon->GetImpl().handle == nullptr) {
                return FALSE;
            }
            return reinterpret_cast<INT_PTR>(icon->GetImpl().handle);
        }
        case WM_NCDESTROY:
            RemovePropA(window, win32::kDialogProperty);
            dialog->GetImpl().window = nullptr;
            return FALSE;
        default:
            return FALSE;
    }
}

// The keys whose press gives a dialog's command: Return and Escape through the dialog manager,
// Space through the focused button (pressed on its key's press, clicked on its release).
bool IsCommandKey(UINT message, WPARAM key) {
    if (message == WM_KEYDOWN) {
        return key == VK_RETURN || key == VK_ESCAPE || key == VK_SPACE;
    }
    return message == WM_CHAR && (key == '\r' || key == 0x1B || key == ' ');
}

// A key held down since before the dialog had the keyboard - Return that ended the game in
// DOSBox, say - reaches the launcher shown again as the keyboard's repeats of it, each marked as
// such (the key was down before the message). The dialog manager takes every one of them for a
// press and would start the game again at once, or end the launcher; its own modal loop hands each
// message to this filter first, which passes them over, so that one key gives one command. The
// key's release then finds no button pressed.
LRESULT CALLBACK HeldKeyFilter(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    constexpr LPARAM kKeyWasDown = LPARAM{1} << 30;
    if (code == MSGF_DIALOGBOX && message != nullptr &&
        IsCommandKey(message->message, message->wParam) && (message->lParam & kKeyWasDown) != 0 &&
        win32::DialogOfWindow(GetAncestor(message->hwnd, GA_ROOT)) != nullptr) {
        return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The filter, on this thread while any of our dialogs runs modally (the About box runs inside the
// launcher's dialog).
class HeldKeyFilterScope {
public:
    HeldKeyFilterScope() {
        if (depth++ == 0) {
            hook = SetWindowsHookExA(WH_MSGFILTER, HeldKeyFilter, nullptr, GetCurrentThreadId());
        }
    }
    ~HeldKeyFilterScope() {
        if (--depth == 0 && hook != nullptr) {
            UnhookWindowsHookEx(hook);
            hook = nullptr;
        }
    }
    HeldKeyFilterScope(const HeldKeyFilterScope&) = delete;
    HeldKeyFilterScope& operator=(const HeldKeyFilterScope&) = delete;

private:
    static inline int depth = 0;
    static inline HHOOK hook = nullptr;
};

HWND Item(const Dialog& dialog, int id) {
    return GetDlgItem(WindowOf(dialog), id);
}

WINDOWPLACEMENT ToNative(const WindowPlacement& placement) {
    WINDOWPLACEMENT native{};
    native.length = sizeof native;
    native.flags = placement.flags;
    native.showCmd = placement.showCmd;
    native.ptMinPosition = {placement.minPosition.x, placement.minPosition.y};
    native.ptMaxPosition = {placement.maxPosition.x, placement.maxPosition.y};
    native.rcNormalPosition = {placement.normalPosition.left, placement.normalPosition.top,
                               placement.normalPosition.right, placement.normalPosition.bottom};
    return native;
}

WindowPlacement FromNative(const WINDOWPLACEMENT& native) {
    WindowPlacement placement;
    placement.flags = native.flags;
    placement.showCmd = native.showCmd;
    placement.minPosition = {native.ptMinPosition.x, native.ptMinPosition.y};
    placement.maxPosition = {native.ptMaxPosition.x, native.ptMaxPosition.y};
    placement.normalPosition = {native.rcNormalPosition.left, native.rcNormalPosition.top,
                                native.rcNormalPosition.right, native.rcNormalPosition.bottom};
    return placement;
}

}  // namespace

namespace win32 {

Dialog* DialogOfWindow(HWND window) {
    return window == nullptr ? nullptr : static_cast<Dialog*>(GetPropA(window, kDialogProperty));
}

}  // namespace win32

Dialog::Dialog(int templateId, Dialog* parent)
    : templateId(templateId), parent(parent), impl(std::make_unique<Impl>()) {}

Dialog::~Dialog() = default;

int Dialog::DoModal() {
    // The dialog manager disables the owner while the dialog is open.
    Dialog* ownerDialog = Owner();
    HWND owner = ownerDialog != nullptr ? WindowOf(*ownerDialog) : nullptr;
    const HeldKeyFilterScope heldKeys;
    return static_cast<int>(DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId),
                                            owner, DialogProcedure,
                                            reinterpret_cast<LPARAM>(this)));
}

void Dialog::EndDialog(int result) {
    ::EndDialog(WindowOf(*this), result);
}

void Dialog::SetCaption(const std::string& text) {
    SetWindowTextA(WindowOf(*this), text.c_str());
}

bool Dialog::IsIconic() const {
    return ::IsIconic(WindowOf(*this)) != FALSE;
}

Rect Dialog::ClientRect() const {
    RECT rect{};
    GetClientRect(WindowOf(*this), &rect);
    return {rect.left, rect.top, rect.right, rect.bottom};
}

WindowPlacement Dialog::GetPlacement() const {
    WINDOWPLACEMENT native{};
    native.length = sizeof native;
    GetWindowPlacement(WindowOf(*this), &native);
    return FromNative(native);
}

void Dialog::SetPlacement(const WindowPlacement& placement) {
    const WINDOWPLACEMENT native = ToNative(placement);
    SetWindowPlacement(WindowOf(*this), &native);
}

void Dialog::Invalidate(bool erase) {
    InvalidateRect(WindowOf(*this), nullptr, erase);
}

void Dialog::SetIcon(const Icon& icon, bool big) {
    SendMessageA(WindowOf(*this), WM_SETICON, big ? ICON_BIG : ICON_SMALL,
                 reinterpret_cast<LPARAM>(icon.GetImpl().handle));
}

bool Dialog::HasSystemMenu() const {
    return GetSystemMenu(WindowOf(*this), FALSE) != nullptr;
}

void Dialog::AppendSystemMenuSeparator() {
    AppendMenuA(GetSystemMenu(WindowOf(*this), FALSE), MF_SEPARATOR, 0, nullptr);
}

void Dialog::AppendSystemMenuItem(unsigned command, const std::string& text) {
    AppendMenuA(GetSystemMenu(WindowOf(*this), FALSE), MF_STRING, command, text.c_str());
}

void Dialog::SetItemText(int id, const std::string& text) {
    SetDlgItemTextA(WindowOf(*this), id, text.c_str());
}

void Dialog::EnableItem(int id, bool enable) {
    EnableWindow(Item(*this, id), enable);
}

void Dialog::ShowItem(int id, bool show) {
    ShowWindow(Item(*this, id), show ? SW_SHOW : SW_HIDE);
}

bool Dialog::IsItemChecked(int id) const {
    return IsDlgButtonChecked(WindowOf(*this), id) == BST_CHECKED;
}

void Dialog::SetItemChecked(int id, bool checked) {
    CheckDlgButton(WindowOf(*this), id, checked ? BST_CHECKED : BST_UNCHECKED);
}

Rect Dialog::ItemRect(int id) const {
    HWND item = Item(*this, id);
    RECT rect{};
    if (item == nullptr || !GetWindowRect(item, &rect)) {
        return Rect{};
    }
    // The top-left corner is moved into the dialog's client area; the size stays the
    // control's.
    POINT topLeft{rect.left, rect.top};
    ScreenToClient(WindowOf(*this), &topLeft);
    return {topLeft.x, topLeft.y, topLeft.x + (rect.right - rect.left),
            topLeft.y + (rect.bottom - rect.top)};
}

// The Windows launcher paints its picture into the dialog and gives it no name of its own.
void Dialog::NamePicture(int, const std::string&) {}

Dialog::PaintScope::PaintScope(Dialog& dialog) : dialog(dialog) {
    Impl& impl = dialog.GetImpl();
    BeginPaint(impl.window, &impl.paint);
    impl.paintCanvas = Canvas::Impl{impl.window, impl.paint.hdc};
    canvas = std::make_unique<Canvas>(impl.paintCanvas);
}

Dialog::PaintScope::~PaintScope() {
    Impl& impl = dialog.GetImpl();
    canvas.reset();
    EndPaint(impl.window, &impl.paint);
}

}  // namespace pelldrake::ui
