#pragma once

// The folder a compilation is started from: the process's current directory, and the short form
// of its path that the DOSBox start needs.

#include <string>

namespace pelldrake {

// The process's current directory; empty when it cannot be determined.
std::string CurrentDirectory();

// Makes path the process's current directory; false when it cannot be entered.
bool ChangeCurrentDirectory(const std::string& path);

// The short (8.3) form of an existing path; the path itself where there is none (always on a
// POSIX host, whose file systems have no short names).
std::string ShortPathName(const std::string& path);

}  // namespace pelldrake
