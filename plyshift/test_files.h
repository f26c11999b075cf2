#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "testing/scratch_folder.h"

namespace plyshift::test {

// A fresh directory for one test, removed with everything in it when the object goes.
class ScratchDir : public test_support::ScratchFolder {
public:
    ScratchDir();

    // The full name of name inside the directory, in the platform's spelling.
    std::string Path(const std::string& name) const;
};

// The system's null device.
#ifdef _WIN32
inline constexpr const char* kNullDevice = "NUL";
#else
inline constexpr const char* kNullDevice = "/dev/null";
#endif

// What ReadFile gives for a file it cannot open.
inline const std::string kMissing = "<missing>";

// Writes bytes to path, replacing what was there.
void WriteFile(const std::string& path, const std::string& bytes);

// The whole content of path; kMissing when it cannot be opened.
std::string ReadFile(const std::string& path);

// Whether something (a file, a link, a device) exists under path, without following links.
bool Exists(const std::string& path);

// count pseudo-random bytes, the same for the same seed on every platform.
std::string RandomBytes(std::size_t count, std::uint32_t seed);

// The bytes given as hexadecimal pairs, e.g. "26 01 00".
std::string Hex(const std::string& pairs);

}  // namespace plyshift::test
