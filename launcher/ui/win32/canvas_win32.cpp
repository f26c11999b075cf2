#include <windows.h>

#include "ui/platform.h"
#include "ui/win32/impl_win32.h"

namespace pelldrake::ui {

void Canvas::EraseBackground() {
    // The dialog manager's erase calls our dialog procedure first; the flag makes the
    // procedure decline, so the manager fills the background itself instead of recursing.
    Dialog* dialog = win32::DialogOfWindow(impl.window);
    if (dialog == nullptr) {
        return;
    }
    bool& inDefaultErase = dialog->GetImpl().inDefaultErase;
    const bool outer = inDefaultErase;
    inDefaultErase = true;
    DefDlgProcA(impl.window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(impl.dc), 0);
    inDefaultErase = outer;
}

void Canvas::EraseIconBackground() {
    SendMessageA(impl.window, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(impl.dc), 0);
}

void Canvas::DrawBitmap(const Bitmap& bitmap, const Rect& dest) {
    if (bitmap.IsEmpty()) {
        return;
    }
    HDC memory = CreateCompatibleDC(impl.dc);
    if (memory == nullptr) {
        return;
    }
    HGDIOBJ previous = SelectObject(memory, bitmap.GetImpl().handle);
    BitBlt(impl.dc, dest.left, dest.top, dest.Width(), dest.Height(), memory, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
}

void Canvas::DrawIcon(const Icon& icon, Point at) {
    if (icon.GetImpl().handle != nullptr) {
        ::DrawIcon(impl.dc, at.x, at.y, icon.GetImpl().handle);
    }
}

}  // namespace pelldrake::ui
