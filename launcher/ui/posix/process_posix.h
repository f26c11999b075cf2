#pragma once

// Starting programs on a POSIX host, for the shell start and the emulator start.

#include <string>
#include <vector>

#include "ui/platform.h"

namespace pelldrake::ui::posix {

struct StartResult {
    Process process;  // invalid when the start failed
    int error = 0;    // errno of the failure
};

// Runs program with arguments (after argv[0]) in directory as a child of ours, without a
// shell; the Process waits for it with waitpid.
StartResult SpawnChild(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& directory);

// Runs program with arguments in directory, detached: it is not our child, so it never stays
// behind as a zombie, whoever waits or not.
StartResult StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& directory);

}  // namespace pelldrake::ui::posix
