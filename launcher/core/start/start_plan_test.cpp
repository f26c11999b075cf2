#include "core/start/start_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/in_memory_files.h"

namespace pelldrake {
namespace {

using Arguments = std::vector<std::string>;

constexpr const char* kBase = "/media/comp";
constexpr const char* kPath = "/usr/games:/usr/bin";

// A compilation copied from a Windows medium, and a host with Wine, an opener and a DOSBox.
InMemoryFiles Host() {
    InMemoryFiles files;
    files.AddFile("/media/comp/Pelldrake.ini", "[Launcher]\r\n");
    files.AddFile("/media/comp/Linux Game/run.sh", "#!/bin/sh\n", true);
    files.AddFile("/media/comp/Linux Game/data.bin",
                  "\x7F"
                  "ELF",
                  false);
    files.AddFile("/media/comp/WinGame/GAME.EXE", "MZ\x90", true);
    files.AddFile("/media/comp/Manuals/Handbuch f\xC3\xBCr alle.html", "<html>");
    files.AddFile("/media/comp/KROETE/KROETE.COM", "\xB4\x09");
    files.AddFolder("/media/comp/dosbox-0.74");
    files.AddFile("/usr/bin/wine",
                  "\x7F"
                  "ELF",
                  true);
    files.AddFile("/usr/bin/xdg-open", "#!/bin/sh\n", true);
    files.AddFile("/usr/games/dosbox",
                  "\x7F"
                  "ELF",
                  true);
    return files;
}

struct PlanCase {
    const char* name;
    GameEntry entry;
    // The start planned, or the problem.
    const char* program;
    Arguments arguments;
    const char* directory;
    const char* problem;
};

TEST(PlanGameStart, RunsEachKindOfGameAsTheHostCan) {
    const InMemoryFiles files = Host();
    const PlanCase cases[] = {
        {"a native program runs itself with the parameters as a shell splits them",
         {"", "linux game", "RUN.SH", "-level 3 \"two words\""},
         "/media/comp/Linux Game/run.sh",
         {"-level", "3", "two words"},
         "/media/comp/Linux Game",
         ""},
        {"a Windows program runs in Wine",
         {"", "wingame", "game.exe", "/nosound"},
         "/usr/bin/wine",
         {"/media/comp/WinGame/GAME.EXE", "/nosound"},
         "/media/comp/WinGame",
         ""},
        {"a file without the execute bit opens with the desktop's opener",
         {"", "Linux Game", "data.bin", ""},
         "/usr/bin/xdg-open",
         {"/media/comp/Linux Game/data.bin"},
         "/media/comp/Linux Game",
         ""},
        {"a DOS game runs in the host's DOSBox, in the compilation's emulator folder",
         {"dosbox", "kroete", "KROETE.COM", ""},
         "/usr/games/dosbox",
         {"-c", "mount C \"/media/comp\"", "-c", "C:", "-c", "cd \\KROETE", "-c", "KROETE.COM ",
          "-c", "exit", "-fullscreen", "-noconsole"},
         "/media/comp/dosbox-0.74",
         ""},
        {"a missing program is named",
         {"", "wingame", "other.exe", ""},
         nullptr,
         {},
         nullptr,
         "\"/media/comp/WinGame/other.exe\" was not found."},
        {"an open quote starts nothing",
         {"", "linux game", "run.sh", "\"-level 3"},
         nullptr,
         {},
         nullptr,
         "The parameters \"\"-level 3\" of \"/media/comp/Linux Game/run.sh\" cannot be read: a "
         "quote is not closed."},
    };
    for (const PlanCase& c : cases) {
        const HostStartPlan plan = PlanGameStart(files, c.entry, kBase, kPath);
        if (c.program == nullptr) {
            EXPECT_FALSE(plan.start.has_value()) << c.name;
            EXPECT_EQ(plan.problem, c.problem) << c.name;
            continue;
        }
        ASSERT_TRUE(plan.start.has_value()) << c.name << ": " << plan.problem;
        EXPECT_EQ(plan.start->program, c.program) << c.name;
        EXPECT_EQ(plan.start->arguments, c.arguments) << c.name;
        EXPECT_EQ(plan.start->directory, c.directory) << c.name;
    }
}

TEST(PlanGameStart, SaysWhatTheHostLacks) {
    InMemoryFiles bare;
    bare.AddFile("/media/comp/WinGame/GAME.EXE", "MZ\x90", true);
    bare.AddFile("/media/comp/Manuals/readme.txt", "text");
    bare.AddFile("/media/comp/KROETE/KROETE.COM", "\xB4\x09");
    // A Windows DOSBox in the emulator folder is no use on this host.
    bare.AddFile("/media/comp/dosbox-0.74/dosbox.exe", "MZ\x90", true);
    struct Case {
        GameEntry entry;
        const char* problem;
    };
    const Case cases[] = {
        {{"", "WinGame", "GAME.EXE", ""},
         "\"/media/comp/WinGame/GAME.EXE\" is a Windows program, and Wine was not found. Install "
         "the wine package to run it."},
        {{"", "Manuals", "readme.txt", ""},
         "No program was found to open \"/media/comp/Manuals/readme.txt\". Install the xdg-utils "
         "package."},
        {{"dosbox", "KROETE", "KROETE.COM", ""},
         "DOSBox was not found. Install the dosbox package or put a DOSBox for Linux into "
         "dosbox-0.74."},
    };
    for (const Case& c : cases) {
        const HostStartPlan plan = PlanGameStart(bare, c.entry, kBase, kPath);
        EXPECT_FALSE(plan.start.has_value()) << c.problem;
        EXPECT_EQ(plan.problem, c.problem);
    }
}

TEST(PlanDosBoxStart, TakesTheCompilationsNativeEmulatorFirst) {
    InMemoryFiles files;
    files.AddFile("/media/comp/KROETE/KROETE.COM", "\xB4\x09");
    files.AddFile("/media/comp/DOSBOX-0.74/dosbox",
                  "\x7F"
                  "ELF",
                  true);
    files.AddFile("/usr/games/dosbox",
                  "\x7F"
                  "ELF",
                  true);
    const HostStartPlan plan =
        PlanDosBoxStart(files, DosBoxStart{kBase, kBase, "KROETE", "KROETE.COM", ""}, kPath);
    ASSERT_TRUE(plan.start.has_value()) << plan.problem;
    EXPECT_EQ(plan.start->program, "/media/comp/DOSBOX-0.74/dosbox");
    EXPECT_EQ(plan.start->directory, "/media/comp/DOSBOX-0.74");
}

TEST(PlanShellOpen, OpensTheManualWithItsNameAsTheHostSpellsIt) {
    const HostStartPlan plan =
        PlanShellOpen(Host(), ComposeManualStart("HANDBUCH F\xDCR ALLE.HTML", kBase), kPath);
    ASSERT_TRUE(plan.start.has_value()) << plan.problem;
    EXPECT_EQ(plan.start->program, "/usr/bin/xdg-open");
    EXPECT_EQ(plan.start->arguments,
              Arguments{"/media/comp/Manuals/Handbuch f\xC3\xBCr alle.html"});
    EXPECT_EQ(plan.start->directory, "/media/comp/Manuals");
}

TEST(PlanShellOpen, SaysWhatAHelperThatFailsAtOnceLacks) {
    InMemoryFiles files = Host();
    files.AddFile("/media/comp/Manuals/Handbuch.PDF", "%PDF");
    files.AddFile("/media/comp/Manuals/notes.xyz", "?");
    files.AddFile("/media/comp/Manuals/LIESMICH", "text");
    struct Case {
        StartCommand start;
        const char* helperFailure;
    };
    const Case cases[] = {
        {ComposeManualStart("handbuch f\xFCr alle.html", kBase),
         "\"/media/comp/Manuals/Handbuch f\xC3\xBCr alle.html\" could not be opened: no program on "
         "this computer opens web pages. Install one, such as a web browser."},
        {ComposeManualStart("handbuch.pdf", kBase),
         "\"/media/comp/Manuals/Handbuch.PDF\" could not be opened: no program on this computer "
         "opens PDF documents. Install one, such as a PDF viewer."},
        {ComposeManualStart("", kBase),
         "\"/media/comp/Manuals\" could not be opened: no program on this computer opens "
         "folders. Install one, such as a file manager."},
        {ComposeManualStart("NOTES.XYZ", kBase),
         "\"/media/comp/Manuals/notes.xyz\" could not be opened: no program on this computer "
         "opens \".xyz\" files. Install one."},
        {ComposeManualStart("liesmich", kBase),
         "\"/media/comp/Manuals/LIESMICH\" could not be opened: no program on this computer "
         "opens files without an extension. Install one."},
        {ComposeDirectStart("wingame", "game.exe", kBase, ""),
         "Wine could not run \"/media/comp/WinGame/GAME.EXE\": it ended at once. Check that "
         "Wine is set up, for instance by running winecfg once."},
        // A program run by itself answers for its own failures.
        {ComposeDirectStart("linux game", "run.sh", kBase, ""), ""},
    };
    for (const Case& c : cases) {
        const HostStartPlan plan = PlanShellOpen(files, c.start, kPath);
        ASSERT_TRUE(plan.start.has_value()) << c.start.file << ": " << plan.problem;
        EXPECT_EQ(plan.start->helperFailure, c.helperFailure) << c.start.file;
    }
}

TEST(PlanShellOpen, TellsEachProblemAsItsKindWithTheValuesItNames) {
    InMemoryFiles files = Host();
    files.AddFile("/media/comp/Manuals/notes.XYZ", "?");
    files.AddFile("/media/comp/Manuals/LIESMICH", "text");
    using Kind = StartProblem::Kind;
    using Opened = StartProblem::Opened;
    struct Case {
        StartCommand start;
        // The plan's problem, or else its helper's.
        Kind kind;
        const char* file;
        const char* parameters;
        Opened opened;
        const char* extension;
    };
    const Case cases[] = {
        {ComposeDirectStart("wingame", "other.exe", kBase, ""), Kind::FileMissing,
         "/media/comp/WinGame/other.exe", "", Opened::OtherExtension, ""},
        {ComposeDirectStart("linux game", "run.sh", kBase, "-x \"open"), Kind::UnreadableParameters,
         "/media/comp/Linux Game/run.sh", "-x \"open", Opened::OtherExtension, ""},
        {ComposeDirectStart("wingame", "game.exe", kBase, ""), Kind::WineFailed,
         "/media/comp/WinGame/GAME.EXE", "", Opened::OtherExtension, ""},
        {ComposeManualStart("Handbuch f\xFCr alle.html", kBase), Kind::NothingOpens,
         "/media/comp/Manuals/Handbuch f\xC3\xBCr alle.html", "", Opened::WebPages, ""},
        {ComposeManualStart("", kBase), Kind::NothingOpens, "/media/comp/Manuals", "",
         Opened::Folders, ""},
        {ComposeManualStart("notes.xyz", kBase), Kind::NothingOpens,
         "/media/comp/Manuals/notes.XYZ", "", Opened::OtherExtension, ".xyz"},
        {ComposeManualStart("liesmich", kBase), Kind::NothingOpens, "/media/comp/Manuals/LIESMICH",
         "", Opened::NoExtension, ""},
    };
    for (const Case& c : cases) {
        const HostStartPlan plan = PlanShellOpen(files, c.start, kPath);
        const StartProblem& cause = plan.start ? plan.start->helperCause : plan.cause;
        const std::string& text = plan.start ? plan.start->helperFailure : plan.problem;
        EXPECT_EQ(cause.kind, c.kind) << c.file;
        EXPECT_EQ(cause.file, c.file);
        EXPECT_EQ(cause.parameters, c.parameters) << c.file;
        if (c.kind == Kind::NothingOpens) {
            EXPECT_EQ(cause.opened, c.opened) << c.file;
            EXPECT_EQ(cause.extension, c.extension) << c.file;
        }
        // The English message is the problem's own text.
        EXPECT_EQ(text, StartProblemText(cause)) << c.file;
    }
    // A program run by itself has no helper whose failure would be told.
    const HostStartPlan native =
        PlanShellOpen(files, ComposeDirectStart("linux game", "run.sh", kBase, ""), kPath);
    ASSERT_TRUE(native.start.has_value());
    EXPECT_EQ(native.start->helperCause.kind, Kind::None);
}

TEST(PlanDosBoxStart, TellsWhatTheHostLacksAsItsKind) {
    InMemoryFiles bare;
    bare.AddFile("/media/comp/KROETE/KROETE.COM", "\xB4\x09");
    const HostStartPlan plan =
        PlanDosBoxStart(bare, DosBoxStart{kBase, kBase, "KROETE", "KROETE.COM", ""}, kPath);
    EXPECT_EQ(plan.cause.kind, StartProblem::Kind::NoDosBox);
    EXPECT_EQ(plan.problem, StartProblemText(plan.cause));
}

}  // namespace
}  // namespace pelldrake
