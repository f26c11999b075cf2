#pragma once

// Disc images for the tests that read them, made as publishers and rippers make them.

#include <cstddef>
#include <filesystem>
#include <string>

namespace test_support {

// folder mastered into image by the xorriso program at xorriso, as a publisher masters a disc:
// with Rock Ridge as xorriso writes it by default, a Joliet tree where joliet is set, and label
// as the volume's label (none where it is ""). False where xorriso failed.
bool MasterDiscImage(const std::string& xorriso, const std::filesystem::path& folder,
                     const std::filesystem::path& image, bool joliet, const std::string& label);

// The .iso's sectors stored raw, as a ripper stores a data track: sync, header, the 2048 user
// bytes at userOffset (16 for MODE1/2352, 24 for MODE2/2352 form 1), and error codes as
// placeholders, which a reader must not take for data.
std::string RawDataTrack(const std::string& iso, std::size_t userOffset = 16);

}  // namespace test_support
