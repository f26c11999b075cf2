#include "studio/model/disc_image_names.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "core/text/name_match.h"

namespace pelldrake::studio {

namespace {

constexpr std::size_t kBaseLength = 8;       // the name before the dot
constexpr std::size_t kExtensionLength = 3;  // after it
constexpr std::size_t kKeptBeforeNumber = 5;
constexpr std::size_t kNumberLength = 3;
// How deep the plain tree's folders go, and where the writer moves those that would go deeper.
constexpr long kDepth = 8;
constexpr char kMovedFolders[] = "RR_MOVED";

bool IsDCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// A name as the writer holds it while it makes the names unique: the part before the extension,
// and the extension with its dot ("" where the name has no dot, "." where nothing follows it).
struct Identifier {
    std::string base;
    std::string extension;

    // Two names clash where their parts are the same; a lone dot is no extension, but is told
    // from none.
    bool operator<(const Identifier& other) const {
        if (base != other.base) {
            return base < other.base;
        }
        const auto kind = [](const std::string& extension) {
            return extension.size() > 1 ? 2 : static_cast<int>(extension.size());
        };
        if (kind(extension) != kind(other.extension)) {
            return kind(extension) < kind(other.extension);
        }
        return kind(extension) == 2 && extension < other.extension;
    }
};

Identifier FirstIdentifier(const std::string& name, bool folder) {
    std::string id = name;
    std::size_t from = 0;
    // A leading dot is no extension's: it becomes _ like any other character outside the set.
    if (!id.empty() && id[0] == '.') {
        id[0] = '_';
        from = 1;
    }
    std::optional<std::size_t> dot;
    for (std::size_t i = from; i < id.size(); ++i) {
        char& c = id[i];
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (c == '.') {
            dot = i;
            c = '_';
        } else if (!IsDCharacter(c)) {
            c = '_';  // every byte of a character beyond ASCII too
        }
    }
    (void)folder;  // at level 1 a folder's name is cut as a file's is
    if (!dot) {
        return {id.substr(0, kBaseLength), ""};
    }
    id[*dot] = '.';
    std::string extension = id.substr(*dot, 1 + kExtensionLength);
    return {id.substr(0, std::min(*dot, kBaseLength)), extension};
}

// The writer's numbers: three digits of 0-9 and A-Z.
std::string Number(int number) {
    static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr int kBase = 36;
    number %= kBase * kBase * kBase;
    std::string text(kNumberLength, '0');
    text[0] = digits[number / (kBase * kBase)];
    text[1] = digits[number / kBase % kBase];
    text[2] = digits[number % kBase];
    return text;
}

std::string UpperAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

std::pair<std::string, std::string> SplitLast(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {"", path};
    }
    return {path.substr(0, slash), path.substr(slash + 1)};
}

std::vector<std::string> SplitSlotPath(const std::string& text) {
    std::vector<std::string> names;
    std::string name;
    for (const char c : text + "\\") {
        if (c == '\\' || c == '/') {
            if (!name.empty() && name != ".") {
                names.push_back(name);
            }
            name.clear();
        } else {
            name += c;
        }
    }
    return names;
}

std::string Joined(const std::vector<std::string>& names, char between) {
    std::string joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : std::string(1, between)) + name;
    }
    return joined;
}

// The next UTF-8 character of text from at on (at moves past it); a byte that starts none is
// taken alone.
std::string NextCharacter(const std::string& text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 1;
    std::string character = text.substr(at, length);
    at += character.size();
    return character;
}

