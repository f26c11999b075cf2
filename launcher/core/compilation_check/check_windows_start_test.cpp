/*
 * Runs ComposeWindowsStart on two slots, each once with a known base folder and once without, and
 * compares file, directory and parameters with the full expected strings.
 */
#include "core/compilation_check/check_windows_start.h"

#include <gtest/gtest.h>

namespace pelldrake {
namespace {

TEST(ComposeWindowsStartTest, ComposesAsTheLauncherWithTheRealBaseOrMarkedPlaceholders) {
    struct Case {
        GameEntry entry;
        std::optional<WindowsBase> base;
        StartCommand expected;
    };
    // With this Prog the long base appears only in the file, while the directory and the cd
    // command use the short one, so mixing them up fails the test.
    const GameEntry dosGame{"dosbox", "KROETE", "KROETE.COM", "/fast"};
    // The capitals matter: "DOSBox" is not taken for a DOSBox start, so index.html is expected to
    // start directly.
    const GameEntry directGame{"DOSBox", "Sterne", "index.html", ""};
    const Case cases[] = {
        {dosGame,
         WindowsBase{"C:\\Games\\Compilation", "C:\\Games\\COMPIL~1"},
         {"C:\\Games\\Compilation\\dosbox-0.74\\dosbox.exe", "C:\\Games\\COMPIL~1\\dosbox-0.74",
          "-c \"mount C C:\\\" -c C: -c \"cd C:\\Games\\COMPIL~1\\KROETE\" -c \"KROETE.COM "
          "/fast\" -c exit -fullscreen -noconsole"}},
        {dosGame,
         std::nullopt,
         {"<base>\\dosbox-0.74\\dosbox.exe", "<short base>\\dosbox-0.74",
          "-c \"mount <drive> <drive>:\\\" -c <drive>: -c \"cd <short base>\\KROETE\" -c "
          "\"KROETE.COM /fast\" -c exit -fullscreen -noconsole"}},
        {directGame, WindowsBase{"D:\\", "D:\\"}, {"D:\\\\Sterne\\index.html", "D:\\\\Sterne", ""}},
        {directGame, std::nullopt, {"<base>\\Sterne\\index.html", "<base>\\Sterne", ""}},
    };
    for (const Case& c : cases) {
        const StartCommand start = ComposeWindowsStart(c.entry, c.base);
        EXPECT_EQ(start.file, c.expected.file);
        EXPECT_EQ(start.directory, c.expected.directory);
        EXPECT_EQ(start.parameters, c.expected.parameters);
    }
}

}  // namespace
}  // namespace pelldrake
