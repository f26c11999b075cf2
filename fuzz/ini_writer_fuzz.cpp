// The INI writer as the studio saves with it: changes to the launcher's keys made in any file.
// Every value it takes reads back as written (by our reader and, built for Windows, by
// GetPrivateProfileStringA); every other lookup of the file gives what it gave before; a save
// without changes, and a second save of the same changes, change no byte; what it refuses leaves
// the file as it was.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ini/profile_parser.h"
#include "core/ini/profile_writer.h"
#include "fuzz_input.h"

#ifdef _WIN32
#include "windows_profile.h"
#endif

namespace {

using pelldrake::ParseProfileString;
using pelldrake::ProfileChange;
using pelldrake::ProfileRewrite;
using pelldrake::ProfileSection;

const char* const kSection = "Launcher";

// The launcher's keys, spelled as a file may spell them, and names the writer must refuse.
const char* const kKeys[] = {"Name",       "NumButtons", "GameManual", "Game1Name", "Game1Prog",
                             "Game2Path",  "Game3Exe",   "Game7Cmd",   "Game8Name", "name",
                             "NUMBUTTONS", ";comment",   " Name",      "Na=me",     "[Name]"};

std::vector<ProfileChange> Changes(fuzzing::FuzzInput& input) {
    std::vector<ProfileChange> changes;
    for (std::size_t count = input.IntegerIn(0, 6); count > 0; --count) {
        const std::size_t pick = input.IntegerIn(0, std::size(kKeys));
        const std::string key = pick < std::size(kKeys) ? kKeys[pick] : input.Bytes(12);
        if (input.Bool()) {
            changes.push_back(ProfileChange{key, std::nullopt});
        } else {
            changes.push_back(ProfileChange{key, input.Bytes(300)});
        }
    }
    return changes;
}

bool HasByteOrderMark(const std::string& bytes) {
    return bytes.rfind("\xEF\xBB\xBF", 0) == 0 || bytes.rfind("\xFF\xFE", 0) == 0 ||
           bytes.rfind("\xFE\xFF", 0) == 0;
}

// A name a lookup finds as the listing shows it.
bool LookupStable(const std::string& name) {
    return pelldrake::ProfileLookupName(name) == name && name.find('?') == std::string::npos;
}

// What the reader gives for each changed key after all changes, the last change of a key
// deciding; keyed by the name a lookup searches for, as the reader takes two spellings of a name
// for one.
std::map<std::string, std::string> Expected(const std::vector<ProfileChange>& changes) {
    std::map<std::string, std::string> expected;
    for (const ProfileChange& change : changes) {
        std::string folded = pelldrake::ProfileLookupName(change.key);
        for (char& c : folded) {
            c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        }
        expected[folded] = change.value.value_or(std::string());
    }
    return expected;
}

bool Changed(const std::vector<ProfileChange>& changes, const std::string& section,
             const std::string& key) {
    if (!pelldrake::SameProfileName(section, kSection)) {
        return false;
    }
    for (const ProfileChange& change : changes) {
        if (pelldrake::SameProfileName(pelldrake::ProfileLookupName(change.key), key)) {
            return true;
        }
    }
    return false;
}

void CheckOtherLookups(const std::string& before, const std::string& after,
                       const std::vector<ProfileChange>& changes) {
    std::size_t lookups = 0;
    for (const ProfileSection& section : pelldrake::ListProfileSections(before)) {
        for (const pelldrake::ProfileEntry& entry : section.entries) {
            if (lookups == 24 || !LookupStable(section.name) || !LookupStable(entry.key) ||
                Changed(changes, section.name, entry.key)) {
                continue;
            }
            ++lookups;
            const std::string was = ParseProfileString(before, section.name, entry.key);
            const std::string is = ParseProfileString(after, section.name, entry.key);
            FUZZ_CHECK(was == is, "[" + section.name + "] " + entry.key + " was \"" + was +
                                      "\", is \"" + is + "\"");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    const std::vector<ProfileChange> changes = Changes(input);
    const std::string bytes = input.Rest();

    const std::string lineEnd = pelldrake::ProfileLineEnd(bytes);
    FUZZ_CHECK(lineEnd == "\r\n" || lineEnd == "\n" || lineEnd == "\r", "line end " + lineEnd);

    const ProfileRewrite unchanged = pelldrake::RewriteProfile(bytes, kSection, {});
    FUZZ_CHECK(unchanged.bytes == bytes, "a save without changes changed the file");
    FUZZ_CHECK(unchanged.refusals.empty() != HasByteOrderMark(bytes),
               "a file with a byte-order mark is refused, any other taken");

    const ProfileRewrite rewrite = pelldrake::RewriteProfile(bytes, kSection, changes);
    if (!rewrite.refusals.empty()) {
        FUZZ_CHECK(rewrite.bytes == bytes, "a refused save changed the file");
        for (const pelldrake::ProfileRefusal& refusal : rewrite.refusals) {
            FUZZ_CHECK(!refusal.reason.IsEmpty(), "a refusal without a reason for " + refusal.key);
        }
        return 0;
    }
    for (const ProfileChange& change : changes) {
        FUZZ_CHECK(!change.value || !pelldrake::ProfileValueRefusal(*change.value),
                   "a value that cannot be written was taken for " + change.key);
    }
    std::size_t most = bytes.size() + 2 * (std::string(kSection).size() + 4);
    for (const ProfileChange& change : changes) {
        most += change.key.size() + change.value.value_or(std::string()).size() + 5;
    }
    FUZZ_CHECK(rewrite.bytes.size() <= most, "the file grew by more than the changes");

    for (const auto& [key, value] : Expected(changes)) {
        const std::string read = ParseProfileString(rewrite.bytes, kSection, key);
        FUZZ_CHECK(read == value, key + " reads \"" + read + "\", written \"" + value + "\"");
    }
    CheckOtherLookups(bytes, rewrite.bytes, changes);

    const ProfileRewrite again = pelldrake::RewriteProfile(rewrite.bytes, kSection, changes);
    FUZZ_CHECK(again.refusals.empty() && again.bytes == rewrite.bytes,
               "saving the same changes twice changed the file again");

#ifdef _WIN32
    const fuzzing::WindowsProfile windows(rewrite.bytes);
    for (const auto& [key, value] : Expected(changes)) {
        const std::string theirs = windows.Read(kSection, key);
        FUZZ_CHECK(theirs == value,
                   key + ": Windows reads \"" + theirs + "\", written \"" + value + "\"");
    }
#endif
    return 0;
}
