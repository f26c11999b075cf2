/*
 * Compares the emulator's argument lists element by element, so that a change in quoting, percent
 * doubling, command order or options fails a row. The name check comes first because both
 * composers rest on it: it decides whether a folder can be entered with cd, and they differ in
 * what they do when it cannot. Small builders spell out the fixed frame of commands, and each row
 * gives the parts that vary.
 */
#include "core/start/dosbox_invocation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pelldrake {
namespace {

TEST(IsDosNameTest, AcceptsExactlyTheEightDotThreeNames) {
    struct Case {
        std::string name;
        bool dos;
    };
    // ABCDEFGH.IJK sits exactly on both limits, and one letter more on either side is refused. The
    // two split BER rows begin with a non-ASCII letter, once as one byte and once as two. The last
    // row gives its length explicitly, since a plain literal would end at the NUL and be tested as
    // the valid name A.
    const Case cases[] = {
        {"GAME1", true},
        {"game1", true},
        {"Game1", true},
        {"GAME.EXE", true},
        {"ABCDEFGH.IJK", true},
        {"A", true},
        {"A.B", true},
        {"!#$%&'()", true},
        {"-@^_`{}~.$$$", true},
        {"", false},
        {".", false},
        {"..", false},
        {".GAME", false},
        {"GAME.", false},
        {"ABCDEFGHI", false},
        {"ABCDEFGH.IJKL", false},
        {"A.B.C", false},
        {"MY GAME", false},
        {"A+B", false},
        {"A,B", false},
        {"A;B", false},
        {"A=B", false},
        {"A[1]", false},
        {"A\"B", false},
        {"A/B", false},
        {"A\\B", false},
        {"A*", false},
        {"A?", false},
        {"\xDC"
         "BER",
         false},
        {"\xC3\x9C"
         "BER",
         false},
        {std::string("A\0B", 3), false},
    };
    for (const Case& c : cases) {
        // The quotes around the printed name keep an empty name or a blank visible in a failure
        // message.
        EXPECT_EQ(IsDosName(c.name), c.dos) << '"' << c.name << '"';
    }
}

using Arguments = std::vector<std::string>;

// The five commands of a start whose folder is entered by name, as the emulator receives them.
Arguments EnterAndRun(const std::string& mount, const std::string& cd, const std::string& run) {
    // The order matters: C: exists only after the mount, cd acts on the current drive, and exit
    // has to wait until the game has run. The mount string arrives with its quotes and doubled
    // percent signs already in it, so the expectation does not repeat the code under test.
    return {"-c", mount, "-c", "C:",   "-c",          cd,
            "-c", run,   "-c", "exit", "-fullscreen", "-noconsole"};
}

// The four commands of a start whose folder is mounted itself.
Arguments MountAndRun(const std::string& mount, const std::string& run) {
    // No cd is needed: the game's folder is itself the root of C, so changing to the drive already
    // lands in it.
    return {"-c", mount, "-c", "C:", "-c", run, "-c", "exit", "-fullscreen", "-noconsole"};
}

TEST(ComposeDosBoxArgumentsTest, MountsChangesIntoTheFolderAndRuns) {
    struct Case {
        const char* name;
        std::string base;
        std::vector<std::string> folder;
        std::string exe;
        std::string cmd;
        // No value means that the whole start is refused; a partial list is never expected.
        std::optional<Arguments> arguments;
    };
    // The run command ends in a blank where cmd is empty, because the two are joined with one
    // regardless. A single name that is no DOS name switches the whole path to mounting, so DOS
    // and BIN around Commander Keen 4 end up in the mount path and not in a cd. The parent folder
    // goes the same way, since .. has nothing before its first dot. A tab passes, while the other
    // control characters tried here give no value.
    const Case cases[] = {
        {"blanks and mixed case in the base",
         "/home/ann/My Games/Compilation",
         {"GAME1"},
         "GAME.EXE",
         "",
         EnterAndRun("mount C \"/home/ann/My Games/Compilation\"", "cd \\GAME1", "GAME.EXE ")},
        {"nested folders keep their host spelling",
         "/srv/comp",
         {"dos", "Game2"},
         "start.bat",
         "/nosound -x",
         EnterAndRun("mount C \"/srv/comp\"", "cd \\dos\\Game2", "start.bat /nosound -x")},
        {"the base folder itself",
         "/srv/comp",
         {},
         "GAME.EXE",
         "",
         EnterAndRun("mount C \"/srv/comp\"", "cd \\", "GAME.EXE ")},
        {"empty components are skipped",
         "/srv/comp",
         {"", "GAME1", ""},
         "GAME.EXE",
         "",
         EnterAndRun("mount C \"/srv/comp\"", "cd \\GAME1", "GAME.EXE ")},
        {"percent signs are doubled everywhere",
         "/home/ann/100% fun",
         {"A%B"},
         "G%1.EXE",
         "%PATH% 50%",
         EnterAndRun("mount C \"/home/ann/100%% fun\"", "cd \\A%%B", "G%%1.EXE %%PATH%% 50%%")},
        {"double quotes in cmd go to the game unchanged",
         "/srv/comp",
         {"GAME1"},
         "GAME.EXE",
         "\"a b\" c",
         EnterAndRun("mount C \"/srv/comp\"", "cd \\GAME1", "GAME.EXE \"a b\" c")},
        {"a long folder name is mounted itself",
         "/srv/comp",
         {"Monkey Island"},
         "MONKEY.EXE",
         "",
         MountAndRun("mount C \"/srv/comp/Monkey Island\"", "MONKEY.EXE ")},
        {"one long name anywhere mounts the whole folder",
         "/srv/comp",
         {"DOS", "Commander Keen 4", "BIN"},
         "KEEN4E.EXE",
         "",
         MountAndRun("mount C \"/srv/comp/DOS/Commander Keen 4/BIN\"", "KEEN4E.EXE ")},
        {"a name too long for 8.3",
         "/srv/comp",
         {"GAMEFOLDER"},
         "G.EXE",
         "",
         MountAndRun("mount C \"/srv/comp/GAMEFOLDER\"", "G.EXE ")},
        {"a name with a second dot",
         "/srv/comp",
         {"v1.2.3"},
         "G.EXE",
         "",
         MountAndRun("mount C \"/srv/comp/v1.2.3\"", "G.EXE ")},
        {"non-ASCII names",
         "/srv/comp",
         {"\xC3\x9C"
          "BER"},
         "G.EXE",
         "",
         MountAndRun("mount C \"/srv/comp/\xC3\x9C"
                     "BER\"",
                     "G.EXE ")},
        {"parent folder",
         "/srv/comp",
         {"..", "other"},
         "G.EXE",
         "",
         MountAndRun("mount C \"/srv/comp/../other\"", "G.EXE ")},
        {"percent in a mounted folder",
         "/srv/comp",
         {"50% off"},
         "G.EXE",
         "",
         MountAndRun("mount C \"/srv/comp/50%% off\"", "G.EXE ")},
        {"root as base",
         "/",
         {"GAME1"},
         "G.EXE",
         "",
         EnterAndRun("mount C \"/\"", "cd \\GAME1", "G.EXE ")},
        {"root as base, folder mounted",
         "/",
         {"My Game"},
         "G.EXE",
         "",
         MountAndRun("mount C \"/My Game\"", "G.EXE ")},
        {"base with a trailing slash",
         "/srv/comp/",
         {"My Game"},
         "G.EXE",
         "",
         MountAndRun("mount C \"/srv/comp/My Game\"", "G.EXE ")},
        {"a tab is kept",
         "/srv/a\tb",
         {"GAME1"},
         "G.EXE",
         "",
         EnterAndRun("mount C \"/srv/a\tb\"", "cd \\GAME1", "G.EXE ")},
        {"double quote in the base", "/srv/\"comp\"", {"GAME1"}, "G.EXE", "", std::nullopt},
        {"double quote in a mounted folder",
         "/srv/comp",
         {"say \"hi\""},
         "G.EXE",
         "",
         std::nullopt},
        {"empty base", "", {"GAME1"}, "G.EXE", "", std::nullopt},
        {"line break in the base", "/srv/a\nb", {"GAME1"}, "G.EXE", "", std::nullopt},
        {"line break in a mounted folder", "/srv/comp", {"a\nb"}, "G.EXE", "", std::nullopt},
        {"line break in cmd", "/srv/comp", {"GAME1"}, "G.EXE", "x\ndel *.*", std::nullopt},
        {"carriage return in exe", "/srv/comp", {"GAME1"}, "G.EXE\r", "", std::nullopt},
        {"control character in cmd",
         "/srv/comp",
         {"GAME1"},
         "G.EXE",
         "a\x1a"
         "b",
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ComposeDosBoxArguments(c.base, c.folder, c.exe, c.cmd), c.arguments);
    }
}

// The five commands of a start from a disc image mounted as the CD-ROM drive.
Arguments MountImageAndRun(const std::string& image, const std::string& cd,
                           const std::string& run) {
    // The drive letter appears in the mount and again in the change to it, and the two have to
    // agree. It is written out here, so a new value of kImageDrive fails these rows. The type
    // stays iso for a cue sheet too.
    return {"-c",          "imgmount D " + image + " -t iso",
            "-c",          "D:",
            "-c",          cd,
            "-c",          run,
            "-c",          "exit",
            "-fullscreen", "-noconsole"};
}

TEST(ComposeDosBoxImageArgumentsTest, MountsTheImageAsTheCdDriveAndRunsFromIt) {
    struct Case {
        const char* name;
        std::string image;
        std::vector<std::string> folder;
        std::string exe;
        std::string cmd;
        std::optional<Arguments> arguments;
    };
    // GAMEFOLDER has ten characters and fails the name check: the folder composer answers that by
    // mounting the folder, this one by giving no value. An empty folder list still yields a cd to
    // the root.
    const Case cases[] = {
        {"an .iso with blanks in its path",
         "/home/ann/My Discs/Thornquill.iso",
         {"KROETE"},
         "KROETE.COM",
         "/schnell",
         MountImageAndRun("\"/home/ann/My Discs/Thornquill.iso\"", "cd \\KROETE",
                          "KROETE.COM /schnell")},
        {"a cue sheet, nested folders",
         "/srv/rips/set.cue",
         {"DOS", "GAME2"},
         "start.bat",
         "",
         MountImageAndRun("\"/srv/rips/set.cue\"", "cd \\DOS\\GAME2", "start.bat ")},
        {"the disc's root folder",
         "/d.iso",
         {},
         "G.EXE",
         "",
         MountImageAndRun("\"/d.iso\"", "cd \\", "G.EXE ")},
        {"empty components are skipped",
         "/d.iso",
         {"", "GAME1", ""},
         "G.EXE",
         "",
         MountImageAndRun("\"/d.iso\"", "cd \\GAME1", "G.EXE ")},
        {"percent signs are doubled everywhere",
         "/home/ann/100% fun.iso",
         {"A%B"},
         "G%1.EXE",
         "%PATH%",
         MountImageAndRun("\"/home/ann/100%% fun.iso\"", "cd \\A%%B", "G%%1.EXE %%PATH%%")},
        {"a tab in the path is kept",
         "/srv/a\tb.iso",
         {"GAME1"},
         "G.EXE",
         "",
         MountImageAndRun("\"/srv/a\tb.iso\"", "cd \\GAME1", "G.EXE ")},
        // A disc cannot be mounted deeper down: a folder DOS cannot name cannot be entered.
        {"a long name in the plain tree", "/d.iso", {"GAMEFOLDER"}, "G.EXE", "", std::nullopt},
        {"a blank in the plain tree", "/d.iso", {"MY GAME"}, "G.EXE", "", std::nullopt},
        {"a parent folder", "/d.iso", {"..", "X"}, "G.EXE", "", std::nullopt},
        {"double quote in the image's path",
         "/srv/\"x\".iso",
         {"GAME1"},
         "G.EXE",
         "",
         std::nullopt},
        {"empty image path", "", {"GAME1"}, "G.EXE", "", std::nullopt},
        {"line break in the image's path", "/srv/a\nb.iso", {"GAME1"}, "G.EXE", "", std::nullopt},
        {"line break in cmd", "/d.iso", {"GAME1"}, "G.EXE", "x\ndel *.*", std::nullopt},
        {"carriage return in exe", "/d.iso", {"GAME1"}, "G.EXE\r", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ComposeDosBoxImageArguments(c.image, c.folder, c.exe, c.cmd), c.arguments);
    }
}

}  // namespace
}  // namespace pelldrake
