/*
 * Starts a program with CreateProcessA, waits for it to end and returns its exit code as a signed
 * number, the form in which ReportedStatus gives the expected one.
 */
#include <windows.h>

#include "plyshift/test_process.h"
#include "testing/command_line.h"

namespace plyshift::test {

int RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
    std::string commandLine = test_support::WindowsCommandLine(program, arguments);
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    // The command line is passed as a writable buffer, hence the address of its first character.
    if (!CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
        return -1000;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    const BOOL known = GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // The code arrives unsigned: FFFFFFFF becomes -1.
    return known ? static_cast<int>(static_cast<std::int32_t>(exitCode)) : -1000;
}

// Windows hands the whole 32-bit value of main's return to the parent.
int ReportedStatus(Status status) {
    return static_cast<int>(status);
}

}  // namespace plyshift::test
