// The platform's free functions on Win32, in the 8-bit ("A") forms throughout.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <string>
#include <utility>

#include "core/start/start_command.h"
#include "ui/platform.h"
#include "ui/win32/impl_win32.h"

namespace pelldrake::ui::platform {

namespace {
// String resources hold at most this many characters.
constexpr int kMaxStringResource = 65536;

// The execute-information record as the shell knows it: 60 bytes in 32-bit programs.
static_assert(sizeof(SHELLEXECUTEINFOA) == (sizeof(void*) == 4 ? 60 : 112));
}  // namespace

void ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) {
    MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_OK | static_cast<UINT>(icon));
}

void InitCommonControls() {
    ::InitCommonControls();
}

std::string LoadStringResource(int id) {
    // LoadStringA cannot say how long the string is; a buffer it fills to the brim may have
    // cut it, so it is asked again with more room.
    for (int size = 1024; size <= kMaxStringResource * 2; size *= 2) {
        std::string text(static_cast<std::size_t>(size), '\0');
        const int length =
            LoadStringA(GetModuleHandleA(nullptr), static_cast<UINT>(id), text.data(), size);
        if (length < size - 1) {
            text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
            return text;
        }
    }
    return std::string();
}

Size SystemIconSize() {
    return {GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)};
}

Process ShellOpen(const StartCommand& start) {
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    info.hwnd = nullptr;
    info.lpVerb = "open";
    info.lpFile = start.file.c_str();
    info.lpParameters = start.parameters.c_str();
    info.lpDirectory = start.directory.c_str();
    info.nShow = SW_SHOWDEFAULT;
    // On failure the shell shows its own message; a start without a process (a document
    // handed to a program that was already running) gives nothing to wait for either.
    if (!ShellExecuteExA(&info) || info.hProcess == nullptr) {
        return Process();
    }
    return Process(Process::Handle(new Process::Impl{info.hProcess}));
}

Process StartDosBox(const DosBoxStart& start) {
    return ShellOpen(ComposeDosBoxStart(start));
}

void PostQuitMessage(int exitCode) {
    ::PostQuitMessage(exitCode);
}

}  // namespace pelldrake::ui::platform
