#pragma once

// What the compilation check reports: findings, and what each visible slot would start.

#include <optional>
#include <string>
#include <vector>

#include "core/start/start_command.h"
#include "core/start/start_plan.h"
#include "core/text/message.h"

namespace pelldrake {

enum class Severity { Warning, Error };

// Something that would go wrong for the player, said in UTF-8.
struct Finding {
    Severity severity;
    std::string where;  // the INI key, or the file's path relative to the compilation
    Message message;
};

// A visible slot: its title and the start a click on its Start button would make. Texts are as
// the INI file and the host give them.
struct SlotReport {
    int slot = 0;
    std::string title;
    StartCommand windowsStart;
    std::optional<HostStartPlan> linuxStart;  // where the check runs on Linux
};

// The disc image a report is about, where it is about one rather than a folder.
struct CheckedImage {
    std::string name;                 // the image's file name
    bool windowsReadsJoliet = false;  // else Windows reads the plain ISO 9660 tree, as DOSBox does
};

struct CheckReport {
    std::optional<CheckedImage> image;
    std::vector<Finding> findings;
    std::vector<SlotReport> slots;
    bool windowsBaseIsPlaceholder = false;  // the Windows starts hold markers for the base folder
};

// Where a finding about the INI file itself stands.
inline constexpr const char* kIniWhere = "Pelldrake.ini";

// The Windows launcher, in the compilation's folder beside its INI file.
inline constexpr const char* kLauncherProgram = "Pelldrake.exe";

int CountFindings(const CheckReport& report, Severity severity);

void AppendFindings(std::vector<Finding>& findings, const std::vector<Finding>& more);

// Text of the INI file (or a name on the host) in double quotes, for a message: as UTF-8, read as
// Windows-1252 unless it is UTF-8 already.
std::string Quoted(const std::string& iniText);

// Numbers (slots, lines) as a list for a message: "1", "1 and 2", "1, 2 and 3".
MessageValue NumberList(const std::vector<int>& numbers);

}  // namespace pelldrake
