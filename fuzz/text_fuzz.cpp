// Text as the launcher decodes it and names as it matches them: display text is always UTF-8,
// Windows-1252 survives its round trip through Unicode, and a name matches itself, its other
// encoding, its decomposed form and its other case - each as strongly as it should.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/text/name_match.h"
#include "core/text/text_encoding.h"
#include "fuzz_input.h"

namespace {

using pelldrake::MatchHostName;
using pelldrake::NameMatch;

std::string MatchName(NameMatch match) {
    switch (match) {
        case NameMatch::None:
            return "None";
        case NameMatch::DifferentCase:
            return "DifferentCase";
        case NameMatch::SameText:
            return "SameText";
        case NameMatch::SameBytes:
            return "SameBytes";
    }
    return "?";
}

// A letter of Windows-1252 with an accent, in its three spellings: the code page's byte, UTF-8
// in normal form C and UTF-8 in normal form D; and the same for its partner of the other case.
struct AccentedLetter {
    const char* ansi;
    const char* composed;
    const char* decomposed;
    const char* otherCaseAnsi;
    const char* otherCaseComposed;
    const char* otherCaseDecomposed;
};

const AccentedLetter kAccented[] = {
    {"\xE9", "\xC3\xA9", "e\xCC\x81", "\xC9", "\xC3\x89", "E\xCC\x81"},  // é É
    {"\xFC", "\xC3\xBC", "u\xCC\x88", "\xDC", "\xC3\x9C", "U\xCC\x88"},  // ü Ü
    {"\xF1", "\xC3\xB1", "n\xCC\x83", "\xD1", "\xC3\x91", "N\xCC\x83"},  // ñ Ñ
    {"\xE5", "\xC3\xA5", "a\xCC\x8A", "\xC5", "\xC3\x85", "A\xCC\x8A"},  // å Å
    {"\xE7", "\xC3\xA7", "c\xCC\xA7", "\xC7", "\xC3\x87", "C\xCC\xA7"},  // ç Ç
    {"\x9A", "\xC5\xA1", "s\xCC\x8C", "\x8A", "\xC5\xA0", "S\xCC\x8C"},  // š Š
    {"\xFF", "\xC3\xBF", "y\xCC\x88", "\x9F", "\xC5\xB8", "Y\xCC\x88"},  // ÿ Ÿ
    {"\xF2", "\xC3\xB2", "o\xCC\x80", "\xD2", "\xC3\x92", "O\xCC\x80"},  // ò Ò
    {"\xEE", "\xC3\xAE", "i\xCC\x82", "\xCE", "\xC3\x8E", "I\xCC\x82"},  // î Î
    {"\xFD", "\xC3\xBD", "y\xCC\x81", "\xDD", "\xC3\x9D", "Y\xCC\x81"},  // ý Ý
};

// A name built from the input in every spelling the matching must see through.
struct Spellings {
    std::string ansi;
    std::string composed;
    std::string decomposed;
    std::string otherCaseDecomposed;
    bool hasAccents = false;
    bool hasLetters = false;
};

Spellings SpellName(const std::string& pieces) {
    // Characters that stay as they are in every spelling, and ASCII letters whose case flips.
    static const std::string kPlain = " -_.0123456789()";
    Spellings name;
    for (const char piece : pieces) {
        const auto choice = static_cast<unsigned char>(piece);
        const std::size_t accented = choice % 32;
        if (accented < std::size(kAccented) * 2) {
            const AccentedLetter& letter = kAccented[accented / 2];
            const bool upper = accented % 2 != 0;
            name.ansi += upper ? letter.otherCaseAnsi : letter.ansi;
            name.composed += upper ? letter.otherCaseComposed : letter.composed;
            name.decomposed += upper ? letter.otherCaseDecomposed : letter.decomposed;
            name.otherCaseDecomposed += upper ? letter.decomposed : letter.otherCaseDecomposed;
            name.hasAccents = true;
            name.hasLetters = true;
        } else if (choice % 2 == 0) {
            const char c = kPlain[choice / 2 % kPlain.size()];
            name.ansi += c;
            name.composed += c;
            name.decomposed += c;
            name.otherCaseDecomposed += c;
        } else {
            const char lower = static_cast<char>('a' + choice / 2 % 26);
            const char upper = static_cast<char>(lower - 'a' + 'A');
            const char c = choice >= 128 ? upper : lower;
            const char other = choice >= 128 ? lower : upper;
            name.ansi += c;
            name.composed += c;
            name.decomposed += c;
            name.otherCaseDecomposed += other;
            name.hasLetters = true;
        }
    }
    return name;
}

void CheckDecoding(const std::string& bytes) {
    const std::string display = pelldrake::DisplayText(bytes);
    FUZZ_CHECK(pelldrake::IsValidUtf8(display), "display text is not UTF-8");
    if (pelldrake::IsValidUtf8(bytes)) {
        FUZZ_CHECK(display == bytes, "valid UTF-8 changed for display");
    } else {
        FUZZ_CHECK(display == pelldrake::Windows1252ToUtf8(bytes),
                   "display text of non-UTF-8 is not its Windows-1252 reading");
    }
    // Every byte of the code page comes back from its Unicode character, and the UTF-8 of a
    // Windows-1252 text decodes to one code unit per byte.
    const std::u16string units = pelldrake::Utf8ToUtf16(pelldrake::Windows1252ToUtf8(bytes));
    FUZZ_CHECK(units.size() == bytes.size(), std::to_string(bytes.size()) + " bytes gave " +
                                                 std::to_string(units.size()) + " units");
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        FUZZ_CHECK(units[i] == pelldrake::Windows1252ToUnicode(byte),
                   "byte " + std::to_string(byte));
        const std::optional<unsigned char> back = pelldrake::UnicodeToWindows1252(units[i]);
        FUZZ_CHECK(back && *back == byte, "byte " + std::to_string(byte) + " lost its way back");
    }
    // Decoding never makes more code units than there are bytes.
    FUZZ_CHECK(pelldrake::Utf8ToUtf16(bytes).size() <= bytes.size(), "more units than bytes");
}

