#include "core/ini/slot_count.h"

#include <algorithm>
#include <climits>

#include "core/ini/launcher_keys.h"

namespace pelldrake {

LeadingNumber ReadLeadingNumber(const std::string& text) {
    LeadingNumber number;
    auto it = text.begin();
    // The six ASCII blanks that atoi skips in the "C" locale, whatever locale the program set.
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    };
    while (it != text.end() && blank(*it)) {
        ++it;
    }
    if (it != text.end() && (*it == '+' || *it == '-')) {
        number.negative = *it == '-';
        ++it;
    }
    for (; it != text.end() && *it >= '0' && *it <= '9'; ++it) {
        number.hasDigits = true;
        number.magnitude = std::min<long long>(number.magnitude * 10 + (*it - '0'), INT_MAX);
    }
    number.followedByMore = it != text.end();
    return number;
}

int VisibleSlotCount(const std::string& numButtons) {
    // atoi's reading, but saturating instead of overflowing: the form has seven slots, and a
    // count outside 0..7 would otherwise name controls that are not slots at all.
    const LeadingNumber number = ReadLeadingNumber(numButtons);
    if (number.negative) {
        return 0;
    }
    return static_cast<int>(std::min<long long>(number.magnitude, keys::kMaxSlots));
}

}  // namespace pelldrake
