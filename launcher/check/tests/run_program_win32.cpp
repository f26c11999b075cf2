/*
 * Starts a program with CreateProcess, its standard streams replaced by inheritable handles to NUL
 * and two new files, and waits without a time limit for its exit code.
 */
#include <windows.h>

#include "check/tests/run_program.h"
#include "testing/command_line.h"

namespace pelldrake::check::testing {

namespace {

HANDLE OpenInheritable(const std::string& path, DWORD access, DWORD disposition) {
    // TRUE marks the handle as inheritable. The child gets it only because CreateProcessA is also
    // told to pass handles on.
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    return CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

int RunRedirected(const std::string& program, const std::vector<std::string>& arguments,
                  const std::filesystem::path& outputFile, const std::filesystem::path& errorFile) {
    // CreateProcess takes all arguments as one line in a writable buffer, hence the string that is
    // not const.
    std::string commandLine = test_support::WindowsCommandLine(program, arguments);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = OpenInheritable("NUL", GENERIC_READ, OPEN_EXISTING);
    startup.hStdOutput = OpenInheritable(outputFile.string(), GENERIC_WRITE, CREATE_ALWAYS);
    startup.hStdError = OpenInheritable(errorFile.string(), GENERIC_WRITE, CREATE_ALWAYS);

    int result = -1;
    PROCESS_INFORMATION process = {};
    if (CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                       nullptr, &startup, &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD exitCode = 0;
        if (GetExitCodeProcess(process.hProcess, &exitCode)) {
            // Codes above INT_MAX turn negative: 0xC0000005, an access violation, becomes
            // -1073741819.
            result = static_cast<int>(exitCode);
        }
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    // The child has its own copies, so these handles must be closed here whether or not it
    // started.
    CloseHandle(startup.hStdInput);
    CloseHandle(startup.hStdOutput);
    CloseHandle(startup.hStdError);
    return result;
}

}  // namespace pelldrake::check::testing