void CheckMatch(const std::string& ini, const std::string& host, NameMatch expected,
                const char* what) {
    const NameMatch match = MatchHostName(ini, host);
    FUZZ_CHECK(match == expected, std::string(what) + ": \"" + ini + "\" and \"" + host +
                                      "\" match as " + MatchName(match) + ", not " +
                                      MatchName(expected));
}

void CheckSpellings(const std::string& pieces) {
    const Spellings name = SpellName(pieces);
    CheckMatch(name.composed, name.composed, NameMatch::SameBytes, "the same name");
    CheckMatch(name.composed, name.decomposed,
               name.hasAccents ? NameMatch::SameText : NameMatch::SameBytes,
               "normal forms C and D");
    CheckMatch(name.composed, name.otherCaseDecomposed,
               name.hasLetters ? NameMatch::DifferentCase : NameMatch::SameBytes, "the other case");
    // A name of the code page's bytes that happen to form UTF-8 is read as UTF-8.
    if (!pelldrake::IsValidUtf8(name.ansi)) {
        CheckMatch(name.ansi, name.composed, NameMatch::SameText, "Windows-1252 and UTF-8");
        CheckMatch(name.ansi, name.decomposed, NameMatch::SameText, "Windows-1252 and form D");
        CheckMatch(name.ansi, name.otherCaseDecomposed,
                   name.hasLetters ? NameMatch::DifferentCase : NameMatch::SameText,
                   "Windows-1252 and the other case");
    }
}

void CheckChoice(const std::string& ini, std::vector<std::string> hosts) {
    const std::optional<std::string> chosen = pelldrake::ChooseHostName(ini, hosts);
    NameMatch best = NameMatch::None;
    for (const std::string& host : hosts) {
        best = std::max(best, MatchHostName(ini, host));
    }
    FUZZ_CHECK(chosen.has_value() == (best != NameMatch::None), "a name chosen without a match");
    if (chosen) {
        FUZZ_CHECK(std::find(hosts.begin(), hosts.end(), *chosen) != hosts.end(),
                   "chose a name not offered");
        FUZZ_CHECK(MatchHostName(ini, *chosen) == best, "chose a weaker match");
    }
    std::reverse(hosts.begin(), hosts.end());
    FUZZ_CHECK(pelldrake::ChooseHostName(ini, hosts) == chosen, "the order of the names counts");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    const std::string a = input.Bytes(64);
    const std::string b = input.Bytes(64);
    const std::string pieces = input.Bytes(32);
    std::vector<std::string> hosts = {b};
    while (!input.Empty() && hosts.size() < 6) {
        hosts.push_back(input.Bytes(32));
    }

    CheckDecoding(a);
    CheckDecoding(b);
    // A name matches itself exactly, and only itself exactly.
    CheckMatch(a, a, NameMatch::SameBytes, "the same bytes");
    FUZZ_CHECK((MatchHostName(a, b) == NameMatch::SameBytes) == (a == b),
               "\"" + a + "\" and \"" + b + "\" as the same bytes");
    CheckSpellings(pieces);
    hosts.push_back(SpellName(pieces).decomposed);
    CheckChoice(a, hosts);
    CheckChoice(SpellName(pieces).composed, hosts);
    return 0;
}
