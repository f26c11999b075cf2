#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "check/tests/run_program.h"
#include "testing/command_line.h"

namespace pelldrake::check::testing {

namespace {

HANDLE OpenInheritable(const std::string& path, DWORD access, DWORD disposition) {
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    return CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

std::string TemporaryFile() {
    char folder[MAX_PATH];
    char path[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    GetTempFileNameA(folder, "pck", 0, path);
    return path;
}

std::string ReadAndRemove(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    in.close();
    DeleteFileA(path.c_str());
    return bytes.str();
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
    std::string commandLine = test_support::WindowsCommandLine(program, arguments);
    const std::string outputFile = TemporaryFile();
    const std::string errorFile = TemporaryFile();
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = OpenInheritable("NUL", GENERIC_READ, OPEN_EXISTING);
    startup.hStdOutput = OpenInheritable(outputFile, GENERIC_WRITE, CREATE_ALWAYS);
    startup.hStdError = OpenInheritable(errorFile, GENERIC_WRITE, CREATE_ALWAYS);

    ProgramRun run;
    PROCESS_INFORMATION process = {};
    if (CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                       nullptr, &startup, &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD exitCode = 0;
        if (GetExitCodeProcess(process.hProcess, &exitCode)) {
            run.status = static_cast<int>(exitCode);
        }
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(startup.hStdInput);
    CloseHandle(startup.hStdOutput);
    CloseHandle(startup.hStdError);
    run.output = ReadAndRemove(outputFile);
    run.errors = ReadAndRemove(errorFile);
    return run;
}

}  // namespace pelldrake::check::testing
