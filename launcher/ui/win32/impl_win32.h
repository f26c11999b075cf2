#pragma once

// What the Win32 backend keeps behind the platform interface's opaque Impl types. Only the
// backend and its test driver include this.

#include <windows.h>

#include "ui/platform.h"

namespace pelldrake::ui {

struct Bitmap::Impl {
    HBITMAP handle = nullptr;
};

struct Icon::Impl {
    HICON handle = nullptr;
};

struct Canvas::Impl {
    HWND window = nullptr;
    HDC dc = nullptr;
};

struct Dialog::Impl {
    HWND window = nullptr;
    // Set while the dialog manager's own background erase runs, so that the dialog procedure
    // it calls back lets that erase through instead of handing it to OnEraseBkgnd again.
    bool inDefaultErase = false;
    PAINTSTRUCT paint{};
    Canvas::Impl paintCanvas;
};

struct Process::Impl {
    HANDLE handle = nullptr;
};

struct NamedMutex::Impl {
    HANDLE handle = nullptr;
};

namespace win32 {

// The window property that marks a window as one of our dialogs and leads to its Dialog.
inline constexpr const char* kDialogProperty = "Pelldrake.Dialog";

// The Dialog behind a window, if the window is one of our open dialogs.
Dialog* DialogOfWindow(HWND window);

// The dialog's window; null while the dialog is not open.
inline HWND WindowOf(const Dialog& dialog) {
    return dialog.GetImpl().window;
}

}  // namespace win32

}  // namespace pelldrake::ui
