#include "plyshift/test_files.h"

#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <system_error>

namespace plyshift::test {

ScratchDir::ScratchDir() : ScratchFolder("plyshift-test-") {}

std::string ScratchDir::Path(const std::string& name) const {
    return (Root() / name).string();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    // A new file rather than a truncated one: ext4 writes a file truncated and rewritten out to
    // disk when it is closed, which would make the many small cases wait on the disk.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return kMissing;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() !=
           std::filesystem::file_type::not_found;
}

std::string RandomBytes(std::size_t count, std::uint32_t seed) {
    std::mt19937 generator(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(generator() & 0xFF);
    }
    return bytes;
}

std::string Hex(const std::string& pairs) {
    std::istringstream in(pairs);
    std::string bytes;
    unsigned value = 0;
    while (in >> std::hex >> value) {
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

}  // namespace plyshift::test
