#include "core/text/name_match.h"

#include <algorithm>
#include <string_view>

#include "core/text/ascii_case.h"
#include "core/text/text_encoding.h"

namespace pelldrake {

namespace {

// The accented letters of Windows-1252 as a base letter and a combining mark, the form some file
// systems and archives store them in: for each mark, the letters it combines with and what they
// make, position by position. Only these need composing, as nothing else can be written in the
// INI file's code page.
struct Composition {
    char16_t mark;
    std::u16string_view bases;
    std::u16string_view letters;
};

constexpr Composition kCompositions[] = {
    {0x0300, u"AEIOUaeiou", u"ÀÈÌÒÙàèìòù"},      // grave
    {0x0301, u"AEIOUYaeiouy", u"ÁÉÍÓÚÝáéíóúý"},  // acute
    {0x0302, u"AEIOUaeiou", u"ÂÊÎÔÛâêîôû"},      // circumflex
    {0x0303, u"ANOano", u"ÃÑÕãñõ"},              // tilde
    {0x0308, u"AEIOUYaeiouy", u"ÄËÏÖÜŸäëïöüÿ"},  // diaeresis
    {0x030A, u"Aa", u"Åå"},                      // ring above
    {0x030C, u"SZsz", u"ŠŽšž"},                  // caron
    {0x0327, u"Cc", u"Çç"},                      // cedilla
};

char16_t Composed(char16_t base, char16_t mark) {
    for (const Composition& composition : kCompositions) {
        const std::size_t at = composition.bases.find(base);
        if (composition.mark == mark && at != std::u16string_view::npos) {
            return composition.letters[at];
        }
    }
    return 0;
}

// Normal form C as far as the letters of Windows-1252 go.
std::u16string ComposeLetters(const std::u16string& text) {
    std::u16string composed;
    composed.reserve(text.size());
    for (char16_t unit : text) {
        const char16_t letter = composed.empty() ? 0 : Composed(composed.back(), unit);
        if (letter != 0) {
            composed.back() = letter;
        } else {
            composed += unit;
        }
    }
    return composed;
}

// Windows pairs each upper-case letter of the code page with its lower-case one; ß, µ and ƒ
// have no partner in it and stay as they are.
char16_t LowerLetter(char16_t unit) {
    if ((unit >= u'A' && unit <= u'Z') || (unit >= u'À' && unit <= u'Þ' && unit != u'×')) {
        return static_cast<char16_t>(unit + 0x20);
    }
    switch (unit) {
        case u'Š':
            return u'š';
        case u'Œ':
            return u'œ';
        case u'Ž':
            return u'ž';
        case u'Ÿ':
            return u'ÿ';
        default:
            return unit;
    }
}

std::u16string Lowered(std::u16string text) {
    std::transform(text.begin(), text.end(), text.begin(), LowerLetter);
    return text;
}

}  // namespace

std::string ComposeWindows1252Letters(const std::string& utf8) {
    return Utf16ToUtf8(ComposeLetters(Utf8ToUtf16(utf8)));
}

NameMatch MatchHostName(const std::string& iniName, const std::string& hostName) {
    if (iniName == hostName) {
        return NameMatch::SameBytes;
    }
    // A host name in some legacy encoding is bytes of unknown meaning: only ASCII letters can be
    // told apart from the rest there, so only they fold.
    if (!IsValidUtf8(hostName)) {
        return EqualIgnoringAsciiCase(iniName, hostName) ? NameMatch::DifferentCase
                                                         : NameMatch::None;
    }
    const std::u16string iniText = ComposeLetters(Utf8ToUtf16(DisplayText(iniName)));
    const std::u16string hostText = ComposeLetters(Utf8ToUtf16(hostName));
    if (iniText == hostText) {
        return NameMatch::SameText;
    }
    return Lowered(iniText) == Lowered(hostText) ? NameMatch::DifferentCase : NameMatch::None;
}

std::optional<std::string> ChooseHostName(const std::string& iniName,
                                          const std::vector<std::string>& hostNames) {
    std::optional<std::string> best;
    NameMatch bestMatch = NameMatch::None;
    for (const std::string& name : hostNames) {
        const NameMatch match = MatchHostName(iniName, name);
        if (match == NameMatch::None) {
            continue;
        }
        if (!best || match > bestMatch || (match == bestMatch && name < *best)) {
            best = name;
            bestMatch = match;
        }
    }
    return best;
}

}  // namespace pelldrake
