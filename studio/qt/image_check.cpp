#include "studio/qt/image_check.h"

#include <cstdint>

#include "core/compilation_check/check_compilation.h"
#include "core/files/host_path.h"
#include "core/ini/launcher_keys.h"
#include "host/disc_image_files.h"

namespace pelldrake::studio {

std::optional<CheckReport> CheckMadeImage(const std::string& path, std::string* why) {
    const std::unique_ptr<DiscImageFiles> image = OpenDiscImage(path, ImageTree::Joliet, why);
    if (!image) {
        return std::nullopt;
    }
    // Read as the launcher reads the compilation's folder: below its root, names case-blind.
    const RootedFiles rooted(image->Root(), *image);
    const CaseBlindFiles files(rooted);
    CheckInput input;
    input.files = &files;
    input.iniBytes = files.Read(keys::kIniFile, SIZE_MAX);
    input.baseDir = image->Root();
    return CheckCompilation(input);
}

}  // namespace pelldrake::studio