// A Latin letter of Windows-1252 as the plain label writes it, capitals; "" for any other
// character.
std::string LabelLetters(const std::string& character) {
    static const std::map<std::string, std::string> letters = {
        {"\xC3\xA4", "AE"}, {"\xC3\x84", "AE"}, {"\xC3\xB6", "OE"}, {"\xC3\x96", "OE"},
        {"\xC3\xBC", "UE"}, {"\xC3\x9C", "UE"}, {"\xC3\x9F", "SS"}, {"\xC3\xA0", "A"},
        {"\xC3\xA1", "A"},  {"\xC3\xA2", "A"},  {"\xC3\xA3", "A"},  {"\xC3\xA5", "A"},
        {"\xC3\x80", "A"},  {"\xC3\x81", "A"},  {"\xC3\x82", "A"},  {"\xC3\x83", "A"},
        {"\xC3\x85", "A"},  {"\xC3\xA6", "AE"}, {"\xC3\x86", "AE"}, {"\xC3\xA7", "C"},
        {"\xC3\x87", "C"},  {"\xC3\xA8", "E"},  {"\xC3\xA9", "E"},  {"\xC3\xAA", "E"},
        {"\xC3\xAB", "E"},  {"\xC3\x88", "E"},  {"\xC3\x89", "E"},  {"\xC3\x8A", "E"},
        {"\xC3\x8B", "E"},  {"\xC3\xAC", "I"},  {"\xC3\xAD", "I"},  {"\xC3\xAE", "I"},
        {"\xC3\xAF", "I"},  {"\xC3\x8C", "I"},  {"\xC3\x8D", "I"},  {"\xC3\x8E", "I"},
        {"\xC3\x8F", "I"},  {"\xC3\xB1", "N"},  {"\xC3\x91", "N"},  {"\xC3\xB2", "O"},
        {"\xC3\xB3", "O"},  {"\xC3\xB4", "O"},  {"\xC3\xB5", "O"},  {"\xC3\xB8", "O"},
        {"\xC3\x92", "O"},  {"\xC3\x93", "O"},  {"\xC3\x94", "O"},  {"\xC3\x95", "O"},
        {"\xC3\x98", "O"},  {"\xC3\xB9", "U"},  {"\xC3\xBA", "U"},  {"\xC3\xBB", "U"},
        {"\xC3\x99", "U"},  {"\xC3\x9A", "U"},  {"\xC3\x9B", "U"},  {"\xC3\xBD", "Y"},
        {"\xC3\xBF", "Y"},  {"\xC3\x9D", "Y"},  {"\xC5\x93", "OE"}, {"\xC5\x92", "OE"},
        {"\xC5\xA1", "S"},  {"\xC5\xA0", "S"},  {"\xC5\xBE", "Z"},  {"\xC5\xBD", "Z"},
    };
    if (character.size() == 1) {
        const char c = UpperAscii(character)[0];
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? std::string(1, c) : "";
    }
    const auto letter = letters.find(character);
    return letter == letters.end() ? "" : letter->second;
}

}  // namespace

std::vector<std::string> Level1Names(const std::vector<ImageEntry>& entries) {
    std::vector<Identifier> ids;
    // Every name as it comes first; the one that comes first of a clash keeps it, and counts
    // the numbers the others take.
    std::map<Identifier, std::size_t> taken;
    std::vector<std::pair<std::size_t, std::size_t>> waiting;  // an entry, and whose name it took
    for (const ImageEntry& entry : entries) {
        ids.push_back(FirstIdentifier(entry.path, entry.folder));
        const auto [first, added] = taken.emplace(ids.back(), ids.size() - 1);
        if (!added) {
            waiting.emplace_back(ids.size() - 1, first->second);
        }
    }
    std::vector<int> numbers(entries.size(), 0);
    for (const auto& [index, owner] : waiting) {
        Identifier& id = ids[index];
        const std::string kept = id.base.substr(0, std::min(id.base.size(), kKeptBeforeNumber));
        do {
            id.base = kept + Number(numbers[owner]++);
        } while (!taken.emplace(id, index).second);
    }
    std::vector<std::string> names;
    for (const Identifier& id : ids) {
        // DOS shows a file with no extension without the dot the disc gives it.
        names.push_back(id.extension == "." ? id.base : id.base + id.extension);
    }
    return names;
}

std::vector<std::string> PlainTreePaths(const std::vector<ImageEntry>& entries) {
    // Each folder's entries, in order, by their places in entries.
    std::map<std::string, std::vector<std::size_t>> byFolder;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        byFolder[SplitLast(entries[i].path).first].push_back(i);
    }
    std::vector<std::string> names(entries.size());
    for (const auto& [folder, indices] : byFolder) {
        std::vector<ImageEntry> children;
        for (const std::size_t i : indices) {
            children.push_back({SplitLast(entries[i].path).second, entries[i].folder});
        }
        const std::vector<std::string> level1 = Level1Names(children);
        for (std::size_t k = 0; k < indices.size(); ++k) {
            names[indices[k]] = level1[k];
        }
    }
    // A folder comes before what it holds: its plain path is there when theirs is made.
    std::map<std::string, std::string> plainOf;
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string folder = SplitLast(entries[i].path).first;
        const auto above = plainOf.find(folder);
        std::string path =
            folder.empty() || above == plainOf.end() ? names[i] : above->second + "/" + names[i];
        // ISO 9660 holds folders eight deep: the writer moves a folder that would be the eighth
        // into a folder of its own at the top, with all it holds.
        if (entries[i].folder && std::count(path.begin(), path.end(), '/') + 1 >= kDepth) {
            path = std::string(kMovedFolders) + "/" + names[i];
        }
        plainOf[entries[i].path] = path;
        paths.push_back(path);
    }
    return paths;
}

