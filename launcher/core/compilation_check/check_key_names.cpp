#include "core/compilation_check/check_key_names.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <utility>

#include "core/text/ascii_case.h"
#include "core/ini/launcher_keys.h"
#include "core/ini/launcher_values.h"
#include "core/ini/profile_parser.h"

namespace pelldrake {

namespace {

// The edits (insert, delete, replace, swap of neighbours) that turn a into b, ignoring case.
std::size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) {
        d[i][0] = i;
    }
    for (std::size_t j = 0; j <= b.size(); ++j) {
        d[0][j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = LowerAscii(a[i - 1]) == LowerAscii(b[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && LowerAscii(a[i - 1]) == LowerAscii(b[j - 2]) &&
                LowerAscii(a[i - 2]) == LowerAscii(b[j - 1])) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

// Words an INI author may take for a key's, and the launcher's word for each.
struct Slip {
    const char* written;
    const char* meant;
};
constexpr Slip kSlotKeySlips[] = {
    {"Title", "Name"},  {"Program", "Exe"}, {"Executable", "Exe"}, {"File", "Exe"},
    {"Folder", "Path"}, {"Dir", "Path"},    {"Directory", "Path"}, {"Args", "Cmd"},
    {"Params", "Cmd"},  {"Parameters", "Cmd"},
};
constexpr Slip kKeySlips[] = {
    {"Manual", keys::kGameManual},
    {"Count", keys::kNumButtons},
    {"Games", keys::kNumButtons},
};

// The key meant by one of the slips above, a slot's number kept as written.
std::optional<std::string> MeantBySlip(const std::string& key) {
    for (const Slip& slip : kKeySlips) {
        if (EqualIgnoringAsciiCase(key, slip.written)) {
            return std::string(slip.meant);
        }
    }
    if (key.size() < 5 || !EqualIgnoringAsciiCase(key.substr(0, 4), "Game")) {
        return std::nullopt;
    }
    std::size_t end = 4;
    while (end < key.size() && key[end] >= '0' && key[end] <= '9') {
        ++end;
    }
    if (end == 4) {
        return std::nullopt;
    }
    for (const Slip& slip : kSlotKeySlips) {
        if (EqualIgnoringAsciiCase(key.substr(end), slip.written)) {
            return "Game" + key.substr(4, end - 4) + slip.meant;
        }
    }
    return std::nullopt;
}

}  // namespace

const std::vector<std::string>& LauncherKeyNames() {
    // Exactly the keys the launcher asks for, in the order it asks for them.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> asked;
        ReadLauncherValues([&asked](const std::string& key) {
            asked.push_back(key);
            return std::string();
        });
        return asked;
    }();
    return names;
}

std::optional<std::string> LauncherKeyName(const std::string& key) {
    // Asked for every key of a file, however long: the names by their lower case, found at once.
    // The reader takes two names for one where only ASCII letters differ in case, as here.
    static const std::map<std::string, std::string> byLowerCase = [] {
        std::map<std::string, std::string> names;
        for (const std::string& name : LauncherKeyNames()) {
            names.emplace(LowerAscii(name), name);
        }
        return names;
    }();
    // Names of another length are passed over at once; a file's notes are mostly such.
    static const std::pair<std::size_t, std::size_t> lengths = [] {
        std::size_t least = SIZE_MAX;
        std::size_t most = 0;
        for (const std::string& name : LauncherKeyNames()) {
            least = std::min(least, name.size());
            most = std::max(most, name.size());
        }
        return std::pair(least, most);
    }();
    if (key.size() < lengths.first || key.size() > lengths.second) {
        return std::nullopt;
    }
    const auto found = byLowerCase.find(LowerAscii(key));
    if (found == byLowerCase.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<SlotKey> ParseSlotKey(const std::string& key) {
    if (key.size() < 5 || !EqualIgnoringAsciiCase(key.substr(0, 4), "Game")) {
        return std::nullopt;
    }
    std::size_t end = 4;
    long long slot = 0;
    while (end < key.size() && key[end] >= '0' && key[end] <= '9') {
        slot = std::min<long long>(slot * 10 + (key[end] - '0'), INT_MAX);
        ++end;
    }
    if (end == 4 || (key[4] == '0' && end > 5)) {
        return std::nullopt;
    }
    for (const char* suffix : keys::kSlotKeySuffixes) {
        if (EqualIgnoringAsciiCase(key.substr(end), suffix)) {
            return SlotKey{slot, suffix};
        }
    }
    return std::nullopt;
}

bool LooksLikeComment(const std::string& key) {
    return !key.empty() && (key[0] == ';' || key[0] == '#' || key.compare(0, 2, "//") == 0);
}

std::optional<std::string> SuggestKeyName(const std::string& key) {
    if (std::optional<std::string> meant = MeantBySlip(key)) {
        return meant;
    }
    std::optional<std::string> best;
    std::size_t bestDistance = SIZE_MAX;
    for (const std::string& name : LauncherKeyNames()) {
        const std::size_t distance = EditDistance(key, name);
        if (distance < bestDistance) {
            best = name;
            bestDistance = distance;
        }
    }
    // Two slips at most, and never so many that the key is mostly replaced.
    if (!best || bestDistance > 2 || bestDistance * 3 > best->size()) {
        return std::nullopt;
    }
    return best;
}

}  // namespace pelldrake
