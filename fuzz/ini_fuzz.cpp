// The INI file as the launcher reads it: the profile reader's lookup against its listing of the
// whole file (the check's view), the launcher's values read both ways, the slot count, and, built
// for Windows, our reader against GetPrivateProfileStringA on the same bytes.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/ini/launcher_keys.h"
#include "core/ini/launcher_values.h"
#include "core/ini/profile_parser.h"
#include "core/ini/slot_count.h"
#include "fuzz_input.h"

#ifdef _WIN32
#include "windows_profile.h"
#endif

namespace {

using pelldrake::ListProfileSections;
using pelldrake::ParseProfileString;
using pelldrake::ProfileEntry;
using pelldrake::ProfileSection;
using pelldrake::SameProfileName;

// Each byte of text as one UTF-16 code unit, after a byte-order mark: the fuzzer's ASCII
// mutations then reach the reader's UTF-16 path as readable lines.
std::string Widened(const std::string& text, bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char c : text) {
        bytes += littleEndian ? c : '\0';
        bytes += littleEndian ? '\0' : c;
    }
    return bytes;
}

// The file the input stands for: its text as it is, widened to UTF-16 or after a UTF-8 mark, with
// a long run of one character after the first '=' where asked, to reach the reader's cut.
std::string FileBytes(std::uint8_t form, std::size_t longRun, const std::string& text) {
    std::string body = text;
    if ((form & 4) != 0) {
        const std::string::size_type equals = body.find('=');
        const std::string::size_type at = equals == std::string::npos ? body.size() : equals + 1;
        body.insert(at, std::string(200 + longRun, body.empty() ? 'x' : body[body.size() - 1]));
    }
    switch (form & 3) {
        case 1:
            return Widened(body, true);
        case 2:
            return Widened(body, false);
        case 3:
            return "\xEF\xBB\xBF" + body;
        default:
            return body;
    }
}

// A name the listing shows as a lookup finds it: not changed by the lookup's trimming, and no '?',
// which may stand for a character the code page lacks.
bool LookupStable(const std::string& name) {
    return pelldrake::ProfileLookupName(name) == name && name.find('?') == std::string::npos;
}

// The value a lookup gives according to the listing: the first section of the name, there the
// first line of the key.
std::string ListedValue(const std::vector<ProfileSection>& sections, const std::string& section,
                        const std::string& key) {
    for (const ProfileSection& listed : sections) {
        if (!SameProfileName(listed.name, section)) {
            continue;
        }
        for (const ProfileEntry& entry : listed.entries) {
            if (SameProfileName(entry.key, key)) {
                return entry.value;
            }
        }
        return std::string();
    }
    return std::string();
}

// Lookups made per input to compare with the listing: each reads the whole file, and the first
// lines of a file show whatever a later one would.
constexpr std::size_t kMaxLookups = 16;

void CheckListing(const std::string& bytes, const std::vector<ProfileSection>& sections) {
    std::size_t lookups = 0;
    FUZZ_CHECK(!sections.empty() && sections[0].name.empty() && sections[0].line == 0,
               "the first section is the one before any header");
    int lastLine = 0;
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const ProfileSection& section = sections[s];
        FUZZ_CHECK(s == 0 || section.line > lastLine, "header at line " +
                                                          std::to_string(section.line) + " after " +
                                                          std::to_string(lastLine));
        lastLine = std::max(lastLine, section.line);
        for (std::size_t e = 0; e < section.entries.size(); ++e) {
            const ProfileEntry& entry = section.entries[e];
            FUZZ_CHECK(entry.line > lastLine,
                       "line " + std::to_string(entry.line) + " after " + std::to_string(lastLine));
            lastLine = entry.line;
            FUZZ_CHECK(entry.value.size() < pelldrake::kProfileBufferSize,
                       "value of " + std::to_string(entry.value.size()) + " bytes");
            FUZZ_CHECK(entry.cut == (entry.value.size() < entry.length),
                       "cut " + std::to_string(entry.cut) + " for a value of " +
                           std::to_string(entry.value.size()) + " of " +
                           std::to_string(entry.length) + " characters");
            FUZZ_CHECK(entry.value.size() <= entry.length, "a value longer than in the file");
            if (lookups == kMaxLookups || !LookupStable(section.name) || !LookupStable(entry.key)) {
                continue;
            }
            // Only the first section of a name and there the first line of a key are read.
            ++lookups;
            const bool firstSection = std::none_of(
                sections.begin(), sections.begin() + s, [&](const ProfileSection& other) {
                    return SameProfileName(other.name, section.name);
                });
            const bool firstLine = std::none_of(
                section.entries.begin(), section.entries.begin() + e,
                [&](const ProfileEntry& other) { return SameProfileName(other.key, entry.key); });
            if (firstSection && firstLine) {
                const std::string looked = ParseProfileString(bytes, section.name, entry.key);
                FUZZ_CHECK(looked == entry.value, "lookup [" + section.name + "] " + entry.key +
                                                      " gives \"" + looked + "\", the listing \"" +
                                                      entry.value + "\"");
            }
        }
    }
}

void CheckSlotCount(const std::string& numButtons) {
    const int count = pelldrake::VisibleSlotCount(numButtons);
    FUZZ_CHECK(count >= 0 && count <= pelldrake::keys::kMaxSlots,
               "slot count " + std::to_string(count));
    // The C library's own reading of the leading number, held to the form's slots.
    const long long number = std::strtoll(numButtons.c_str(), nullptr, 10);
    const long long expected = std::clamp<long long>(number, 0, pelldrake::keys::kMaxSlots);
    FUZZ_CHECK(count == expected, "\"" + numButtons + "\" gives " + std::to_string(count) +
                                      ", strtoll " + std::to_string(number));
}

