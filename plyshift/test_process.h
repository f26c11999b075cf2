#pragma once

#include <string>
#include <vector>

#include "plyshift/plyshift.h"

namespace plyshift::test {

// Starts program with arguments (not through a shell), waits, and returns its exit status as the
// system reports it to a parent: 0..255 on POSIX, a signed 32-bit value on Windows.
int RunProgram(const std::string& program, const std::vector<std::string>& arguments);

#ifndef _WIN32
// As RunProgram, with what the program writes to its standard output caught in *output.
int RunProgram(const std::string& program, const std::vector<std::string>& arguments,
               std::string* output);
#endif

// The exit status a parent sees when the tool ends with status.
int ReportedStatus(Status status);

}  // namespace plyshift::test
