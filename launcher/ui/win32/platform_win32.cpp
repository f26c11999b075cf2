// The platform's free functions on Win32, in the 8-bit ("A") forms throughout.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <string>
#include <utility>

#include "core/start_command.h"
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

std::string CurrentDirectory() {
    // The first call tells the length (with its terminating NUL), the second fills the buffer.
    const DWORD required = GetCurrentDirectoryA(0, nullptr);
    if (required == 0) {
        return std::string();
    }
    std::string directory(static_cast<std::size_t>(required) + 1, '\0');
    const DWORD length =
        GetCurrentDirectoryA(static_cast<DWORD>(directory.size()), directory.data());
    // A directory changed between the two calls to a longer one counts as undeterminable
    // rather than being cut.
    if (length == 0 || length >= directory.size()) {
        return std::string();
    }
    directory.resize(length);
    return directory;
}

std::string ReadFileBytes(const std::string& path, std::size_t maxBytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::string();
    }
    std::string bytes;
    char chunk[64 * 1024];
    while (bytes.size() < maxBytes) {
        const DWORD wanted =
            static_cast<DWORD>(std::min<std::size_t>(sizeof chunk, maxBytes - bytes.size()));
        DWORD got = 0;
        if (!ReadFile(file, chunk, wanted, &got, nullptr)) {
            bytes.clear();
            break;
        }
        if (got == 0) {
            break;
        }
        bytes.append(chunk, got);
    }
    CloseHandle(file);
    return bytes;
}

std::string ShortPathName(const std::string& path) {
    // Asked again with the size the last answer needed, should the path change meanwhile.
    DWORD required = GetShortPathNameA(path.c_str(), nullptr, 0);
    while (required != 0) {
        std::string shortPath(required, '\0');
        const DWORD length =
            GetShortPathNameA(path.c_str(), shortPath.data(), static_cast<DWORD>(required));
        if (length == 0) {
            break;
        }
        if (length < required) {
            shortPath.resize(length);
            return shortPath;
        }
        required = length;
    }
    // No short form (e.g. a file system without 8.3 names): the long one serves.
    return path;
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
