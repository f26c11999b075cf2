/*
 * Runs WindowsNameFaultOf over one table of names and compares the rule it reports, not just
 * whether it objects.
 */
#include "core/files/windows_names.h"

#include <gtest/gtest.h>

namespace pelldrake {
namespace {

using Fault = WindowsNameFault;

TEST(WindowsNamesTest, NamesWindowsCannotOpenAreToldApartFromNamesItCan) {
    // Where a name breaks two rules, the order of the checks decides: "nul." is reported for its
    // final dot, which is tested before device names. "CON .txt" is cut at its first dot to "CON "
    // and then loses the blank, so it is still a device. "COM10" has two characters after "COM"
    // and "LPT" has none, so neither is one.
    const struct {
        const char* name;
        std::optional<Fault> fault;
    } cases[] = {
        {"GAME.EXE", std::nullopt},
        {"Kr\xC3\xB6te.txt", std::nullopt},
        {".", std::nullopt},
        {"..", std::nullopt},
        {".hidden", std::nullopt},
        // Devices, in any case, with or without an extension, and with blanks before it.
        {"CON", Fault::kDeviceName},
        {"nul", Fault::kDeviceName},
        {"aux.txt", Fault::kDeviceName},
        {"COM1.DAT", Fault::kDeviceName},
        {"lpt9", Fault::kDeviceName},
        {"prn.tar.gz", Fault::kDeviceName},
        {"CON .txt", Fault::kDeviceName},
        {"conout$", Fault::kDeviceName},
        {"COM\xC2\xB9", Fault::kDeviceName},
        {"LPT\xB3.log", Fault::kDeviceName},
        // Names that only begin or end like one.
        {"CONFIG.SYS", std::nullopt},
        {"COM10", std::nullopt},
        {"LPT", std::nullopt},
        {"AUXILIAR.EXE", std::nullopt},
        {"mycon", std::nullopt},
        // Characters and ends.
        {"a:b?.txt", Fault::kReservedCharacter},
        {"what?", Fault::kReservedCharacter},
        {"x<y>z", Fault::kReservedCharacter},
        {"say\"hi\"", Fault::kReservedCharacter},
        {"pipe|s", Fault::kReservedCharacter},
        {"star*", Fault::kReservedCharacter},
        {"back\\slash", Fault::kReservedCharacter},
        {"tab\there", Fault::kReservedCharacter},
        {"ends.", Fault::kTrailingDotOrBlank},
        {"ends ", Fault::kTrailingDotOrBlank},
        {"nul.", Fault::kTrailingDotOrBlank},
    };
    for (const auto& [name, fault] : cases) {
        // Comparing the optionals makes an unexpected fault fail as surely as a wrong one.
        EXPECT_EQ(WindowsNameFaultOf(name), fault) << name;
    }
}

}  // namespace
}  // namespace pelldrake
