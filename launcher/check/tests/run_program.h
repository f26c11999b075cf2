#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pelldrake::check::testing {

// How a program run ended, and what it wrote.
struct ProgramRun {
    int status = -1;
    std::string output;  // its standard output
    std::string errors;  // its standard error
};

// Runs program with arguments, without a shell and with no input, and waits for it to end.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments);

// The platform's half of RunProgram (run_program_posix.cpp, run_program_win32.cpp): runs the
// program with its standard output and error going to new files of these names; its exit
// status, -1 when it could not be started or did not exit.
int RunRedirected(const std::string& program, const std::vector<std::string>& arguments,
                  const std::filesystem::path& outputFile, const std::filesystem::path& errorFile);

}  // namespace pelldrake::check::testing
