/*
 * Checks the values the launcher has read from its section and words the findings for the INI's
 * author. CheckName looks at the caption, CheckSlotCount compares NumButtons with the slots that
 * have keys, and CheckTexts looks at each text for cut values, wrong encoding and titles too wide
 * for their frame. They share no state: each gets the values as read, and the latter two also take
 * the parsed section, which tells what the values alone do not, such as whether a key is there.
 * The caller passes CheckTexts the number of slots to look at.
 */
#include "core/compilation_check/check_launcher_values.h"

#include <algorithm>

#include "core/compilation_check/check_key_names.h"
#include "core/compilation_check/title_width.h"
#include "core/layout/launcher_geometry.h"
#include "core/ini/slot_count.h"
#include "core/text/text_encoding.h"

namespace pelldrake {

namespace {

// Searches from the last slot down, so gaps below do not matter: keys in slots 1 and 4 give 4.
// Keys of slot 0 or of slots past kMaxSlots are not seen, and 0 means that no slot has keys.
int HighestSlotWithKeys(const ProfileSection& launcher) {
    for (int slot = keys::kMaxSlots; slot > 0; --slot) {
        if (SlotHasKeys(launcher, slot)) {
            return slot;
        }
    }
    return 0;
}

// Only the end of a sentence, without a full stop, since the caller sets it into a longer message.
// Whole phrases are kept for one slot and for several so that each can be translated as it stands.
Message SlotsSeen(int count) {
    if (count == 0) {
        return Message(TRANSLATABLE("Message", "the player sees no game"));
    }
    return count == 1 ? Message(TRANSLATABLE("Message", "the player sees slot 1 only"))
                      : Message(TRANSLATABLE("Message", "the player sees slots 1 to %1"),
                                {std::to_string(count)});
}

// What NumButtons should say, where slots have keys.
Message Advice(const ProfileSection& launcher) {
    const int highest = HighestSlotWithKeys(launcher);
    // With no slot filled there is no number to recommend, and the message stays empty.
    return highest == 0 ? Message()
                        : Message(TRANSLATABLE("Message",
                                               "The last slot with keys is slot %1: write "
                                               "NumButtons=%1."),
                                  {std::to_string(highest)});
}

// The slots shown without any key.
std::vector<int> EmptySlots(const ProfileSection& launcher, int count) {
    std::vector<int> empty;
    for (int slot = 1; slot <= count; ++slot) {
        if (!SlotHasKeys(launcher, slot)) {
            empty.push_back(slot);
        }
    }
    return empty;
}

// Expects at least one slot; an empty list would take the wording for several.
Message EmptySlotsSeen(const std::vector<int>& empty) {
    return empty.size() == 1
               ? Message(TRANSLATABLE("Message",
                                      "slot %1 has no keys, which shows an empty frame whose "
                                      "Start button opens the compilation's folder"),
                         {std::to_string(empty.front())})
               : Message(TRANSLATABLE("Message",
                                      "slots %1 have no keys, which shows an empty frame whose "
                                      "Start button opens the compilation's folder"),
                         {NumberList(empty)});
}

// At most one finding comes out, so the order of the tests decides which one: a missing key, no
// digits, no visible slot, and then what is wrong with a count that does show slots. Those last
// troubles can occur together and share one message.
std::optional<Finding> CheckNumButtons(const LauncherValues& values,
                                       const ProfileSection& launcher) {
    // Asked of the section, not of the value, so that a missing key gets a different message from
    // a key with nothing usable after it.
    if (FindEntry(launcher, keys::kNumButtons) == nullptr) {
        return Finding{Severity::Error, keys::kNumButtons,
                       Message(TRANSLATABLE("Message",
                                            "The key is missing, so the launcher counts 0 slots: "
                                            "the player sees no game."))
                           .Then(Advice(launcher))};
    }
    const std::string& text = values.numButtons;
    const LeadingNumber number = ReadLeadingNumber(text);
    const int count = VisibleSlotCount(text);
    const std::string said = Quoted(text);
    // Kept apart from a written 0, because here the author also has to be told to use digits.
    if (!number.hasDigits) {
        return Finding{Severity::Error, keys::kNumButtons,
                       Message(TRANSLATABLE("Message",
                                            "NumButtons is %1, which the launcher reads as 0: the "
                                            "player sees no game."),
                               {said})
                           .Then(TRANSLATABLE("Message", "Write the number of games in digits."))
                           .Then(Advice(launcher))};
    }
    if (number.negative || count == 0) {
        return Finding{
            Severity::Error, keys::kNumButtons,
            Message(TRANSLATABLE("Message", "NumButtons is %1: the player sees no game."), {said})
                .Then(Advice(launcher))};
    }
    const std::vector<int> empty = EmptySlots(launcher, count);
    // Chooses between filling gaps and lowering the number. With NumButtons=4 and keys in slots 1,
    // 2 and 4, slot 3 is empty and the highest filled slot, 4, lies beyond it: fill it in. With
    // NumButtons=5 and keys in slots 1 to 3, the empty slots end at 5, past the highest filled
    // one, so the advice is NumButtons=3. The test for an empty list must come first, as back()
    // needs an element; the text chosen in that case is not used.
    const Message mend = empty.empty() || HighestSlotWithKeys(launcher) > empty.back()
                             ? Message(TRANSLATABLE("Message", "Fill in the empty slots."))
                             : Advice(launcher);
    // Tested on the number as written, so that the message can speak of the seven slots instead of
    // a misread value.
    const bool tooMany = number.magnitude > keys::kMaxSlots;
    // The only way to no finding: a number from 1 to kMaxSlots, nothing after it, and keys in
    // every slot it shows.
    if (!tooMany && empty.empty() && !number.followedByMore) {
        return std::nullopt;
    }
    // The first half of the sentence. A number that is too large and also followed by other text
    // is reported as too large only. For a value of 3 games, the half says that the launcher reads
    // it as 3.
    const Message reading =
        tooMany ? Message(TRANSLATABLE("Message", "NumButtons is %1, but the launcher has seven "
                                                  "slots"),
                          {said})
        : number.followedByMore
            ? Message(TRANSLATABLE("Message", "NumButtons is %1, which the launcher reads as %2"),
                      {said, std::to_string(count)})
            : Message(TRANSLATABLE("Message", "NumButtons is %1"), {said});
    // Puts the halves together: how the number is read, what the player sees and, if there are
    // any, the empty slots. The halves are passed as messages, not as finished text.
    Message message = empty.empty()
                          ? Message(TRANSLATABLE("Message", "%1: %2."),
                                    {reading, SlotsSeen(count)})
                          : Message(TRANSLATABLE("Message", "%1: %2, and %3."),
                                    {reading, SlotsSeen(count), EmptySlotsSeen(empty)});
    // Empty slots go first because their remedy also settles the number; too many slots comes
    // next. Both are errors.
    if (!empty.empty()) {
        return Finding{Severity::Error, keys::kNumButtons, message.Then(mend)};
    }
    if (tooMany) {
        return Finding{
            Severity::Error, keys::kNumButtons,
            message.Then(TRANSLATABLE("Message", "A compilation holds at most seven games."))};
    }
    // Only text after a good number is left by now. The count comes out right and each shown slot
    // has keys, hence a warning.
    return Finding{Severity::Warning, keys::kNumButtons,
                   message.Then(TRANSLATABLE("Message", "Write the number alone."))};
}

// The first key of slot n in the file, in the launcher's spelling.
std::string FirstKeyOfSlot(const ProfileSection& launcher, int slot) {
    // First in the order of the file, not of the suffixes, so the finding points to where the slot
    // begins. A line written game5EXE is reported as Game5Exe.
    for (const ProfileEntry& entry : launcher.entries) {
        const std::optional<SlotKey> key = ParseSlotKey(entry.key);
        if (key && key->slot == slot) {
            return keys::SlotKey(slot, key->suffix.c_str());
        }
    }
    // Not reached from CheckSlotCount, which asks only about slots that have keys; it keeps the
    // result a valid key name for other callers.
    return keys::SlotKey(slot, "Name");
}

bool HasNonAscii(const std::string& text) {
    // The cast is needed where char is signed: bytes from 0x80 up would be negative there and
    // never pass the comparison.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The characters of well-formed UTF-8 text that Windows-1252 has no byte for, each quoted.
std::vector<std::string> OutsideCodePage(const std::string& utf8) {
    std::vector<std::string> outside;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[pos]);
        // The first byte gives the length of the sequence: 0xC5 starts two bytes, 0xE2 three, 0xF0
        // four. This holds only for well-formed text; a stray continuation byte would be taken for
        // the start of a pair, so the caller checks with IsValidUtf8 first.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string character = utf8.substr(pos, length);
        const std::u16string units = Utf8ToUtf16(character);
        // A character beyond U+FFFF becomes two UTF-16 units and cannot be in the code page, so it
        // counts as outside without a lookup. The euro sign, U+20AC, has a Windows-1252 byte and
        // is passed over; U+0141 has none and is listed. A character that occurs twice is listed
        // twice.
        if (units.size() != 1 || !UnicodeToWindows1252(units[0])) {
            outside.push_back('"' + character + '"');
        }
        pos += length;
    }
    return outside;
}

// How the launcher uses a value: it shows the caption and the titles, and fits a title into its
// slot's frame.
enum class Use { Caption, Title, Start };

// Runs the checks that apply to one value, and several can report on it. key has to be the
// launcher's name for the value passed along, since the entry is looked up by it and the findings
// are placed at it.
std::vector<Finding> CheckText(const std::string& key, const std::string& value,
                               const ProfileSection& launcher, IniEncoding encoding, Use use) {
    const ProfileEntry* entry = FindEntry(launcher, key);
    // With no line in the file there is no text to judge.
    if (entry == nullptr) {
        return {};
    }
    std::vector<Finding> findings;
    // The entry knows the full length of the line's value, while value holds only what the
    // launcher got; the message needs both.
    if (entry->cut) {
        findings.push_back(
            {Severity::Warning, key,
             Message(TRANSLATABLE("Message", "The value is %1 characters long, and the launcher "
                                             "reads only the first %2."),
                     {std::to_string(entry->length), std::to_string(value.size())})
                 .Then(TRANSLATABLE("Message", "Shorten it."))});
    }
    // A guess from the bytes. Plain ASCII is valid UTF-8 too but reads the same either way, so at
    // least one byte from 0x80 up is required. Real ANSI text seldom passes: in "Kr\xF6te" the
    // byte F6 cannot start a UTF-8 sequence. The other encodings are left out, since the guess
    // concerns only text that Windows reads as 8-bit.
    const bool utf8 = encoding == IniEncoding::Ansi && HasNonAscii(value) && IsValidUtf8(value);
    if (utf8) {
        // First what Windows makes of the bytes, then the text as meant. An o with diaeresis is C3
        // B6 in UTF-8, which Windows-1252 reads as two characters, a capital A with tilde and a
        // pilcrow.
        const std::vector<MessageValue> read{'"' + Windows1252ToUtf8(value) + '"',
                                             Quoted(value)};
        Message message =
            use == Use::Start
                ? Message(TRANSLATABLE("Message", "The value is written in UTF-8: the Windows "
                                                  "launcher reads it as Windows-1252 and gets %1 "
                                                  "instead of %2."),
                          read)
                : Message(TRANSLATABLE("Message", "The value is written in UTF-8: the Windows "
                                                  "launcher reads it as Windows-1252 and shows %1 "
                                                  "instead of %2."),
                          read);
        message.Then(TRANSLATABLE("Message", "Save Pelldrake.ini as ANSI (Windows-1252)."));
        // Saving as ANSI would not rescue these characters, so they are named in addition to that
        // advice.
        const std::vector<std::string> outside = OutsideCodePage(value);
        if (!outside.empty()) {
            message.Then(outside.size() == 1
                             ? TRANSLATABLE("Message",
                                            "Windows-1252 has no %1 at all: write it differently.")
                             : TRANSLATABLE("Message", "Windows-1252 has no %1 at all: write them "
                                                       "differently."),
                         {MessageValue::List(outside)});
        }
        findings.push_back({Severity::Error, key, message});
    }
    if (!entry->fitsCodePage) {
        findings.push_back({Severity::Error, key,
                            Message(TRANSLATABLE("Message",
                                                 "The value holds characters that Windows-1252 "
                                                 "lacks: the launcher reads \"?\" in their place "
                                                 "(%1)."),
                                    {Quoted(value)})
                                .Then(TRANSLATABLE("Message", "Write them differently."))});
    }
    // A title in UTF-8 is not measured: it has two or more bytes for one accented letter, so its
    // width as 8-bit text says little about the title that remains once the file is saved as
    // advised.
    if (use == Use::Title && !utf8) {
        const int width = EstimateTextWidth(value);
        const int room = TitleRoomWidth();
        // A title exactly as wide as the room passes. The width is an estimate, hence only a
        // warning.
        if (width > room) {
            findings.push_back(
                {Severity::Warning, key,
                 Message(TRANSLATABLE("Message",
                                      "The title is about %1 pixels wide in the standard Windows "
                                      "dialog font, and its frame has room for about %2 (an "
                                      "estimate from the font's average character widths, within "
                                      "20 pixels): the end of the title is probably cut off."),
                         {std::to_string(width), std::to_string(room)})
                     .Then(TRANSLATABLE("Message", "Shorten it."))});
        }
    }
    return findings;
}

}  // namespace

