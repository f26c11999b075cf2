/*
 * Sorts made-up files into the four kinds of start by name, file facts and first bytes, and checks
 * the two header tests on their own. Each row supplies its facts by hand, so no real file is
 * needed, and the two tests share no state.
 */
#include "core/start/direct_start_kind.h"

#include <gtest/gtest.h>

namespace pelldrake {
namespace {

TEST(ChooseDirectStart, RunsWhatTheKernelRunsAndHandsTheRestToWineOrTheOpener) {
    struct Case {
        const char* file;
        FileFacts facts;
        DirectStartKind expected;
    };
    // Split in two because a hex escape takes in every hex digit that follows: in one literal the
    // E of ELF would become part of the escape.
    const std::string elf =
        "\x7F"
        "ELF";
    // The facts are given in the order exists, isDirectory, executable, head. A folder stays a
    // Document even when named GAME.EXE, and so does an ELF file without the execute bit.
    const Case cases[] = {
        {"/c/GAME/game", {false, false, false, ""}, DirectStartKind::Missing},
        {"/c/GAME/game", {true, false, true, elf}, DirectStartKind::NativeProgram},
        {"/c/GAME/start.sh", {true, false, true, "#!/b"}, DirectStartKind::NativeProgram},
        // A native program keeps running natively whatever its name.
        {"/c/GAME/game.exe", {true, false, true, elf}, DirectStartKind::NativeProgram},
        {"/c/GAME/GAME.EXE", {true, false, false, "MZ"}, DirectStartKind::WindowsProgram},
        // The execute bit of a Windows medium says nothing.
        {"/c/GAME/Game.Exe", {true, false, true, "MZ\x90"}, DirectStartKind::WindowsProgram},
        {"/c/GAME/setup.bat", {true, false, false, "@ech"}, DirectStartKind::WindowsProgram},
        {"/c/GAME/TOOL.COM", {true, false, true, "\xEB\x10"}, DirectStartKind::WindowsProgram},
        {"/c/Manuals/Handbuch.pdf", {true, false, true, "%PDF"}, DirectStartKind::Document},
        {"/c/Manuals/Handbuch.html", {true, false, false, "<!DO"}, DirectStartKind::Document},
        {"/c/GAME/game", {true, false, false, elf}, DirectStartKind::Document},
        {"/c/GAME/", {true, true, false, ""}, DirectStartKind::Document},
        {"/c/GAME.EXE", {true, true, false, ""}, DirectStartKind::Document},
        {"/c/notes.exe.txt", {true, false, false, "note"}, DirectStartKind::Document},
        {"/c/.exe/readme", {true, false, false, "read"}, DirectStartKind::Document},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseDirectStart(c.file, c.facts), c.expected) << c.file;
    }
}

TEST(ProgramHeaders, TellNativeFromWindowsPrograms) {
    struct Case {
        std::string head;
        bool native;
        bool windows;
    };
    // The short heads mark the border: two bytes are enough for a script or a Windows program,
    // while an ELF head cut to three bytes, a lone M and an empty head match neither.
    const Case cases[] = {
        {"\x7F"
         "ELF",
         true, false},
        {"#!", true, false},
        {"MZ", false, true},
        {"M", false, false},
        {"", false, false},
        {"\x7F"
         "EL",
         false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsNativeProgramHeader(c.head), c.native) << c.head;
        EXPECT_EQ(IsWindowsProgramHeader(c.head), c.windows) << c.head;
    }
}

}  // namespace
}  // namespace pelldrake
