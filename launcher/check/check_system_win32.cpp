/*
 * Serves the check on Windows: English wording, folders only, and no Linux start plans. Text for a
 * reader passes through WriteTextTo, which turns UTF-8 into UTF-16 and then either shows it on the
 * console or converts it to a code page for a file or pipe. WriteBytes skips that conversion.
 * HoldOwnConsole comes last, when the report is already out.
 */
#include <windows.h>

#include "check/check_system.h"
#include "core/text/text_encoding.h"
#include "host/base_directory.h"

namespace pelldrake::check {

namespace {

// Converts in two calls, the first only to learn the length. The empty string is handled apart
// because MultiByteToWideChar treats a length of 0 as an error. With the length given, no
// terminating zero is counted: the two UTF-8 bytes of "é" give a length of 1.
std::wstring Widen(const std::string& text, UINT codePage) {
    if (text.empty()) {
        return std::wstring();
    }
    const int length =
        MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    return wide;
}

// The same two steps backwards. Characters the code page lacks are replaced by a substitute, so
// this can lose text.
std::string Narrow(const std::wstring& text, UINT codePage) {
    if (text.empty()) {
        return std::string();
    }
    const int length = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                        length, nullptr, nullptr);
    return narrow;
}

// GetConsoleMode fails on files and pipes, so its success is the test; the mode itself is not
// used.
bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

void WriteAll(HANDLE handle, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        DWORD done = 0;
        // A write that fails or takes nothing ends the loop, which would otherwise repeat forever;
        // the rest is dropped without notice.
        if (!WriteFile(handle, bytes.data() + written, static_cast<DWORD>(bytes.size() - written),
                       &done, nullptr) ||
            done == 0) {
            return;
        }
        written += done;
    }
}

// A console shows any character; a file or a pipe gets the console's code page and the line
// ends Windows programs write.
void WriteTextTo(HANDLE handle, const std::string& utf8) {
    std::string text;
    // Going byte by byte is sound in UTF-8, where every byte of a longer character is 0x80 or
    // above and cannot equal '\n'. "a\nb" grows from 3 bytes to 4.
    for (char c : utf8) {
        text += c == '\n' ? "\r\n" : std::string(1, c);
    }
    const std::wstring wide = Widen(text, CP_UTF8);
    if (IsConsole(handle)) {
        DWORD done = 0;
        WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &done, nullptr);
        return;
    }
    // GetConsoleOutputCP gives 0 when the process has no console; the system's OEM code page
    // stands in then.
    const UINT codePage = GetConsoleOutputCP();
    WriteAll(handle, Narrow(wide, codePage != 0 ? codePage : GetOEMCP()));
}

}  // namespace

const char* const kProgramName = "PelldrakeCheck";

const ReportWording& UserWording() {
    return EnglishReportWording();
}

std::string BadUsageText(const LauncherArguments& arguments) {
    return DisplayText(arguments.problem);
}

std::string SystemUsage() {
    return std::string();
}

std::vector<std::string> SystemHelpOptions() {
    return {"/?"};
}

// PelldrakeCheck.exe checks folders only: a disc is checked from its drive.
bool IsImageToCheck(const std::string& /*path*/) {
    return false;
}

std::optional<CheckReport> CheckImageToCheck(const std::string& /*path*/, std::string* why) {
    *why = "disc images are not read on Windows";
    return std::nullopt;
}

std::optional<std::string> EnterFolderToCheck(const std::string& folder) {
    const std::optional<FolderRefusal> refusal = EnterFolder(folder);
    if (!refusal) {
        return std::nullopt;
    }
    // CannotEnter leaves the switch for the general message below.
    switch (refusal->reason) {
        case FolderRefusal::Reason::Missing:
            return folder + ": no such folder";
        case FolderRefusal::Reason::NotAFolder:
            return folder + ": not a folder";
        case FolderRefusal::Reason::CannotEnter:
            break;
    }
    return folder + ": cannot be entered";
}

std::optional<WindowsBase> WindowsBaseOf(const std::string& baseDir) {
    return WindowsBase{baseDir, ShortPathName(baseDir)};
}

std::function<HostStartPlan(const GameEntry&)> LinuxStartPlanner(const std::string& /*baseDir*/) {
    // An empty function, to be tested before use: calling it would throw std::bad_function_call.
    return nullptr;
}

void WriteText(const std::string& utf8) {
    WriteTextTo(GetStdHandle(STD_OUTPUT_HANDLE), utf8);
}

void WriteErrorText(const std::string& utf8) {
    WriteTextTo(GetStdHandle(STD_ERROR_HANDLE), utf8);
}

void WriteBytes(const std::string& bytes) {
    // No line-end or code page change here, so the JSON stays byte for byte as it was formatted.
    WriteAll(GetStdHandle(STD_OUTPUT_HANDLE), bytes);
}

void HoldOwnConsole() {
    // Started from a command prompt, the prompt shares the console; started from Explorer, the
    // console was made for this process alone and would vanish with the report.
    DWORD processes[2];
    // The count includes this process: 1 means it is alone, 2 or more that a prompt or another
    // program shares the console, and 0 that the call failed.
    if (GetConsoleProcessList(processes, 2) != 1) {
        return;
    }
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    // With input or output redirected, waiting for a key could hang a script, so the program just
    // ends.
    if (!IsConsole(input) || !IsConsole(GetStdHandle(STD_OUTPUT_HANDLE))) {
        return;
    }
    WriteText("\nPress any key to close this window.");
    // Keys pressed while the check ran are still queued and would end the wait at once.
    FlushConsoleInputBuffer(input);
    INPUT_RECORD record;
    DWORD read = 0;
    while (ReadConsoleInputA(input, &record, 1, &read) && read == 1) {
        // Key releases, mouse and focus events arrive as records too and are passed over. A failed
        // read also ends the loop.
        if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) {
            break;
        }
    }
}

}  // namespace pelldrake::check
