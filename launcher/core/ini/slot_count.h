#pragma once

#include <string>

namespace pelldrake {

// The leading decimal number of a text as the C library's atoi reads it: white space skipped,
// an optional sign, the digits up to the first other character.
struct LeadingNumber {
    bool hasDigits = false;
    bool negative = false;
    long long magnitude = 0;      // held at INT_MAX, where atoi would overflow
    bool followedByMore = false;  // characters after the digits
};

LeadingNumber ReadLeadingNumber(const std::string& text);

// The number of visible game slots for a "NumButtons" value: its leading decimal number as
// atoi reads it, held to the seven slots the form has.
int VisibleSlotCount(const std::string& numButtons);

}  // namespace pelldrake
