/*
 * Checks the INI file as text: how it is encoded, whether the launcher's section is there, and
 * which keys are repeated, misplaced or unknown. The encoding is worked out from the raw bytes,
 * while everything else works on the sections already listed from the same bytes. The first
 * [Launcher] section found is the one the launcher reads, and the checks of keys measure the rest
 * of the file against it. Where there is no such section they are skipped, and the findings end
 * with the reason. Sections and entries are passed around as pointers and references into the
 * caller's list, which has to stay unchanged meanwhile.
 */
#include "core/compilation_check/check_ini_file.h"

#include <algorithm>
#include <map>

#include "core/compilation_check/check_key_names.h"
#include "core/ini/launcher_keys.h"
#include "core/text/text_encoding.h"

namespace pelldrake {

namespace {


bool IsLauncherSection(const ProfileSection& section) {
    return section.line > 0 && SameProfileName(section.name, keys::kSection);
}

std::vector<Finding> CheckEncoding(IniEncoding encoding,
                                   const std::vector<ProfileSection>& sections) {
    // Only two encodings lead to a finding: UTF-16 without a mark and UTF-8 with one. ANSI and
    // UTF-16 with a mark pass.
    if (encoding == IniEncoding::Utf16WithoutMark) {
        return {{Severity::Error, kIniWhere,
                 Message(TRANSLATABLE(
                     "Message",
                     "The file is written in UTF-16 without a byte-order mark: Windows reads it as "
                     "8-bit text and finds nothing in it, so the player sees an empty launcher. "
                     "Save it as ANSI (Windows-1252)."))}};
    }
    if (encoding != IniEncoding::Utf8WithMark) {
        return {};
    }
    // Windows is reported not to skip the mark: it sticks to the first line, and the rest is
    // read in the ANSI code page.
    const bool headerFirst = std::any_of(sections.begin(), sections.end(), [](const auto& s) {
        return IsLauncherSection(s) && s.line == 1;
    });
    Message message(TRANSLATABLE("Message", "The file begins with a UTF-8 byte-order mark."));
    message.Then(
        headerFirst
            ? TRANSLATABLE("Message",
                           "Windows may not skip it: it then reads the mark as part of the first "
                           "line, which hides the [Launcher] header there, so the player sees an "
                           "empty launcher, and reads letters beyond ASCII as Windows-1252, which "
                           "garbles them.")
            : TRANSLATABLE("Message",
                           "Windows may not skip it: it then reads the mark as part of the first "
                           "line, and reads letters beyond ASCII as Windows-1252, which garbles "
                           "them."));
    message.Then(TRANSLATABLE("Message",
                              "Save the file as ANSI (Windows-1252), without the mark."));
    return {{headerFirst ? Severity::Error : Severity::Warning, kIniWhere, message}};
}

Finding NoLauncherSection(const std::vector<ProfileSection>& sections) {
    Message message(TRANSLATABLE("Message",
                                 "The file has no [Launcher] section, where the launcher reads "
                                 "all its values: the player sees an empty launcher."));
    std::vector<std::string> names;
    for (const ProfileSection& section : sections) {
        // The entry for the keys before the first header has no name to show.
        if (section.line > 0) {
            names.push_back("[" + DisplayText(section.name) + "]");
        }
    }
    if (!names.empty()) {
        message.Then(TRANSLATABLE("Message", "The sections it has are %1."),
                     {MessageValue::List(names)});
    }
    // Keys at the top of the file suggest that just the header was forgotten, so the advice is to
    // add it there.
    if (!sections.front().entries.empty()) {
        message.Then(TRANSLATABLE("Message", "Put the header [Launcher] above the keys."));
    }
    return {Severity::Error, kIniWhere, message};
}

// launcher must be an element of sections itself, not a copy: it is told apart by its address, and
// a copy would have the first section reported as its own repetition. A repeated header without
// keys below it loses nothing and is passed over.
std::vector<Finding> CheckRepeatedSections(const std::vector<ProfileSection>& sections,
                                           const ProfileSection& launcher) {
    std::vector<Finding> findings;
    for (const ProfileSection& section : sections) {
        if (&section == &launcher || !IsLauncherSection(section) || section.entries.empty()) {
            continue;
        }
        std::vector<std::string> names;
        for (const ProfileEntry& entry : section.entries) {
            names.push_back(DisplayText(entry.key));
        }
        findings.push_back(
            {Severity::Warning, kIniWhere,
             Message(TRANSLATABLE("Message",
                                  "A second [Launcher] section begins in line %1: the launcher "
                                  "reads only the first (line %2), so it never reads %3 there."),
                     {std::to_string(section.line), std::to_string(launcher.line),
                      MessageValue::List(names)})
                 .Then(TRANSLATABLE("Message", "Move them into the first section."))});
    }
    return findings;
}

// Finds the launcher's keys under other headers or above the first one. launcher may be null; then
// no key counts as given in the right place.
std::vector<Finding> CheckKeysElsewhere(const std::vector<ProfileSection>& sections,
                                        const ProfileSection* launcher) {
    std::vector<Finding> findings;
    for (const ProfileSection& section : sections) {
        // Skips repeated [Launcher] sections as well as the first, since CheckRepeatedSections
        // reports their keys.
        if (IsLauncherSection(section)) {
            continue;
        }
        for (const ProfileEntry& entry : section.entries) {
            const std::optional<std::string> name = LauncherKeyName(entry.key);
            // A key the first [Launcher] section also has is read from there, so its namesake
            // elsewhere does no harm; other programs' sections may well have a key called Name.
            if (!name || (launcher != nullptr && FindEntry(*launcher, *name) != nullptr)) {
                continue;
            }
            const std::string line = std::to_string(entry.line);
            Message message =
                section.line == 0
                    ? Message(TRANSLATABLE("Message",
                                           "The key stands in line %1, before the first section "
                                           "header, where the launcher never reads it."),
                              {line})
                    : Message(TRANSLATABLE("Message",
                                           "The key stands in line %1, in section [%2], where the "
                                           "launcher never reads it."),
                              {line, DisplayText(section.name)});
            message.Then(TRANSLATABLE("Message", "Move it into the [Launcher] section."));
            // The finding stands at the launcher's own name for the key, not at the spelling in
            // the file.
            findings.push_back({Severity::Warning, *name, message});
        }
    }
    return findings;
}

// Keys of slots the form does not have, one finding per slot.
std::vector<Finding> CheckSlotsBeyondTheForm(const ProfileSection& launcher) {
    // Ordered by slot number, so the findings come in that order whatever the order in the file:
    // keys for slots 9, 0 and 9 again make one finding for slot 0 and then one for slot 9 that
    // lists both keys. The pointers lead into launcher.entries, which nothing here changes.
    std::map<long long, std::vector<const ProfileEntry*>> bySlot;
    for (const ProfileEntry& entry : launcher.entries) {
        const std::optional<SlotKey> key = ParseSlotKey(entry.key);
        if (key && (key->slot < 1 || key->slot > keys::kMaxSlots)) {
            bySlot[key->slot].push_back(&entry);
        }
    }
    std::vector<Finding> findings;
    for (const auto& [slot, entries] : bySlot) {
        std::vector<std::string> names;
        for (const ProfileEntry* entry : entries) {
            names.push_back(DisplayText(entry->key));
        }
        // The text spells out the highest slot, as does the list of keys in CheckUnknownKeys; a
        // change of keys::kMaxSlots has to be carried into both.
        findings.push_back({Severity::Warning, DisplayText(entries.front()->key),
                            Message(TRANSLATABLE("Message",
                                                 "The launcher has slots 1 to 7 only: it never "
                                                 "reads %1, and the player never sees that game."),
                                    {MessageValue::List(names)})});
    }
    return findings;
}

std::vector<Finding> CheckUnknownKeys(const ProfileSection& launcher) {
    std::vector<Finding> findings;
    for (const ProfileEntry& entry : launcher.entries) {
        // Keys shaped like a slot's are left out even when the slot does not exist, because
        // CheckSlotsBeyondTheForm reports those; without that test such a key would get two
        // findings. Lines that look like comments are no keys anyone expects to be read.
        if (LauncherKeyName(entry.key) || ParseSlotKey(entry.key) || LooksLikeComment(entry.key)) {
            continue;
        }
        Message message(TRANSLATABLE("Message", "The launcher never reads this key (line %1)."),
                        {std::to_string(entry.line)});
        // A likely meaning replaces the full list of keys, which is given only where nothing comes
        // close.
        if (const std::optional<std::string> meant = SuggestKeyName(entry.key)) {
            message.Then(TRANSLATABLE("Message", "It is probably %1."), {*meant});
        } else {
            message.Then(TRANSLATABLE("Message",
                                      "It reads Name, NumButtons, GameManual and, for each slot n "
                                      "from 1 to 7, GamenName, GamenProg, GamenPath, GamenExe and "
                                      "GamenCmd."));
        }
        findings.push_back({Severity::Warning, DisplayText(entry.key), message});
    }
    return findings;
}

std::vector<Finding> CheckRepeatedKeys(const ProfileSection& launcher) {
    std::vector<Finding> findings;
    std::vector<bool> reported(launcher.entries.size(), false);
    for (std::size_t first = 0; first < launcher.entries.size(); ++first) {
        if (reported[first]) {
            continue;
        }
        const ProfileEntry& read = launcher.entries[first];
        std::vector<int> lines{read.line};
        std::vector<std::string> ignored;
        for (std::size_t later = first + 1; later < launcher.entries.size(); ++later) {
            const ProfileEntry& other = launcher.entries[later];
            if (!SameProfileName(other.key, read.key)) {
                continue;
            }
            // Marked even where the value is the same, so that a later entry does not open a group
            // of its own and pass for the one the launcher reads.
            reported[later] = true;
            lines.push_back(other.line);
            if (other.value != read.value) {
                ignored.push_back(Quoted(other.value));
            }
        }
        // The same value twice does no harm.
        if (ignored.empty()) {
            continue;
        }
        // Unknown keys can be repeated too; they have no launcher name and appear as the file
        // spells them.
        findings.push_back(
            {Severity::Warning, LauncherKeyName(read.key).value_or(DisplayText(read.key)),
             Message(TRANSLATABLE("Message",
                                  "The key is given %1 times, in lines %2: the launcher reads "
                                  "only the first, %3, and never %4."),
                     {std::to_string(lines.size()), NumberList(lines), Quoted(read.value),
                      MessageValue::List(ignored)})
                 .Then(TRANSLATABLE("Message", "Remove the lines that are wrong."))});
    }
    return findings;
}

}  // namespace

// Looks for the marks first, as they settle the matter, and only then counts NUL bytes. A file
// shorter than a mark simply does not match it.
IniEncoding DetectIniEncoding(const std::string& bytes) {
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        return IniEncoding::Utf8WithMark;
    }
    if (bytes.compare(0, 2, "\xFF\xFE") == 0 || bytes.compare(0, 2, "\xFE\xFF") == 0) {
        return IniEncoding::Utf16WithMark;
    }
    // An 8-bit INI file holds no NUL bytes; UTF-16 text in the Latin range has one in every
    // other byte.
    const std::size_t sample = std::min<std::size_t>(bytes.size(), 256) / 2 * 2;
    // Counted apart because the side tells UTF-16 from stray NULs: Latin letters have their NUL in
    // the odd bytes when the low byte comes first, as in "[" NUL "L" NUL, and in the even bytes
    // otherwise.
    std::size_t evenNuls = 0;
    std::size_t oddNuls = 0;
    for (std::size_t i = 0; i < sample; ++i) {
        if (bytes[i] == '\0') {
            ++(i % 2 == 0 ? evenNuls : oddNuls);
        }
    }
    const std::size_t pairs = sample / 2;
    // Half the pairs are enough, as letters beyond the Latin range have no NUL: a full sample of
    // 256 bytes has 128 pairs and needs 64 NULs on one side. The test for pairs keeps an empty or
    // one-byte file out, where 0 >= 0 would hold and make it UTF-16.
    if (pairs > 0 && std::max(evenNuls, oddNuls) * 2 >= pairs) {
        // NUL bytes alone do not make UTF-16: where the reader still finds the launcher's
        // section, it reads the file as the 8-bit text it is.
        const std::vector<ProfileSection> sections = ListProfileSections(bytes);
        if (std::none_of(sections.begin(), sections.end(), IsLauncherSection)) {
            return IniEncoding::Utf16WithoutMark;
        }
    }
    return IniEncoding::Ansi;
}

