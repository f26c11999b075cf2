/*
 * Checks, character for character, the commands composed for starting a game directly, opening a
 * manual and running a game in the emulator. Table cases go through a composer, and the file,
 * directory and parameters of the resulting StartCommand are compared with literal strings, so a
 * lost blank or a tidied double backslash fails. Emulator cases also pass their parameters through
 * SplitAsEmulator, which shows whether the quoting still yields the intended arguments. The tests
 * of IsDosBoxStart cover the exact-word comparison that separates emulator games from direct ones.
 */
#include "core/start/start_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelldrake {
namespace {

// The emulator's reading of its command line: blanks separate arguments, except inside double
// quotes; the quotes themselves are dropped.
std::vector<std::string> SplitAsEmulator(const std::string& line) {
    std::vector<std::string> arguments;
    std::string word;
    // Kept apart from word.empty() so that an argument written as two quotes with nothing between
    // them still counts: it ends with an empty word but inWord set, and is pushed as an empty
    // string.
    bool inWord = false;
    bool quoted = false;
    for (char c : line) {
        // A backslash before a quote does not escape it. In "mount C C:\" the last quote therefore
        // closes the argument and the backslash stays in it; reading the pair as an escaped quote
        // would run this argument into the following -c.
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (c == ' ' && !quoted) {
            // In a run of blanks only the first finds inWord set, so further blanks add no empty
            // arguments.
            if (inWord) {
                arguments.push_back(word);
            }
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // The last argument has no blank after it to push it. A quote left open also ends here, with
    // the rest of the line as one argument.
    if (inWord) {
        arguments.push_back(word);
    }
    return arguments;
}

TEST(IsDosBoxStartTest, OnlyTheExactWordSelectsTheEmulator) {
    struct Case {
        const char* prog;
        bool dosBox;
    };
    const Case cases[] = {
        {"dosbox", true},   {"DOSBox", false},  {"DOSBOX", false}, {"dosbox ", false},
        {" dosbox", false}, {"dosbox0", false}, {"", false},       {"direct", false},
    };
    for (const Case& c : cases) {
        // The quotes in the message make a leading or trailing blank in the tested word visible.
        EXPECT_EQ(IsDosBoxStart(c.prog), c.dosBox) << '"' << c.prog << '"';
    }
}

TEST(IsDosBoxStartTest, ABytePastAnEmbeddedNulStillCounts) {
    // The length of 8 takes in the six letters, the NUL and the x. Without it the string would be
    // built only up to the NUL and equal "dosbox", the one word that is accepted.
    EXPECT_FALSE(IsDosBoxStart(std::string("dosbox\0x", 8)));
}

TEST(ComposeDirectStartTest, ConcatenatesWithoutNormalising) {
    struct Case {
        const char* name;
        const char* path;
        const char* exe;
        const char* baseDir;
        // Both input and expected output: quotes and %PATH% must come through unexpanded and
        // unchanged.
        const char* parameters;
        const char* file;
        const char* directory;
    };
    const Case cases[] = {
        {"ordinary", "GAME1", "GAME.EXE", "C:\\Games\\Compilation", "",
         "C:\\Games\\Compilation\\GAME1\\GAME.EXE", "C:\\Games\\Compilation\\GAME1"},
        {"empty path", "", "GAME.EXE", "C:\\Games\\Compilation", "-x",
         "C:\\Games\\Compilation\\\\GAME.EXE", "C:\\Games\\Compilation\\"},
        {"drive root", "GAME1", "GAME.EXE", "C:\\", "", "C:\\\\GAME1\\GAME.EXE", "C:\\\\GAME1"},
        {"network path", "GAME1", "GAME.EXE", "\\\\server\\share\\Games", "",
         "\\\\server\\share\\Games\\GAME1\\GAME.EXE", "\\\\server\\share\\Games\\GAME1"},
        {"empty exe opens the folder", "GAME1", "", "C:\\Games", "", "C:\\Games\\GAME1\\",
         "C:\\Games\\GAME1"},
        {"values used as read", "Sub/Dir\\.", "..\\x y.exe", "C:\\G", "\"a b\" %PATH%",
         "C:\\G\\Sub/Dir\\.\\..\\x y.exe", "C:\\G\\Sub/Dir\\."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All four arguments are strings, so swapping two would still compile; only the expected
        // values reveal a wrong order.
        const StartCommand command = ComposeDirectStart(c.path, c.exe, c.baseDir, c.parameters);
        EXPECT_EQ(command.file, c.file);
        EXPECT_EQ(command.directory, c.directory);
        EXPECT_EQ(command.parameters, c.parameters);
    }
}

TEST(ComposeDirectStartTest, DosBoxSpelledDifferentlyStartsTheGameDirectly) {
    const GameEntry entry{"DOSBox", "GAME1", "GAME.EXE", ""};
    // An assertion that ends the test, because the direct command below matters only if this
    // spelling is not taken for the emulator's. The composer is never given prog, so the choice
    // has to be made before it is called.
    ASSERT_FALSE(IsDosBoxStart(entry.prog));
    const StartCommand command =
        ComposeDirectStart(entry.path, entry.exe, "C:\\Games\\Compilation", entry.cmd);
    EXPECT_EQ(command.file, "C:\\Games\\Compilation\\GAME1\\GAME.EXE");
    EXPECT_EQ(command.directory, "C:\\Games\\Compilation\\GAME1");
    EXPECT_EQ(command.parameters, "");
}

TEST(ComposeManualStartTest, OpensTheManualInTheManualsFolder) {
    struct Case {
        const char* manual;
        const char* baseDir;
        const char* file;
        const char* directory;
    };
    const Case cases[] = {
        {"Handbuch.pdf", "C:\\Games\\Compilation", "C:\\Games\\Compilation\\Manuals\\Handbuch.pdf",
         "C:\\Games\\Compilation\\Manuals"},
        {"", "C:\\Games", "C:\\Games\\Manuals\\", "C:\\Games\\Manuals"},
        {"Handbuch.pdf", "D:\\", "D:\\\\Manuals\\Handbuch.pdf", "D:\\\\Manuals"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manual);
        const StartCommand command = ComposeManualStart(c.manual, c.baseDir);
        EXPECT_EQ(command.file, c.file);
        EXPECT_EQ(command.directory, c.directory);
        EXPECT_EQ(command.parameters, "");
    }
}

TEST(ComposeDosBoxStartTest, BuildsTheEmulatorsExactCommandLine) {
    struct Case {
        const char* name;
        // Holds the long base directory, its short form, path, exe and cmd, in that order. The
        // emulator's file is built from the long form, its directory and the cd command from the
        // short one, as Compilation and COMPIL~1 show in the first case.
        DosBoxStart start;
        const char* file;
        const char* directory;
        const char* parameters;
        std::vector<std::string> arguments;
    };
    // The drive is the first character of the base directory, whatever it is: d stays lower case,
    // a network path gives a backslash, and an empty base gives nothing, leaving two blanks after
    // mount. The blank between exe and cmd is written even when cmd is empty, hence "GAME.EXE "
    // with its trailing blank.
    const Case cases[] = {
        {"ordinary",
         {"C:\\Games\\Compilation", "C:\\Games\\COMPIL~1", "GAME1", "GAME.EXE", ""},
         "C:\\Games\\Compilation\\dosbox-0.74\\dosbox.exe",
         "C:\\Games\\COMPIL~1\\dosbox-0.74",
         "-c \"mount C C:\\\" -c C: -c \"cd C:\\Games\\COMPIL~1\\GAME1\" -c \"GAME.EXE \" -c exit "
         "-fullscreen -noconsole",
         {"-c", "mount C C:\\", "-c", "C:", "-c", "cd C:\\Games\\COMPIL~1\\GAME1", "-c",
          "GAME.EXE ", "-c", "exit", "-fullscreen", "-noconsole"}},
        {"with parameters, lower-case drive",
         {"d:\\Spiele", "d:\\SPIELE", "DOS\\GAME2", "START.BAT", "/s /nosound"},
         "d:\\Spiele\\dosbox-0.74\\dosbox.exe",
         "d:\\SPIELE\\dosbox-0.74",
         "-c \"mount d d:\\\" -c d: -c \"cd d:\\SPIELE\\DOS\\GAME2\" -c \"START.BAT /s /nosound\" "
         "-c exit -fullscreen -noconsole",
         {"-c", "mount d d:\\", "-c", "d:", "-c", "cd d:\\SPIELE\\DOS\\GAME2", "-c",
          "START.BAT /s /nosound", "-c", "exit", "-fullscreen", "-noconsole"}},
        {"empty path",
         {"C:\\Games\\Compilation", "C:\\Games\\COMPIL~1", "", "GAME.EXE", ""},
         "C:\\Games\\Compilation\\dosbox-0.74\\dosbox.exe",
         "C:\\Games\\COMPIL~1\\dosbox-0.74",
         "-c \"mount C C:\\\" -c C: -c \"cd C:\\Games\\COMPIL~1\\\" -c \"GAME.EXE \" -c exit "
         "-fullscreen -noconsole",
         {"-c", "mount C C:\\", "-c", "C:", "-c", "cd C:\\Games\\COMPIL~1\\", "-c", "GAME.EXE ",
          "-c", "exit", "-fullscreen", "-noconsole"}},
        {"drive root",
         {"C:\\", "C:\\", "GAME1", "GAME.EXE", ""},
         "C:\\\\dosbox-0.74\\dosbox.exe",
         "C:\\\\dosbox-0.74",
         "-c \"mount C C:\\\" -c C: -c \"cd C:\\\\GAME1\" -c \"GAME.EXE \" -c exit -fullscreen "
         "-noconsole",
         {"-c", "mount C C:\\", "-c", "C:", "-c", "cd C:\\\\GAME1", "-c", "GAME.EXE ", "-c", "exit",
          "-fullscreen", "-noconsole"}},
        {"network path",
         {"\\\\server\\share\\Games", "\\\\server\\share\\Games", "GAME1", "GAME.EXE", ""},
         "\\\\server\\share\\Games\\dosbox-0.74\\dosbox.exe",
         "\\\\server\\share\\Games\\dosbox-0.74",
         "-c \"mount \\ \\:\\\" -c \\: -c \"cd \\\\server\\share\\Games\\GAME1\" -c \"GAME.EXE \" "
         "-c exit -fullscreen -noconsole",
         {"-c", "mount \\ \\:\\", "-c", "\\:", "-c", "cd \\\\server\\share\\Games\\GAME1", "-c",
          "GAME.EXE ", "-c", "exit", "-fullscreen", "-noconsole"}},
        // The quotes in cmd pair up with the format's own and so regroup the arguments.
        {"double quotes in cmd",
         {"C:\\G", "C:\\G", "GAME1", "GAME.EXE", "\"a b\" c"},
         "C:\\G\\dosbox-0.74\\dosbox.exe",
         "C:\\G\\dosbox-0.74",
         "-c \"mount C C:\\\" -c C: -c \"cd C:\\G\\GAME1\" -c \"GAME.EXE \"a b\" c\" -c exit "
         "-fullscreen -noconsole",
         {"-c", "mount C C:\\", "-c", "C:", "-c", "cd C:\\G\\GAME1", "-c", "GAME.EXE a", "b c",
          "-c", "exit", "-fullscreen", "-noconsole"}},
        {"empty base directory",
         {"", "", "GAME1", "GAME.EXE", ""},
         "\\dosbox-0.74\\dosbox.exe",
         "\\dosbox-0.74",
         "-c \"mount  :\\\" -c : -c \"cd \\GAME1\" -c \"GAME.EXE \" -c exit -fullscreen "
         "-noconsole",
         {"-c", "mount  :\\", "-c", ":", "-c", "cd \\GAME1", "-c", "GAME.EXE ", "-c", "exit",
          "-fullscreen", "-noconsole"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StartCommand command = ComposeDosBoxStart(c.start);
        EXPECT_EQ(command.file, c.file);
        EXPECT_EQ(command.directory, c.directory);
        EXPECT_EQ(command.parameters, c.parameters);
        // Index 0 of an empty std::string reads as NUL, which the case with an empty base
        // directory could carry into the command line. Code taking the parameters as a C string
        // would stop there and lose the rest.
        EXPECT_EQ(command.parameters.find('\0'), std::string::npos);
        // Equal text alone does not show where arguments begin and end; this ties each expected
        // line to the list the emulator would act on.
        EXPECT_EQ(SplitAsEmulator(command.parameters), c.arguments);
    }
}

TEST(ComposeDosBoxStartTest, TheDriveLetterKeepsTheCaseOfTheLongBaseDirectory) {
    // Only baseDir decides the letter; the short form may spell the drive differently.
    const StartCommand command =
        ComposeDosBoxStart({"e:\\Games", "E:\\GAMES", "GAME1", "GAME.EXE", ""});
    // Each command follows its own -c, so the mount command is argument 1, the drive change 3 and
    // the cd command 5.
    EXPECT_EQ(SplitAsEmulator(command.parameters)[1], "mount e e:\\");
    // The cd path keeps the capital E of the short form although the mounted letter is a small e.
    EXPECT_EQ(SplitAsEmulator(command.parameters)[5], "cd E:\\GAMES\\GAME1");
}

}  // namespace
}  // namespace pelldrake
