#pragma once

// What the Win32 tests read of a window, whether this process's or another's.

#include <windows.h>

#include <cstddef>
#include <string>

namespace pelldrake::ui::testing {

inline std::string ClassName(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// The window's text; "" for no window. Its length is not asked for first: that sends another
// process's window a message, which waits for as long as the window's thread is busy.
inline std::string WindowText(HWND window) {
    std::string text(256, '\0');
    for (;;) {
        const int length = GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
        if (length < static_cast<int>(text.size()) - 1) {
            text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
            return text;
        }
        text.resize(text.size() * 2);
    }
}

}  // namespace pelldrake::ui::testing
