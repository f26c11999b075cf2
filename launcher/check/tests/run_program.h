#pragma once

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

}  // namespace pelldrake::check::testing