std::vector<RenamedEntry> RenamedInPlainTree(const std::vector<ImageEntry>& entries) {
    const std::vector<std::string> plain = PlainTreePaths(entries);
    std::map<std::string, std::string> plainOf = {{"", ""}};
    std::vector<RenamedEntry> renamed;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        plainOf[entries[i].path] = plain[i];
        const auto [folder, name] = SplitLast(entries[i].path);
        const auto above = plainOf.find(folder);
        // Renamed, or moved away from what holds it on the disk.
        const bool moved = above != plainOf.end() && SplitLast(plain[i]).first != above->second;
        if (SplitLast(plain[i]).second != UpperAscii(name) || moved) {
            renamed.push_back({entries[i].path, plain[i]});
        }
    }
    return renamed;
}

std::vector<std::string> CutInJoliet(const std::vector<ImageEntry>& entries) {
    std::vector<std::string> cut;
    for (const ImageEntry& entry : entries) {
        const std::string name = SplitLast(entry.path).second;
        std::size_t units = 0;
        for (std::size_t at = 0; at < name.size();) {
            units += NextCharacter(name, at).size() == 4 ? 2 : 1;
        }
        if (units > kJolietNameLength) {
            cut.push_back(entry.path);
        }
    }
    return cut;
}

std::vector<RenamedDosBoxSlot> DosBoxSlotsRenamed(const Compilation& compilation,
                                                  const std::vector<ImageEntry>& entries) {
    const std::vector<std::string> plain = PlainTreePaths(entries);
    // Each folder's names, and where each entry is, to find a slot's names as the launcher does.
    std::map<std::string, std::vector<std::string>> namesIn;
    std::map<std::string, std::size_t> indexOf;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto [folder, name] = SplitLast(entries[i].path);
        namesIn[folder].push_back(name);
        indexOf[entries[i].path] = i;
    }
    std::vector<RenamedDosBoxSlot> slots;
    for (int slot = 1; slot <= compilation.slotCount; ++slot) {
        const auto& values = compilation.slots[static_cast<std::size_t>(slot - 1)];
        if (KindOfProg(values[static_cast<int>(SlotField::kProg)]) != SlotKind::kDosBox) {
            continue;
        }
        std::vector<std::string> given =
            SplitSlotPath(values[static_cast<int>(SlotField::kPath)].value_or(""));
        for (const std::string& name :
             SplitSlotPath(values[static_cast<int>(SlotField::kExe)].value_or(""))) {
            given.push_back(name);
        }
        std::string path;
        std::vector<std::string> plainNames;
        bool renamed = false;
        for (const std::string& name : given) {
            const std::optional<std::string> found = ChooseHostName(name, namesIn[path]);
            if (!found) {
                renamed = false;  // not there: the check says so, not this list
                break;
            }
            path = path.empty() ? *found : path + "/" + *found;
            const std::string plainName = SplitLast(plain[indexOf[path]]).second;
            plainNames.push_back(plainName);
            renamed = renamed || plainName != UpperAscii(name);
        }
        if (renamed && plainNames.size() == given.size()) {
            slots.push_back({slot, values[static_cast<int>(SlotField::kTitle)].value_or(""),
                             Joined(given, '\\'), Joined(plainNames, '\\')});
        }
    }
    return slots;
}

std::string PlainVolumeLabel(const std::string& compilationName) {
    std::string label;
    bool gap = false;
    for (std::size_t at = 0; at < compilationName.size();) {
        const std::string letters = LabelLetters(NextCharacter(compilationName, at));
        if (letters.empty()) {
            gap = !label.empty();
            continue;
        }
        if (gap) {
            label += '_';
            gap = false;
        }
        label += letters;
    }
    constexpr std::size_t kLabelLength = 32;
    label = label.substr(0, kLabelLength);
    while (!label.empty() && label.back() == '_') {
        label.pop_back();
    }
    return label.empty() ? kFallbackLabel : label;
}

std::string JolietVolumeLabel(const std::string& compilationName) {
    constexpr std::size_t kUnits = 16;
    std::string label;
    std::size_t units = 0;
    for (std::size_t at = 0; at < compilationName.size();) {
        std::string character = NextCharacter(compilationName, at);
        const std::size_t size = character.size() == 4 ? 2 : 1;
        if (units + size > kUnits) {
            break;
        }
        if (character.size() == 1 &&
            (static_cast<unsigned char>(character[0]) < 0x20 || character[0] == 0x7F ||
             std::string("*/:;?\\").find(character[0]) != std::string::npos)) {
            character = "_";
        }
        // Leading blanks give the label nothing.
        if (label.empty() && character == " ") {
            continue;
        }
        label += character;
        units += size;
    }
    while (!label.empty() && label.back() == ' ') {
        label.pop_back();
    }
    bool saysSomething = false;
    for (const char c : label) {
        saysSomething = saysSomething || c != '_';
    }
    return saysSomething ? label : PlainVolumeLabel(compilationName).substr(0, kUnits);
}

}  // namespace pelldrake::studio
