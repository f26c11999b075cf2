#include "studio/qt/image_check.h"

#include <cstdlib>

#include "check/image_check.h"

namespace pelldrake::studio {

std::optional<CheckReport> CheckMadeImage(const std::string& path, std::string* why) {
    // The Linux starts are the launcher's, which searches the PATH the studio was started with.
    return CheckDiscImageFile(path, std::getenv("PATH"), why);
}

}  // namespace pelldrake::studio