// One key is enough, whichever suffix it has and whatever its value: the value is not looked at,
// so a line with nothing after the equals sign also counts. Names that ParseSlotKey refuses, such
// as Game01Name, do not.
bool SlotHasKeys(const ProfileSection& launcher, int slot) {
    return std::any_of(launcher.entries.begin(), launcher.entries.end(),
                       [slot](const ProfileEntry& entry) {
                           const std::optional<SlotKey> key = ParseSlotKey(entry.key);
                           return key && key->slot == slot;
                       });
}

std::vector<Finding> CheckName(const LauncherValues& values) {
    // Tests the value as read, so it does not ask whether the key itself is in the file.
    if (!values.name.empty()) {
        return {};
    }
    return {{Severity::Error, keys::kName,
             Message(TRANSLATABLE("Message",
                                  "The name is empty: the launcher window has no caption, and a "
                                  "second launcher of the compilation is no longer refused, since "
                                  "the name guards against it too."))
                 .Then(TRANSLATABLE("Message", "Set Name to the compilation's title."))}};
}

std::vector<Finding> CheckSlotCount(const LauncherValues& values, const ProfileSection& launcher) {
    std::vector<Finding> findings;
    if (std::optional<Finding> finding = CheckNumButtons(values, launcher)) {
        findings.push_back(*finding);
        // An error there already names the slots that have keys.
        if (finding->severity == Severity::Error) {
            return findings;
        }
    }
    // From here on the count is at least 1, since a count of 0 is an error and has returned above.
    const int count = VisibleSlotCount(values.numButtons);
    // Looks at the slots past the count, with one finding for each slot however many keys it has.
    // With NumButtons=3 and keys in slots 5 and 6, slot 4 is passed over and two warnings follow.
    for (int slot = count + 1; slot <= keys::kMaxSlots; ++slot) {
        if (SlotHasKeys(launcher, slot)) {
            findings.push_back({Severity::Warning, FirstKeyOfSlot(launcher, slot),
                                Message(TRANSLATABLE("Message",
                                                     "Slot %1 has keys, but NumButtons is %2: the "
                                                     "player never sees this game."),
                                        {std::to_string(slot), std::to_string(count)})
                                    .Then(TRANSLATABLE("Message",
                                                       "Raise NumButtons or remove the slot's "
                                                       "keys."))});
        }
    }
    return findings;
}

