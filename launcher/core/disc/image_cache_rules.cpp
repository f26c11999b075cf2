#include "core/disc/image_cache_rules.h"

#include <algorithm>

namespace pelldrake {

namespace {

// Long enough to tell images apart, short enough that the whole name stays far below the 255
// bytes a file system allows for one.
constexpr std::size_t kMaxNameBytes = 100;
constexpr std::size_t kNanosecondDigits = 9;
const char kTemporaryMark[] = ".part-";

bool IsSafeByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_' || c == '+';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// name with every byte that is not safe in a path component (or in a shell word, or on another
// file system the cache may be on) as '_', never hidden, never empty, cut to kMaxNameBytes.
std::string SafeName(const std::string& name, const char* whenEmpty) {
    std::string safe = name.substr(0, kMaxNameBytes);
    for (char& c : safe) {
        c = IsSafeByte(c) ? c : '_';
    }
    if (safe.empty()) {
        safe = whenEmpty;
    }
    if (safe[0] == '.') {
        safe[0] = '_';
    }
    return safe;
}

std::string Decimal(std::uint64_t value, std::size_t digits = 1) {
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + value % 10));
        value /= 10;
    } while (value > 0);
    if (text.size() < digits) {
        text.insert(0, digits - text.size(), '0');
    }
    return text;
}

// 64-bit FNV-1a: two paths whose safe names agree still get folders of their own.
std::string Fingerprint(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    std::string hex(16, '0');
    for (std::size_t i = hex.size(); i-- > 0; hash >>= 4) {
        hex[i] = "0123456789abcdef"[hash & 0xF];
    }
    return hex;
}

// Where the '-' (before) stands that comes before the digits that end at end in name; npos
// where there are no digits there or no such byte before them.
std::size_t NumberBefore(const std::string& name, std::size_t end, char before) {
    std::size_t start = end;
    while (start > 0 && IsDigit(name[start - 1])) {
        --start;
    }
    if (start == end || start == 0 || name[start - 1] != before) {
        return std::string::npos;
    }
    return start - 1;
}

}  // namespace

std::string ImageCacheFolderName(const std::string& imageFileName, std::uint64_t size,
                                 std::int64_t changedSeconds, std::uint32_t changedNanoseconds) {
    // A time before 1970 is no time a real image has; it stays one valid name.
    const std::uint64_t seconds =
        changedSeconds < 0 ? 0 : static_cast<std::uint64_t>(changedSeconds);
    return SafeName(imageFileName, "image") + "-" + Decimal(size) + "-" + Decimal(seconds) + "." +
           Decimal(changedNanoseconds % 1000000000u, kNanosecondDigits);
}

bool IsImageCacheFolderName(const std::string& name) {
    if (name.size() < kNanosecondDigits + 1 || name[0] == '.' ||
        !std::all_of(name.begin(), name.end(), IsSafeByte)) {
        return false;
    }
    const std::size_t nanoseconds = name.size() - kNanosecondDigits;
    if (!std::all_of(name.begin() + static_cast<long>(nanoseconds), name.end(), IsDigit)) {
        return false;
    }
    if (name[nanoseconds - 1] != '.') {
        return false;
    }
    const std::size_t secondsStart = NumberBefore(name, nanoseconds - 1, '-');
    if (secondsStart == std::string::npos) {
        return false;
    }
    const std::size_t sizeStart = NumberBefore(name, secondsStart, '-');
    return sizeStart != std::string::npos && sizeStart > 0;
}

std::string ImageCopyFolderName(const std::string& pathInImage) {
    std::string flat = pathInImage;
    std::replace(flat.begin(), flat.end(), '/', '_');
    return SafeName(flat, "disc") + "-" + Fingerprint(pathInImage);
}

std::string ImageCopyTemporaryName(const std::string& copyFolderName, const std::string& unique) {
    return "." + copyFolderName + kTemporaryMark + unique;
}

bool IsImageCopyTemporaryName(const std::string& name) {
    return !name.empty() && name[0] == '.' && name.find(kTemporaryMark) != std::string::npos;
}

std::vector<std::string> ImageFoldersToRemove(const std::vector<CacheFolderEntry>& entries,
                                              const std::string& inUse, std::size_t kept) {
    std::vector<const CacheFolderEntry*> others;
    for (const CacheFolderEntry& entry : entries) {
        if (entry.isFolder && entry.name != inUse && IsImageCacheFolderName(entry.name)) {
            others.push_back(&entry);
        }
    }
    // The most recently used first; of two used at the same moment, the one named first.
    std::sort(others.begin(), others.end(),
              [](const CacheFolderEntry* a, const CacheFolderEntry* b) {
                  if (a->usedSeconds != b->usedSeconds) {
                      return a->usedSeconds > b->usedSeconds;
                  }
                  if (a->usedNanoseconds != b->usedNanoseconds) {
                      return a->usedNanoseconds > b->usedNanoseconds;
                  }
                  return a->name < b->name;
              });
    // The one in use takes its place among the kept, whether it is listed yet or not.
    const std::size_t keptOthers = kept > 0 ? kept - 1 : 0;
    std::vector<std::string> removed;
    for (std::size_t i = keptOthers; i < others.size(); ++i) {
        removed.push_back(others[i]->name);
    }
    return removed;
}

}  // namespace pelldrake
