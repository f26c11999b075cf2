#include "testing/scratch_folder.h"

#include <random>
#include <system_error>

namespace test_support {

ScratchFolder::ScratchFolder(const std::string& stem) {
    // Test programs run side by side: only the folder's creation itself tells whether a name is
    // still free.
    std::random_device random;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    do {
        root = base / (stem + std::to_string(random()));
    } while (!std::filesystem::create_directory(root));
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

}  // namespace test_support
