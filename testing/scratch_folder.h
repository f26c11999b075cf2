#pragma once

// A folder of its own for a test to write in.

#include <filesystem>
#include <string>

namespace test_support {

// A new, empty folder in the system's temporary folder, named stem followed by a number that no
// other folder there has; removed with everything in it when the object goes.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& stem);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Root() const { return root; }

private:
    std::filesystem::path root;
};

}  // namespace test_support