// The result points into sections and is valid only as long as that list is, so it must not be
// called with a temporary one. Null means that the launcher finds no section of its own.
const ProfileSection* FindLauncherSection(IniEncoding encoding,
                                          const std::vector<ProfileSection>& sections) {
    if (encoding == IniEncoding::Utf16WithoutMark) {
        return nullptr;
    }
    const auto found = std::find_if(sections.begin(), sections.end(), IsLauncherSection);
    return found == sections.end() ? nullptr : &*found;
}

// The first match is the value that gets read, so later entries with the same key stay out of
// sight here; CheckRepeatedKeys deals with them. The pointer leads into section.
const ProfileEntry* FindEntry(const ProfileSection& section, const std::string& key) {
    const auto found =
        std::find_if(section.entries.begin(), section.entries.end(),
                     [&key](const ProfileEntry& entry) { return SameProfileName(entry.key, key); });
    return found == section.entries.end() ? nullptr : &*found;
}

// sections must be the listing of these same bytes; otherwise the encoding and the line numbers
// describe different texts.
std::vector<Finding> CheckIniFile(const std::string& bytes,
                                  const std::vector<ProfileSection>& sections) {
    const IniEncoding encoding = DetectIniEncoding(bytes);
    std::vector<Finding> findings = CheckEncoding(encoding, sections);
    const ProfileSection* launcher = FindLauncherSection(encoding, sections);
    if (launcher == nullptr) {
        // In UTF-16 without a mark, the encoding's finding says why.
        if (encoding != IniEncoding::Utf16WithoutMark) {
            findings.push_back(NoLauncherSection(sections));
        }
        // Without the section there is nothing to compare keys with, and a finding for each
        // misplaced key would only repeat the one cause.
        return findings;
    }
    AppendFindings(findings, CheckRepeatedSections(sections, *launcher));
    AppendFindings(findings, CheckKeysElsewhere(sections, launcher));
    AppendFindings(findings, CheckRepeatedKeys(*launcher));
    AppendFindings(findings, CheckSlotsBeyondTheForm(*launcher));
    AppendFindings(findings, CheckUnknownKeys(*launcher));
    return findings;
}

}  // namespace pelldrake