// Findings come in a fixed order: the caption, then the five values of each slot in turn, then the
// manual. Only slots 1 to count are looked at, so a hidden slot's texts give nothing here. count
// must not exceed the number of slots in values, because the index below is not checked.
std::vector<Finding> CheckTexts(const LauncherValues& values, const ProfileSection& launcher,
                                IniEncoding encoding, int count) {
    std::vector<Finding> findings;
    AppendFindings(findings, CheckText(keys::kName, values.name, launcher, encoding, Use::Caption));
    for (int slot = 1; slot <= count; ++slot) {
        const SlotValues& read = values.slots[slot - 1];
        // Only the title is checked as Use::Title, which adds the measuring of its width; the
        // other four values are used to start the game and are not measured.
        AppendFindings(findings, CheckText(keys::SlotKey(slot, "Name"), read.title, launcher,
                                           encoding, Use::Title));
        AppendFindings(findings, CheckText(keys::SlotKey(slot, "Prog"), read.entry.prog, launcher,
                                           encoding, Use::Start));
        AppendFindings(findings, CheckText(keys::SlotKey(slot, "Path"), read.entry.path, launcher,
                                           encoding, Use::Start));
        AppendFindings(findings, CheckText(keys::SlotKey(slot, "Exe"), read.entry.exe, launcher,
                                           encoding, Use::Start));
        AppendFindings(findings, CheckText(keys::SlotKey(slot, "Cmd"), read.entry.cmd, launcher,
                                           encoding, Use::Start));
    }
    AppendFindings(findings,
                   CheckText(keys::kGameManual, values.manual, launcher, encoding, Use::Start));
    return findings;
}

}  // namespace pelldrake
