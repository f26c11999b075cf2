/*
 * Checks how a file name's extension and a program's first bytes are sorted into kinds, with
 * tables of cases that name the failing entry in the message. The header cases build their bytes
 * in memory, so no real program is needed.
 */
#include "core/compilation_check/windows_file_kinds.h"

#include <gtest/gtest.h>

#include <string>

namespace pelldrake {
namespace {

using namespace std::string_literals;

TEST(WindowsFileKindsTest, TellsProgramsAndWhatEveryWindowsOpens) {
    struct Case {
        const char* name;
        const char* extension;
        bool program;
        bool outOfTheBox;
    };
    const Case cases[] = {
        {"GAME.EXE", ".exe", true, false},      {"start.Bat", ".bat", true, false},
        {"index.HTML", ".html", false, true},   {"liesmich.txt", ".txt", false, true},
        {"Handbuch.pdf", ".pdf", false, false}, {"README", "", false, false},
        {"v1.2\\README", "", false, false},     {"data/spiel.xyz", ".xyz", false, false},
    };
    // One name goes through all three functions, since the two list lookups rest on the same
    // lowered extension; in "v1.2\README" the dot stands before the separator and so starts none.
    for (const Case& c : cases) {
        EXPECT_EQ(LowerExtension(c.name), c.extension) << c.name;
        EXPECT_EQ(IsWindowsProgramName(c.name), c.program) << c.name;
        EXPECT_EQ(IsOpenedOutOfTheBox(c.name), c.outOfTheBox) << c.name;
    }
}

TEST(ClassifyProgramTest, ReadsTheHeaderAsWindowsLoadsTheProgram) {
    // "MZ" and 0x3A zero bytes make 0x3C bytes, so the four offset bytes appended next land at
    // 0x3C and the inner header at 0x40.
    const std::string stub = "MZ" + std::string(0x3A, '\0');
    const auto at = [&](const std::string& offset, const std::string& header) {
        return stub + offset + header;
    };
    struct Case {
        const char* what;
        std::string name;
        std::string head;
        ProgramFormat format;
    };
    // The PE case is 68 bytes long, so its offset 0x40 is just the largest accepted (68 - 4 = 64),
    // while 0xFFFF lies beyond it.
    const Case cases[] = {
        {"PE", "GAME.EXE", at("\x40\0\0\0"s, "PE\0\0"s), ProgramFormat::Windows},
        {"NE", "GAME.EXE", at("\x40\0\0\0"s, "NE\x05\x0A"s), ProgramFormat::Windows16},
        {"MZ only", "GAME.EXE", "MZ" + std::string(100, '\x90'), ProgramFormat::Dos},
        {"short MZ", "GAME.EXE", "MZ\x90"s, ProgramFormat::Dos},
        {"offset past the head", "GAME.EXE", at("\xFF\xFF\0\0"s, "PE\0\0"s), ProgramFormat::Dos},
        {"COM image", "GAME.COM", "\xB4\x09\xBA"s, ProgramFormat::Dos},
        {"COM with PE", "tool.com", at("\x40\0\0\0"s, "PE\0\0"s), ProgramFormat::Windows},
        {"text as EXE", "GAME.EXE", "not a program", ProgramFormat::NotAProgram},
        {"empty EXE", "GAME.EXE", "", ProgramFormat::NotAProgram},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassifyProgram(c.name, c.head), c.format) << c.what;
    }
}

}  // namespace
}  // namespace pelldrake
