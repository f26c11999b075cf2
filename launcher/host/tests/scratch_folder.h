#pragma once

// A folder of its own for a test, removed with everything in it when the test is done.

#include <filesystem>
#include <random>
#include <string>

namespace pelldrake {

class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device random;
        for (;;) {
            const std::filesystem::path candidate =
                std::filesystem::temp_directory_path() /
                ("pelldrake-test-" + std::to_string(random()) + std::to_string(random()));
            if (std::filesystem::create_directory(candidate)) {
                path = candidate;
                return;
            }
        }
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace pelldrake
