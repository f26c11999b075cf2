#include "core/instance/lock_file.h"

#include <cstdint>
#include <cstdio>

namespace pelldrake {

namespace {

// Well below NAME_MAX (255), with room for the prefix, the hash and the suffix.
constexpr std::size_t kMaxEncodedLength = 180;

bool KeptAsIs(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.';
}

std::uint64_t Fnv1a64(const std::string& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

}  // namespace

std::string LockFileName(const std::string& name) {
    // Percent-encoding keeps the name readable and is reversible, so two names never share a
    // file; '/' and NUL cannot reach the file system, and "." or ".." cannot occur.
    std::string encoded;
    for (unsigned char byte : name) {
        if (KeptAsIs(byte)) {
            encoded += static_cast<char>(byte);
        } else {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", byte);
            encoded += escape;
        }
    }
    if (encoded.size() > kMaxEncodedLength) {
        // Too long for a file name: a prefix plus a hash of the whole name. '~' never occurs in
        // the encoded form, so a shortened name cannot meet a short one.
        char hash[17];
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a64(name)));
        encoded = encoded.substr(0, kMaxEncodedLength - 17) + '~' + hash;
    }
    return "pelldrake-" + encoded + ".lock";
}

LockFolder ChooseLockFolder(const char* xdgRuntimeDir, const char* tmpDir, unsigned uid) {
    if (IsAbsolute(xdgRuntimeDir)) {
        return LockFolder{xdgRuntimeDir, false};
    }
    // The temp folder is shared by all users: a folder of the user's own keeps another user from
    // holding or planting the lock.
    std::string folder = IsAbsolute(tmpDir) ? tmpDir : "/tmp";
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    if (folder != "/") {
        folder += '/';
    }
    return LockFolder{folder + "pelldrake-" + std::to_string(uid), true};
}

}  // namespace pelldrake