bool SameValues(const pelldrake::LauncherValues& a, const pelldrake::LauncherValues& b) {
    if (a.name != b.name || a.numButtons != b.numButtons || a.manual != b.manual) {
        return false;
    }
    for (std::size_t i = 0; i < a.slots.size(); ++i) {
        const pelldrake::SlotValues& x = a.slots[i];
        const pelldrake::SlotValues& y = b.slots[i];
        if (x.title != y.title || x.entry.prog != y.entry.prog || x.entry.path != y.entry.path ||
            x.entry.exe != y.entry.exe || x.entry.cmd != y.entry.cmd) {
            return false;
        }
    }
    return true;
}

#ifdef _WIN32
// Where our reader and Windows' are known to part: a UTF-16 file of an odd length, whose last
// byte Windows completes with whatever memory follows, and characters the code page lacks, for
// which Windows picks a similar-looking one where we write '?'.
bool WindowsComparable(const std::string& bytes) {
    const bool utf16 = bytes.rfind("\xFF\xFE", 0) == 0 || bytes.rfind("\xFE\xFF", 0) == 0;
    return !(utf16 && bytes.size() % 2 != 0);
}

void CompareWithWindows(const std::string& bytes, const std::vector<ProfileSection>& sections,
                        const std::string& section, const std::string& key) {
    if (!WindowsComparable(bytes)) {
        return;
    }
    const fuzzing::WindowsProfile windows(bytes);
    std::vector<std::pair<std::string, std::string>> lookups = {{section, key}};
    for (const char* name :
         {pelldrake::keys::kName, pelldrake::keys::kNumButtons, pelldrake::keys::kGameManual}) {
        lookups.emplace_back(pelldrake::keys::kSection, name);
    }
    for (const ProfileSection& listed : sections) {
        for (const ProfileEntry& entry : listed.entries) {
            if (lookups.size() < kMaxLookups && LookupStable(listed.name) &&
                LookupStable(entry.key)) {
                lookups.emplace_back(listed.name, entry.key);
            }
        }
    }
    for (const auto& [lookupSection, lookupKey] : lookups) {
        const std::string ours = ParseProfileString(bytes, lookupSection, lookupKey);
        if (ours.find('?') != std::string::npos) {
            continue;
        }
        const std::string theirs = windows.Read(lookupSection, lookupKey);
        FUZZ_CHECK(ours == theirs, "[" + lookupSection + "] " + lookupKey + ": ours \"" + ours +
                                       "\", Windows' \"" + theirs + "\"");
    }
}
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    const std::uint8_t form = input.Byte();
    const std::size_t longRun = input.Byte();
    const std::string section = input.Bytes(24);
    const std::string key = input.Bytes(24);
    const std::string bytes = FileBytes(form, longRun, input.Rest());

    const std::vector<ProfileSection> sections = ListProfileSections(bytes);
    CheckListing(bytes, sections);

    // Any lookup, even of names the listing cannot show faithfully, finds a listed value.
    const std::string looked = ParseProfileString(bytes, section, key);
    FUZZ_CHECK(looked.size() < pelldrake::kProfileBufferSize,
               "value of " + std::to_string(looked.size()) + " bytes");
    if (LookupStable(section) && LookupStable(key)) {
        FUZZ_CHECK(looked == ListedValue(sections, section, key),
                   "lookup [" + section + "] " + key + " gives \"" + looked + "\", the listing \"" +
                       ListedValue(sections, section, key) + "\"");
    }

    // The section a lookup reads, found by itself, is the listing's first of that name.
    if (LookupStable(section)) {
        const std::optional<ProfileSection> found = pelldrake::FindProfileSection(bytes, section);
        const auto listed =
            std::find_if(sections.begin(), sections.end(), [&](const ProfileSection& s) {
                return SameProfileName(s.name, pelldrake::ProfileLookupName(section));
            });
        FUZZ_CHECK(found.has_value() == (listed != sections.end()),
                   "section [" + section + "] found apart from the listing");
        if (found && listed != sections.end()) {
            FUZZ_CHECK(found->name == listed->name && found->line == listed->line &&
                           found->entries.size() == listed->entries.size() &&
                           std::equal(found->entries.begin(), found->entries.end(),
                                      listed->entries.begin(),
                                      [](const ProfileEntry& a, const ProfileEntry& b) {
                                          return a.key == b.key && a.value == b.value &&
                                                 a.line == b.line && a.cut == b.cut;
                                      }),
                       "section [" + section + "] found otherwise than listed");
        }
    }

    // The launcher's reading and one made from the listing, as the check lists the file.
    const pelldrake::LauncherValues values =
        pelldrake::ReadLauncherValues(pelldrake::LauncherSectionIn(bytes));
    const pelldrake::LauncherValues listed =
        pelldrake::ReadLauncherValues([&sections](const std::string& name) {
            return ListedValue(sections, pelldrake::keys::kSection, name);
        });
    FUZZ_CHECK(SameValues(values, listed), "the launcher's values differ from the listing's");
    CheckSlotCount(values.numButtons);
    CheckSlotCount(key);

#ifdef _WIN32
    CompareWithWindows(bytes, sections, section, key);
#endif
    return 0;
}
