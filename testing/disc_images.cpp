/*
 * Produces disc images in two independent steps: one runs xorriso through the shell to write an
 * image file, the other wraps the bytes of an image already in memory in raw sectors.
 */
#include "testing/disc_images.h"

#include <cstdlib>

namespace test_support {

namespace {

// text as one word of a POSIX shell's command line, whatever it holds.
std::string ShellWord(const std::string& text) {
    std::string word = "'";
    for (char c : text) {
        // Nothing can be escaped inside single quotes, so a quote closes the word, adds an escaped
        // quote and reopens it: it's becomes 'it'\''s'.
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return word + "'";
}

}  // namespace

bool MasterDiscImage(const std::string& xorriso, const std::filesystem::path& folder,
                     const std::filesystem::path& image, bool joliet, const std::string& label) {
    std::filesystem::create_directories(image.parent_path());
    const std::string command = ShellWord(xorriso) + " -outdev " + ShellWord(image.string()) +
                                " -volid " + ShellWord(label) + " -joliet " +
                                (joliet ? "on" : "off") + " -map " + ShellWord(folder.string()) +
                                " / -commit >/dev/null 2>&1";
    // The output is discarded, so the exit status is the only sign of failure.
    return std::system(command.c_str()) == 0;
}

std::string RawDataTrack(const std::string& iso, std::size_t userOffset) {
    std::string raw;
    for (std::size_t sector = 0; sector * 2048 < iso.size(); ++sector) {
        std::string stored(2352, '\x55');
        // The length is given because the pattern starts with a zero byte, which would otherwise
        // end it at once.
        stored.replace(0, 12, "\x00\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x00", 12);
        // Addresses start 150 sectors in, at 75 a second: sector 0 is stored as 0, 2, 0.
        const std::size_t lba = sector + 150;
        stored[12] = static_cast<char>(lba / 75 / 60);
        stored[13] = static_cast<char>(lba / 75 % 60);
        stored[14] = static_cast<char>(lba % 75);
        stored[15] = userOffset == 16 ? 1 : 2;
        if (userOffset == 24) {
            stored.replace(16, 8, std::string(8, '\0'));
        }
        stored.replace(userOffset, 2048, iso.substr(sector * 2048, 2048));
        raw += stored;
    }
    return raw;
}

}  // namespace test_support
