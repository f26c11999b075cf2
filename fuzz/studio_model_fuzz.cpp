// The studio's model as a publisher drives it: any INI file, then edits of every kind in any
// order with undo and redo between them, then a save. What the save writes reads back as the
// values edited; every line the edits do not reach keeps what it gave; undone to the start, the
// save gives the file's bytes exactly; a save of what was saved changes nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "core/ini/launcher_keys.h"
#include "core/ini/profile_parser.h"
#include "core/text/text_encoding.h"
#include "fuzz_input.h"
#include "studio/model/compilation.h"
#include "studio/model/game_import.h"
#include "studio/model/ini_encoding.h"

namespace {

using pelldrake::ParseProfileString;
using pelldrake::ProfileSection;
using pelldrake::studio::Compilation;
using pelldrake::studio::SlotField;

// Pieces of values in UTF-8, as a publisher types them: plain text, umlauts and the euro sign of
// Windows-1252, a character it lacks, and what a line of an INI file cannot hold as it is; and,
// past the list, a value longer than the launcher reads.
const char* const kPieces[] = {"Spiel", " ", "\xC3\xA4", "\xE2\x82\xAC", "\xC5\x81", "\"",
                               "'",     "=", "[x]",      ";",            "\r\n",     "\t",
                               "GAME.EXE", "dosbox"};

std::string Value(fuzzing::FuzzInput& input) {
    std::string value;
    for (std::size_t count = input.IntegerIn(0, 4); count > 0; --count) {
        const std::size_t pick = input.IntegerIn(0, std::size(kPieces));
        value += pick == std::size(kPieces) ? std::string(300, 'x') : kPieces[pick];
    }
    return value;
}

// One edit of the compilation, of any kind the form and the importer make.
Compilation Edited(const Compilation& compilation, fuzzing::FuzzInput& input) {
    namespace studio = pelldrake::studio;
    const int slot = static_cast<int>(input.IntegerIn(0, pelldrake::keys::kMaxSlots + 1));
    switch (input.IntegerIn(0, 6)) {
        case 0: {
            Compilation next = compilation;
            next.name = input.Bool() ? studio::Value() : studio::Value(Value(input));
            return next;
        }
        case 1: {
            Compilation next = compilation;
            next.manual = Value(input);
            return next;
        }
        case 2:
            return studio::WithSlotValue(
                compilation, slot, static_cast<SlotField>(input.IntegerIn(0, 4)), Value(input));
        case 3:
            return studio::WithSlotAdded(compilation);
        case 4:
            return studio::WithSlotRemoved(compilation, slot);
        case 5:
            return studio::WithSlotMoved(compilation, slot,
                                         static_cast<int>(input.IntegerIn(0, 8)));
        default: {
            const studio::AddedGame game{Value(input), {input.Bool(), Value(input)}, Value(input)};
            return studio::WithGameAdded(compilation, game).value_or(compilation);
        }
    }
}

// Whether two compilations give the launcher the same values: a value of "" and no line at all
// read alike, and a save that need not write a line for "" writes none.
bool ReadAlike(const Compilation& a, const Compilation& b) {
    const auto same = [](const pelldrake::studio::Value& x, const pelldrake::studio::Value& y) {
        return x.value_or(std::string()) == y.value_or(std::string());
    };
    if (!same(a.name, b.name) || !same(a.manual, b.manual) || a.slotCount != b.slotCount) {
        return false;
    }
    for (std::size_t slot = 0; slot < a.slots.size(); ++slot) {
        for (int field = 0; field < pelldrake::studio::kSlotFields; ++field) {
            if (!same(a.slots[slot][field], b.slots[slot][field])) {
                return false;
            }
        }
    }
    return true;
}

// The values as the launcher shows them once they are saved: in Windows-1252, read back as UTF-8
// where those bytes are UTF-8 (a value typed as "Ã¶" shows as "ö", as the check tells). A value
// Windows-1252 cannot hold is saved only as it was read, in the bytes it was read from, and reads
// back as it is (a save that changes one is refused).
Compilation AsShownOnceSaved(Compilation compilation) {
    const auto shown = [](pelldrake::studio::Value& value) {
        if (!value) {
            return;
        }
        const pelldrake::Windows1252Text text = pelldrake::Utf8ToWindows1252(*value);
        if (!text.outside) {
            value = pelldrake::DisplayText(text.bytes);
        }
    };
    shown(compilation.name);
    shown(compilation.manual);
    for (auto& slot : compilation.slots) {
        for (pelldrake::studio::Value& value : slot) {
            shown(value);
        }
    }
    return compilation;
}

// Whether the model edits key of the launcher's section.
bool EditedKey(const std::string& key) {
    using pelldrake::SameProfileName;
    if (SameProfileName(key, pelldrake::keys::kName) ||
        SameProfileName(key, pelldrake::keys::kNumButtons) ||
        SameProfileName(key, pelldrake::keys::kGameManual)) {
        return true;
    }
    for (int slot = 1; slot <= pelldrake::keys::kMaxSlots; ++slot) {
        for (int field = 0; field < pelldrake::studio::kSlotFields; ++field) {
            if (SameProfileName(key, pelldrake::studio::SlotFieldKey(
                                         slot, static_cast<SlotField>(field)))) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    const std::size_t steps = input.IntegerIn(0, 24);
    std::vector<std::uint8_t> script;
    for (std::size_t i = 0; i < steps * 8; ++i) {
        script.push_back(input.Byte());
    }
    // The file: the input's rest, under a launcher section where it asks for one.
    std::string original = input.Rest();
    if (!original.empty() && (original.front() & 1) != 0) {
        original = "[Launcher]\r\n" + original.substr(1);
    }
    if (pelldrake::studio::DetectIniEncoding(original) !=
        pelldrake::studio::IniEncoding::kWindows1252) {
        return 0;  // the studio converts such a file before it saves anything
    }

    // The edits, with undo and redo between them as the undo stack does them.
    fuzzing::FuzzInput edits(script.data(), script.size());
    std::vector<Compilation> history{pelldrake::studio::ReadCompilation(original)};
    std::size_t current = 0;
    for (std::size_t step = 0; step < steps; ++step) {
        const std::uint8_t what = edits.Byte() % 8;
        if (what == 0 && current > 0) {
            --current;
        } else if (what == 1 && current + 1 < history.size()) {
            ++current;
        } else {
            history.resize(current + 1);
            history.push_back(Edited(history[current], edits));
            ++current;
        }
    }

    // Undone to the start, a save gives the file as it was, byte for byte.
    const pelldrake::studio::SavedFile unchanged =
        pelldrake::studio::SaveCompilation(original, history.front());
    FUZZ_CHECK(unchanged.refusals.empty() && unchanged.bytes == original,
               "an unchanged compilation does not save the file as it was");

    const Compilation& edited = history[current];
    const pelldrake::studio::SavedFile saved =
        pelldrake::studio::SaveCompilation(original, edited);
    if (!saved.refusals.empty()) {
        FUZZ_CHECK(saved.bytes == original, "a refused save changes the file");
        return 0;
    }
    // What was saved reads back as the values edited, as the launcher shows them.
    FUZZ_CHECK(ReadAlike(pelldrake::studio::ReadCompilation(saved.bytes), AsShownOnceSaved(edited)),
               "the saved file does not read back as the values edited");
    // Every line the edits do not reach gives what it gave: other sections whole, and the keys
    // of the launcher's section that the studio does not edit.
    for (const ProfileSection& section : pelldrake::ListProfileSections(original)) {
        const bool launcher = pelldrake::SameProfileName(section.name, pelldrake::keys::kSection);
        for (const pelldrake::ProfileEntry& entry : section.entries) {
            if ((launcher && EditedKey(entry.key)) ||
                pelldrake::ProfileLookupName(section.name) != section.name ||
                pelldrake::ProfileLookupName(entry.key) != entry.key ||
                section.name.find('?') != std::string::npos ||
                entry.key.find('?') != std::string::npos) {
                continue;
            }
            FUZZ_CHECK(ParseProfileString(saved.bytes, section.name, entry.key) ==
                           ParseProfileString(original, section.name, entry.key),
                       "[" + section.name + "] " + entry.key + " changed by a save");
        }
    }
    // A save of what was saved changes nothing.
    const pelldrake::studio::SavedFile again = pelldrake::studio::SaveCompilation(
        saved.bytes, pelldrake::studio::ReadCompilation(saved.bytes));
    FUZZ_CHECK(again.refusals.empty() && again.bytes == saved.bytes,
               "saving what was saved changes the file");
    return 0;
}
