#pragma once

// What differs between the systems the check runs on: how it enters the folder, what it knows of
// the Windows and the Linux start, and how it writes to the console.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/command_line/launcher_arguments.h"
#include "core/compilation_check/check_report.h"
#include "core/compilation_check/check_text_output.h"
#include "core/compilation_check/check_windows_start.h"
#include "core/start/start_plan.h"

namespace pelldrake::check {

// The program's name in messages.
extern const char* const kProgramName;

// How the check words its report and its messages for the user: in the desktop's language where
// the system has the check's texts in it, else in English.
const ReportWording& UserWording();

// What is wrong with the command line, in a few words, as UserWording words it.
std::string BadUsageText(const LauncherArguments& arguments);

// What the help says besides the options the check has everywhere: on Linux, that it reads disc
// images; worded as UserWording words it.
std::string SystemUsage();

// The options that ask for help besides --help and -h: Windows' "/?".
std::vector<std::string> SystemHelpOptions();

// Where the check reads disc images (on Linux): whether path names a file to be checked as one,
// rather than a folder.
bool IsImageToCheck(const std::string& path);

// The report on the compilation on the disc image at path, or why it cannot be checked.
std::optional<CheckReport> CheckImageToCheck(const std::string& path, std::string* why);

// Makes folder the current directory; why it cannot be checked, for a message, when it cannot.
std::optional<std::string> EnterFolderToCheck(const std::string& folder);

// The Windows launcher's base directory and its short form, where the check runs on Windows.
std::optional<WindowsBase> WindowsBaseOf(const std::string& baseDir);

// What the Linux launcher would run for a slot, where the check runs on Linux; null elsewhere.
std::function<HostStartPlan(const GameEntry&)> LinuxStartPlanner(const std::string& baseDir);

// Writes UTF-8 text for a reader: to standard output, or to standard error.
void WriteText(const std::string& utf8);
void WriteErrorText(const std::string& utf8);

// Writes bytes to standard output as they are.
void WriteBytes(const std::string& bytes);

// Before the program ends: where it was started with a console of its own, which closes with it
// (a double click in Explorer), waits until the user presses a key.
void HoldOwnConsole();

}  // namespace pelldrake::check
