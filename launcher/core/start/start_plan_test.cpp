/*
 * Checks the start planner against made-up hosts: a test fills an InMemoryFiles with the files a
 * host would have, asks for a plan, and compares the program, arguments, folder or problem that
 * comes back. Nothing is run or written, so the tests need no Wine, DOSBox or disc image on the
 * machine. Hosts, expected argument lists and the user's folders that several tests need are built
 * by helpers and constants in front of the tests that use them. Tables of cases carry most tests:
 * a null or empty expected value marks a case that plans no start, file or helper message, and the
 * loop then leaves the case before it reads a value that is not there. The ground covered runs
 * from games in a plain folder through the choice among DOSBoxes to disc images, their cue sheets
 * and the files copied out of them.
 */
#include "core/start/start_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/files/in_memory_files.h"

namespace pelldrake {
namespace {

using Arguments = std::vector<std::string>;

constexpr const char* kBase = "/media/comp";
// Two folders, so that a search has to walk the list: the plain dosbox lies in the first, while
// wine, xdg-open, dosbox-x and flatpak lie in the second.
constexpr const char* kPath = "/usr/games:/usr/bin";
// The home folder, then the cache folder. The cache lies in a hidden folder of the home, and its
// path appears word for word in the Flatpak arguments and in the working folder of image starts
// expected below.
const UserFolders kUser{"/home/anna", "/home/anna/.cache/pelldrake"};

// A compilation copied from a Windows medium, and a host with Wine, an opener and a DOSBox.
InMemoryFiles Host() {
    InMemoryFiles files;
    files.AddFile("/media/comp/Pelldrake.ini", "[Launcher]\r\n");
    // The last argument is the execute bit. With it the script counts as a native program and is
    // run by itself.
    files.AddFile("/media/comp/Linux Game/run.sh", "#!/bin/sh\n", true);
    // The content is a Linux program's but the execute bit is missing, so this file shows that
    // content alone does not make a program runnable here. The literal is split because E is a hex
    // digit: written in one piece, the escape would go on and take the E of ELF with it.
    files.AddFile("/media/comp/Linux Game/data.bin",
                  "\x7F"
                  "ELF",
                  false);
    // The execute bit is set here, as it often is on files from a Windows medium, yet the plan
    // must hand the file to Wine and not run it directly.
    files.AddFile("/media/comp/WinGame/GAME.EXE", "MZ\x90", true);
    // The u with two dots is stored as two UTF-8 bytes, C3 BC. The manual tests ask for this file
    // with the one byte FC or DC, so finding it takes a change of encoding as well as of case.
    files.AddFile("/media/comp/Manuals/Handbuch f\xC3\xBCr alle.html", "<html>");
    files.AddFile("/media/comp/KROETE/KROETE.COM", "\xB4\x09");
    // An emulator folder with no emulator in it: the DOSBox must then come from the search path,
    // while this folder still serves as its working folder.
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

// One click on Start and what must come of it. A null program marks a case that must fail, for
// which problem is compared and arguments and directory are ignored.
struct PlanCase {
    const char* name;
    // In order: the way to start ("dosbox", or empty for the shell's open), then path, exe and
    // cmd, the game's folder, its program and its parameters.
    GameEntry entry;
    // The start planned, or the problem.
    const char* program;
    // One string for each argument, without shell quotes: -level 3 "two words" becomes the three
    // strings -level, 3 and two words.
    Arguments arguments;
    const char* directory;
    const char* problem;
};

// Runs the whole way from a slot's values to a plan. The entries are spelled in another case than
// the files, so the expected paths also prove that the plan uses the host's spelling: linux game
// and RUN.SH become /media/comp/Linux Game/run.sh.
TEST(PlanGameStart, RunsEachKindOfGameAsTheHostCan) {
    const InMemoryFiles files = Host();
    // In the DOS case the strings after -c are commands DOSBox carries out in turn, so the mount
    // must come before the change of drive, and that before the change of folder. The command ends
    // in a space because the parameters, here empty, follow the program's name after one.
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
        const HostStartPlan plan = PlanGameStart(files, c.entry, kBase, kPath, kUser);
        if (c.program == nullptr) {
            EXPECT_FALSE(plan.start.has_value()) << c.name;
            EXPECT_EQ(plan.problem, c.problem) << c.name;
            continue;
        }
        // ASSERT and not EXPECT, since the next lines read through plan.start. A failure here ends
        // the test, so later cases are not tried.
        ASSERT_TRUE(plan.start.has_value()) << c.name << ": " << plan.problem;
        EXPECT_EQ(plan.start->program, c.program) << c.name;
        EXPECT_EQ(plan.start->arguments, c.arguments) << c.name;
        EXPECT_EQ(plan.start->directory, c.directory) << c.name;
    }
}

// The host has the games but no helper program at all, so each case fails for want of a different
// one: Wine, an opener, a DOSBox. The messages are compared whole because they tell the user which
// package to install.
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
         "DOSBox was not found. Install the dosbox package of your distribution, or DOSBox from "
         "Flatpak (flatpak install flathub io.github.dosbox-staging), or the Snap dosbox-x (snap "
         "install dosbox-x), or put a DOSBox for Linux into dosbox-0.74."},
    };
    // The file or the package named in the problem text is enough to tell the cases apart, so that
    // text also labels a failure.
    for (const Case& c : cases) {
        const HostStartPlan plan = PlanGameStart(bare, c.entry, kBase, kPath, kUser);
        EXPECT_FALSE(plan.start.has_value()) << c.problem;
        EXPECT_EQ(plan.problem, c.problem);
    }
}

// Both an emulator in the compilation and one on the search path could run the game, and the first
// must win. Its folder is written DOSBOX-0.74 on this host, which shows that the emulator folder
// is found whatever its case and then used as spelled, both in the program's path and as the
// working folder.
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
        PlanDosBoxStart(files, DosBoxStart{kBase, kBase, "KROETE", "KROETE.COM", ""}, kPath, kUser);
    ASSERT_TRUE(plan.start.has_value()) << plan.problem;
    EXPECT_EQ(plan.start->program, "/media/comp/DOSBOX-0.74/dosbox");
    EXPECT_EQ(plan.start->directory, "/media/comp/DOSBOX-0.74");
}

// The ways a host may have a DOSBox; each case adds some to a bare host.
enum HostDosBox : unsigned {
    // The values are powers of two, so a case can join several with | and DosBoxHost can test them
    // one by one with &. For example kFlatpakTool | kSnap is 4 + 64 = 68.
    kOwn = 1,                   // a DOSBox for Linux in the compilation's emulator folder
    kNative = 2,                // dosbox-x on PATH
    kFlatpakTool = 4,           // flatpak on PATH
    kStagingSystem = 8,         // DOSBox Staging from Flatpak, system-wide
    kStagingUser = 16,          // DOSBox Staging from Flatpak, the user's own
    kDosBoxXFlatpak = 32,       // DOSBox-X from Flatpak, the user's own
    kSnap = 64,                 // the Snap dosbox-x
    kStagingNotRunnable = 128,  // DOSBox Staging's system-wide export lacks execute permission
};

// Builds a host from the flags in ways. The game and an empty emulator folder are there whatever
// the flags, so that the working folder is the same /media/comp/dosbox-0.74 for every choice of
// DOSBox and only the choice itself differs between cases.
InMemoryFiles DosBoxHost(unsigned ways) {
    InMemoryFiles files;
    files.AddFile("/media/comp/KROETE/KROETE.COM", "\xB4\x09");
    files.AddFolder("/media/comp/dosbox-0.74");
    const char* const elf =
        "\x7F"
        "ELF";
    // Where each way puts its file. A Flatpak export is only the sign that the application is
    // installed; the plan runs the flatpak program with the application's id, which is the
    // export's file name.
    const std::pair<HostDosBox, const char*> places[] = {
        {kOwn, "/media/comp/dosbox-0.74/dosbox"},
        {kNative, "/usr/bin/dosbox-x"},
        {kFlatpakTool, "/usr/bin/flatpak"},
        {kStagingSystem, "/var/lib/flatpak/exports/bin/io.github.dosbox-staging"},
        {kStagingUser, "/home/anna/.local/share/flatpak/exports/bin/io.github.dosbox-staging"},
        {kDosBoxXFlatpak, "/home/anna/.local/share/flatpak/exports/bin/com.dosbox_x.DOSBox-X"},
        {kSnap, "/snap/bin/dosbox-x"},
    };
    for (const auto& [way, path] : places) {
        if ((ways & way) != 0) {
            files.AddFile(path, elf, true);
        }
    }
    // Handled apart from the table because the file must lack the execute bit. It has the same
    // path as kStagingSystem, so a case uses one of the two flags and not both.
    if ((ways & kStagingNotRunnable) != 0) {
        files.AddFile("/var/lib/flatpak/exports/bin/io.github.dosbox-staging", "#!/bin/sh\n",
                      false);
    }
    return files;
}

// What DOSBox gets to run KROETE.COM of the compilation in /media/comp.
const Arguments kKroeteArguments{"-c",          "mount C \"/media/comp\"",
                                 "-c",          "C:",
                                 "-c",          "cd \\KROETE",
                                 "-c",          "KROETE.COM ",
                                 "-c",          "exit",
                                 "-fullscreen", "-noconsole"};

// The arguments expected when flatpak runs the application id for the compilation in /media/comp.
// The order matters: what stands before the id are options to flatpak, what follows it goes to the
// emulator. The compilation is opened with :ro, for reading only, while the cache folder has no
// such ending and can be written to.
Arguments FlatpakRun(const char* id) {
    Arguments arguments{"run", "--filesystem=/media/comp:ro",
                        "--filesystem=/home/anna/.cache/pelldrake", "--cwd=/media/comp/dosbox-0.74",
                        id};
    arguments.insert(arguments.end(), kKroeteArguments.begin(), kKroeteArguments.end());
    return arguments;
}

// Pins the order of preference. The host offers several DOSBoxes at once in most cases, and from
// case to case the better ones are taken away until only the Snap, and last only the flatpak tool,
// is left.
TEST(PlanDosBoxStart, TakesANativeDosBoxFirstThenAFlatpakThenTheSnap) {
    struct Case {
        const char* name;
        unsigned ways;
        // Differs from program for a Flatpak: file is then the export that was found, and program
        // is the flatpak that runs it. For the others the two are the same path.
        const char* file;  // the emulator; null: none is found
        const char* program;
        Arguments arguments;
    };
    // Two rules for Flatpaks show here together. DOSBox Staging goes before DOSBox-X, and for one
    // application the system's export goes before the user's. An export that cannot be executed
    // counts as missing, so with kStagingNotRunnable the search goes on to the user's DOSBox-X.
    const Case cases[] = {
        {"the compilation's own before all", kOwn | kNative | kFlatpakTool | kStagingUser | kSnap,
         "/media/comp/dosbox-0.74/dosbox", "/media/comp/dosbox-0.74/dosbox", kKroeteArguments},
        {"a native one on PATH before a Flatpak", kNative | kFlatpakTool | kStagingUser | kSnap,
         "/usr/bin/dosbox-x", "/usr/bin/dosbox-x", kKroeteArguments},
        {"DOSBox Staging from Flatpak, the user's own, run by flatpak",
         kFlatpakTool | kStagingUser | kDosBoxXFlatpak | kSnap,
         "/home/anna/.local/share/flatpak/exports/bin/io.github.dosbox-staging", "/usr/bin/flatpak",
         FlatpakRun("io.github.dosbox-staging")},
        {"the system's Flatpak export before the user's",
         kFlatpakTool | kStagingSystem | kStagingUser,
         "/var/lib/flatpak/exports/bin/io.github.dosbox-staging", "/usr/bin/flatpak",
         FlatpakRun("io.github.dosbox-staging")},
        {"an export without execute permission is passed over",
         kFlatpakTool | kStagingNotRunnable | kDosBoxXFlatpak,
         "/home/anna/.local/share/flatpak/exports/bin/com.dosbox_x.DOSBox-X", "/usr/bin/flatpak",
         FlatpakRun("com.dosbox_x.DOSBox-X")},
        {"DOSBox-X from Flatpak where there is no DOSBox Staging",
         kFlatpakTool | kDosBoxXFlatpak | kSnap,
         "/home/anna/.local/share/flatpak/exports/bin/com.dosbox_x.DOSBox-X", "/usr/bin/flatpak",
         FlatpakRun("com.dosbox_x.DOSBox-X")},
        {"a Flatpak is no use without flatpak to run it: the Snap", kStagingUser | kSnap,
         "/snap/bin/dosbox-x", "/snap/bin/dosbox-x", kKroeteArguments},
        {"the Snap, run as a native one", kSnap, "/snap/bin/dosbox-x", "/snap/bin/dosbox-x",
         kKroeteArguments},
        {"flatpak alone is no DOSBox", kFlatpakTool, nullptr, nullptr, {}},
    };
    for (const Case& c : cases) {
        const HostStartPlan plan =
            PlanDosBoxStart(DosBoxHost(c.ways),
                            DosBoxStart{kBase, kBase, "KROETE", "KROETE.COM", ""}, kPath, kUser);
        // The reason is checked by its kind and not by its text. The case with flatpak but no
        // export must end here, as a tool without an application cannot run a game.
        if (c.file == nullptr) {
            EXPECT_FALSE(plan.start.has_value()) << c.name;
            EXPECT_EQ(plan.cause.kind, StartProblem::Kind::NoDosBox) << c.name;
            continue;
        }
        ASSERT_TRUE(plan.start.has_value()) << c.name << ": " << plan.problem;
        EXPECT_EQ(plan.start->file, c.file) << c.name;
        EXPECT_EQ(plan.start->program, c.program) << c.name;
        EXPECT_EQ(plan.start->arguments, c.arguments) << c.name;
        EXPECT_EQ(plan.start->directory, "/media/comp/dosbox-0.74") << c.name;
        // flatpak runs the emulator and ends as it ends: its failures are the game's, as a
        // native emulator's are. (The Snap's, which cannot see /media, are told of below.)
        if (std::string(c.program) != "/snap/bin/dosbox-x") {
            EXPECT_TRUE(plan.start->helperFailure.empty()) << c.name;
        }
    }
}

TEST(PlanDosBoxStart, GivesAFlatpakTheCompilationReadOnlyAndTheCacheFolder) {
    // A compilation without an emulator folder, and a user whose home is not known: the
    // Flatpak runs in the compilation's folder and is given no cache folder.
    InMemoryFiles files;
    // The folder name has a space in it. The Flatpak options carry it without quotes, since each
    // argument is passed as one string with no shell to split it; only the mount command, which
    // DOSBox itself reads, puts the path in double quotes.
    files.AddFile("/srv/Meine Spiele/KROETE/KROETE.COM", "\xB4\x09");
    files.AddFile("/usr/bin/flatpak", "#!/bin/sh\n", true);
    files.AddFile("/var/lib/flatpak/exports/bin/io.github.dosbox-staging", "#!/bin/sh\n", true);
    // An empty UserFolders stands for a user whose home is unknown. There is then no path for a
    // second --filesystem option, and the expected list leaves it out instead of passing an empty
    // one.
    const HostStartPlan plan = PlanDosBoxStart(
        files, DosBoxStart{"/srv/Meine Spiele", "/srv/Meine Spiele", "kroete", "kroete.com", ""},
        kPath, UserFolders{});
    ASSERT_TRUE(plan.start.has_value()) << plan.problem;
    EXPECT_EQ(plan.start->program, "/usr/bin/flatpak");
    EXPECT_EQ(plan.start->directory, "/srv/Meine Spiele");
    // The folder and the program are treated differently: kroete comes out as KROETE, the way the
    // host spells it, while kroete.com stays as the entry wrote it. --cwd names the compilation
    // itself, as there is no emulator folder to run in.
    const Arguments expected{"run",
                             "--filesystem=/srv/Meine Spiele:ro",
                             "--cwd=/srv/Meine Spiele",
                             "io.github.dosbox-staging",
                             "-c",
                             "mount C \"/srv/Meine Spiele\"",
                             "-c",
                             "C:",
                             "-c",
                             "cd \\KROETE",
                             "-c",
                             "kroete.com ",
                             "-c",
                             "exit",
                             "-fullscreen",
                             "-noconsole"};
    EXPECT_EQ(plan.start->arguments, expected);
}

// A start from the Snap is planned even where the Snap will not see the compilation. What changes
// is the helper's failure text, kept ready for the case that the Snap ends at once, so both
// outcomes below have a start.
TEST(PlanDosBoxStart, TellsWhatTheSnapCannotSeeWhereItEndsAtOnce) {
    struct Case {
        const char* baseDir;
        bool hidden;
    };
    // The home is /home/anna. A hidden folder counts at any depth, so .alt below Spiele hides the
    // compilation just as .local does. /home/annabel begins with the same letters but is another
    // folder, so the home must be compared by whole folder names and not as a mere text prefix.
    const Case cases[] = {
        {"/home/anna/Spiele/comp", false},
        {"/home/anna/.local/share/comp", true},
        {"/home/anna/Spiele/.alt/comp", true},
        {"/home/annabel/comp", true},
        {"/media/comp", true},
    };
    for (const Case& c : cases) {
        InMemoryFiles files;
        files.AddFile(std::string(c.baseDir) + "/KROETE/KROETE.COM", "\xB4\x09");
        files.AddFile("/snap/bin/dosbox-x",
                      "\x7F"
                      "ELF",
                      true);
        const HostStartPlan plan = PlanDosBoxStart(
            files, DosBoxStart{c.baseDir, c.baseDir, "KROETE", "KROETE.COM", ""}, kPath, kUser);
        ASSERT_TRUE(plan.start.has_value()) << c.baseDir << ": " << plan.problem;
        EXPECT_EQ(plan.start->program, "/snap/bin/dosbox-x") << c.baseDir;
        // Where the Snap can see the folder, it is treated like any native emulator: kind None and
        // an empty text, so that a game's own failure is not blamed on the Snap.
        if (!c.hidden) {
            EXPECT_EQ(plan.start->helperCause.kind, StartProblem::Kind::None) << c.baseDir;
            EXPECT_EQ(plan.start->helperFailure, "") << c.baseDir;
            continue;
        }
        EXPECT_EQ(plan.start->helperCause.kind, StartProblem::Kind::SnapCannotSee) << c.baseDir;
        EXPECT_EQ(plan.start->helperFailure,
                  "DOSBox from the Snap ended at once: it may not see \"" + std::string(c.baseDir) +
                      "\". A Snap sees no hidden folder in your home folder and nothing outside "
                      "it unless allowed with \"snap connect dosbox-x:removable-media\". Move the "
                      "compilation to a visible folder of your home folder, or install another "
                      "DOSBox.")
            << c.baseDir;
    }
}

// Checks how the two environment values become the folders that the DOSBox plans use. An empty
// result means that the folder is not known, which those plans take as having no cache folder.
TEST(UserFoldersFrom, PutsTheCacheInTheDesktopsCacheFolder) {
    struct Case {
        const char* home;
        // Null stands for a variable that is not set.
        const char* xdgCacheHome;
        const char* expectedHome;
        const char* expectedCache;
    };
    // An empty cache value counts as unset, and a slash at the end is dropped, so that /home/anna/
    // does not lead to a double slash. A home that is not absolute is ignored, which leaves the
    // cache empty too unless its own variable names an absolute folder, as /tmp/cache does in the
    // last case.
    const Case cases[] = {
        {"/home/anna", nullptr, "/home/anna", "/home/anna/.cache/pelldrake"},
        {"/home/anna/", "", "/home/anna", "/home/anna/.cache/pelldrake"},
        {"/home/anna", "/var/cache/anna/", "/home/anna", "/var/cache/anna/pelldrake"},
        // A relative value would name a folder below the compilation.
        {"/home/anna", "cache", "/home/anna", "/home/anna/.cache/pelldrake"},
        {"anna", nullptr, "", ""},
        {nullptr, nullptr, "", ""},
        {nullptr, "/tmp/cache", "", "/tmp/cache/pelldrake"},
    };
    for (const Case& c : cases) {
        const UserFolders folders = UserFoldersFrom(c.home, c.xdgCacheHome);
        // The home may be null, and the label then reads (unset) instead of streaming a null
        // pointer.
        EXPECT_EQ(folders.home, c.expectedHome) << (c.home ? c.home : "(unset)");
        EXPECT_EQ(folders.cache, c.expectedCache) << (c.home ? c.home : "(unset)");
    }
}

// The name is asked for in capitals and with the single byte DC, a capital U with two dots in the
// Windows code page, while the host has the small letter as C3 BC. The opener must be given the
// host's own bytes, as a POSIX file system would not find the file under any other spelling.
TEST(PlanShellOpen, OpensTheManualWithItsNameAsTheHostSpellsIt) {
    const HostStartPlan plan =
        PlanShellOpen(Host(), ComposeManualStart("HANDBUCH F\xDCR ALLE.HTML", kBase), kPath);
    ASSERT_TRUE(plan.start.has_value()) << plan.problem;
    EXPECT_EQ(plan.start->program, "/usr/bin/xdg-open");
    EXPECT_EQ(plan.start->arguments,
              Arguments{"/media/comp/Manuals/Handbuch f\xC3\xBCr alle.html"});
    EXPECT_EQ(plan.start->directory, "/media/comp/Manuals");
}

// Checks the message made in advance for a helper that gives up at once. The opener's text depends
// on the kind of file, so the host gets one file of a known kind, one of an unknown extension and
// one without any.
TEST(PlanShellOpen, SaysWhatAHelperThatFailsAtOnceLacks) {
    InMemoryFiles files = Host();
    files.AddFile("/media/comp/Manuals/Handbuch.PDF", "%PDF");
    files.AddFile("/media/comp/Manuals/notes.xyz", "?");
    files.AddFile("/media/comp/Manuals/LIESMICH", "text");
    struct Case {
        StartCommand start;
        const char* helperFailure;
    };
    // An empty manual name opens the Manuals folder itself, hence the message about folders.
    // Handbuch.PDF is known as a PDF document although its extension is in capitals, so extensions
    // are compared without regard to case.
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

// Compares the structured problem, from which a program can word its own message, and then checks
// that the English text is made from that same problem and does not drift away from it.
TEST(PlanShellOpen, TellsEachProblemAsItsKindWithTheValuesItNames) {
    InMemoryFiles files = Host();
    // The extension is in capitals on the host and the expected value is .xyz, which proves that
    // the problem holds it in small letters while file keeps the name as the host spells it.
    files.AddFile("/media/comp/Manuals/notes.XYZ", "?");
    files.AddFile("/media/comp/Manuals/LIESMICH", "text");
    using Kind = StartProblem::Kind;
    using Opened = StartProblem::Opened;
    struct Case {
        StartCommand start;
        // The plan's problem, or else its helper's.
        Kind kind;
        // The path as the host spells it where the file was found. For a missing file the asked
        // name is kept, as in other.exe, because there is no host spelling to take.
        const char* file;
        const char* parameters;
        Opened opened;
        const char* extension;
    };
    // opened and extension are compared for NothingOpens alone. The other cases carry
    // OtherExtension and an empty extension just to fill the fields.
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
        // A plan with a start keeps its problem in helperCause, one without a start in cause. This
        // line and the next ask the same question, so kind and text come from the same place.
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

// The message for a missing DOSBox is tested word for word further up; here it is enough that the
// kind is right and that the text belongs to it.
TEST(PlanDosBoxStart, TellsWhatTheHostLacksAsItsKind) {
    InMemoryFiles bare;
    bare.AddFile("/media/comp/KROETE/KROETE.COM", "\xB4\x09");
    const HostStartPlan plan =
        PlanDosBoxStart(bare, DosBoxStart{kBase, kBase, "KROETE", "KROETE.COM", ""}, kPath, kUser);
    EXPECT_EQ(plan.cause.kind, StartProblem::Kind::NoDosBox);
    EXPECT_EQ(plan.problem, StartProblemText(plan.cause));
}

// A disc image in the user's home, its plain tree as DOS sees it, and a host with a DOSBox.
constexpr const char* kImage = "/home/anna/Spiele/Thornquill.iso";

// The files lie below the path of the .iso as if it were a folder, which is how the planner is
// given an image's contents. The names are the short ones DOS sees, such as PELLDRAK.INI, so a
// game is found here only under its DOS name.
InMemoryFiles PlainTree() {
    InMemoryFiles files;
    files.AddFile("/home/anna/Spiele/Thornquill.iso/PELLDRAK.INI", "[Launcher]\r\n");
    files.AddFile("/home/anna/Spiele/Thornquill.iso/KROETE/KROETE.COM", "\xB4\x09");
    files.AddFile("/home/anna/Spiele/Thornquill.iso/DOS/NEBEL/START.BAT", "@echo off\r\n");
    files.AddFile("/home/anna/Spiele/Thornquill.iso/STERNENF/STERNENF.HTM", "<html>");
    // Fourteen letters do not fit the eight that a DOS folder name may have. The folder is in the
    // tree, but DOSBox could not enter it by this name, which gives a different problem from a
    // folder that is missing.
    files.AddFile("/home/anna/Spiele/Thornquill.iso/LONGFOLDERNAME/G.EXE", "MZ");
    return files;
}

// Differs from the start of a copied compilation in the first two commands: the image is mounted
// with imgmount as drive D, in place of a folder as drive C. The folder is spelled as in the plain
// tree, while the program and its parameter stay as the entry has them.
const Arguments kImageKroete{
    "-c",          "imgmount D \"/home/anna/Spiele/Thornquill.iso\" -t iso",
    "-c",          "D:",
    "-c",          "cd \\KROETE",
    "-c",          "kroete.com /schnell",
    "-c",          "exit",
    "-fullscreen", "-noconsole"};

// Two sets of files take part: the host's, where a DOSBox is looked for, and the image's plain
// tree, where the game is. Cases fail on one or the other, and the expected kind tells which.
TEST(PlanImageDosBoxStart, MountsTheImageAndEntersTheGameAsDosSeesTheDisc) {
    using Kind = StartProblem::Kind;
    struct Case {
        const char* name;
        unsigned ways;  // how the host has a DOSBox
        GameEntry entry;
        // Null where no start may be planned; problem and file are then compared instead of the
        // arguments.
        const char* program;  // null: the problem below
        Arguments arguments;
        Kind problem;
        const char* file;
    };
    // The program may be named without its extension: start is accepted because START.BAT is in
    // the folder, and is passed on as written for DOS to complete. For NotOnImage, file names the
    // folder alone where the folder is missing, and folder and program joined by a backslash where
    // just the program is.
    const Case cases[] = {
        {"a native DOSBox, names found whatever their case",
         kNative,
         {"dosbox", "kroete", "kroete.com", "/schnell"},
         "/usr/bin/dosbox-x",
         kImageKroete,
         Kind::None,
         ""},
        {"a command without extension is a program DOS finds",
         kNative,
         {"dosbox", "DOS\\Nebel", "start", ""},
         "/usr/bin/dosbox-x",
         Arguments{"-c", "imgmount D \"/home/anna/Spiele/Thornquill.iso\" -t iso", "-c", "D:", "-c",
                   "cd \\DOS\\NEBEL", "-c", "start ", "-c", "exit", "-fullscreen", "-noconsole"},
         Kind::None,
         ""},
        {"a Flatpak reads the image's folder and writes the cache folder",
         kFlatpakTool | kStagingUser,
         {"dosbox", "kroete", "kroete.com", "/schnell"},
         "/usr/bin/flatpak",
         [] {
             // The option for reading names the folder the image lies in, not the image file. The
             // working folder is the cache folder, so it appears twice: once to be made visible to
             // the Flatpak and once as --cwd.
             Arguments arguments{"run", "--filesystem=/home/anna/Spiele:ro",
                                 "--filesystem=/home/anna/.cache/pelldrake",
                                 "--cwd=/home/anna/.cache/pelldrake", "io.github.dosbox-staging"};
             arguments.insert(arguments.end(), kImageKroete.begin(), kImageKroete.end());
             return arguments;
         }(),
         Kind::None,
         ""},
        {"a folder only Windows sees, by its Joliet name",
         kNative,
         {"dosbox", "Sternenf\xE4nger", "S.EXE", ""},
         nullptr,
         {},
         Kind::NotOnImage,
         "Sternenf\xC3\xA4nger"},
        {"a program missing from the plain tree",
         kNative,
         {"dosbox", "KROETE", "KROETE.EXE", ""},
         nullptr,
         {},
         Kind::NotOnImage,
         "KROETE\\KROETE.EXE"},
        {"a folder DOS cannot enter by its name",
         kNative,
         {"dosbox", "longfoldername", "G.EXE", ""},
         nullptr,
         {},
         Kind::DosBoxCannotTake,
         ""},
        {"no DOSBox",
         kFlatpakTool,
         {"dosbox", "KROETE", "KROETE.COM", ""},
         nullptr,
         {},
         Kind::NoDosBox,
         ""},
        // The emulator the compilation keeps on the disc cannot be run from it.
        {"the disc's own emulator folder is no DOSBox",
         kOwn,
         {"dosbox", "KROETE", "KROETE.COM", ""},
         nullptr,
         {},
         Kind::NoDosBox,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InMemoryFiles host = DosBoxHost(c.ways);
        if ((c.ways & kOwn) != 0) {
            // DosBoxHost puts its own emulator into /media/comp, which has nothing to do with this
            // image. This one lies where the image's emulator folder would be, and is marked
            // executable, so the case would wrongly get a start if the planner looked there.
            host.AddFile(std::string(kImage) + "/dosbox-0.74/dosbox",
                         "\x7F"
                         "ELF",
                         true);
        }
        // The image's path is given twice, as the base folder and as its short form, since this
        // host has no short names. The two empty values after kImage belong to cue sheets and stay
        // empty for an .iso.
        const ImageDosBoxPlan plan = PlanImageDosBoxStart(
            host, PlainTree(), DosBoxImage{kImage, "", {}},
            DosBoxStart{kImage, kImage, c.entry.path, c.entry.exe, c.entry.cmd}, kPath, kUser);
        // The image can be mounted under its own path in these cases, so no sheet has to be
        // written, whether or not a start comes out.
        EXPECT_FALSE(plan.cue.has_value());
        if (c.program == nullptr) {
            EXPECT_FALSE(plan.plan.start.has_value());
            EXPECT_EQ(plan.plan.cause.kind, c.problem);
            EXPECT_EQ(plan.plan.cause.file, c.file);
            EXPECT_EQ(plan.plan.problem, StartProblemText(plan.plan.cause));
            continue;
        }
        ASSERT_TRUE(plan.plan.start.has_value()) << plan.plan.problem;
        EXPECT_EQ(plan.plan.start->program, c.program);
        EXPECT_EQ(plan.plan.start->arguments, c.arguments);
        // Outside the image: nothing is ever written into it or beside it.
        EXPECT_EQ(plan.plan.start->directory, "/home/anna/.cache/pelldrake");
    }
}

// An image is judged like a compilation's folder: below /media it is out of the Snap's sight. The
// problem names the image file itself, not the folder around it.
TEST(PlanImageDosBoxStart, TellsWhatTheSnapCannotSeeOfTheImage) {
    InMemoryFiles plain;
    plain.AddFile("/media/cdrom/set.iso/KROETE/KROETE.COM", "\xB4\x09");
    const ImageDosBoxPlan plan = PlanImageDosBoxStart(
        DosBoxHost(kSnap), plain, DosBoxImage{"/media/cdrom/set.iso", "", {}},
        DosBoxStart{"/media/cdrom/set.iso", "/media/cdrom/set.iso", "KROETE", "KROETE.COM", ""},
        kPath, kUser);
    ASSERT_TRUE(plan.plan.start.has_value()) << plan.plan.problem;
    EXPECT_EQ(plan.plan.start->helperCause.kind, StartProblem::Kind::SnapCannotSee);
    EXPECT_EQ(plan.plan.start->helperCause.file, "/media/cdrom/set.iso");
}

// A ripped disc: a data track and an audio track in one .bin beside its sheet.
const char kCueAsRipped[] =
    "FILE \"Thornquill.bin\" BINARY\r\n"
    "  TRACK 01 MODE1/2352\r\n"
    "    INDEX 01 00:00:00\r\n"
    "  TRACK 02 AUDIO\r\n"
    "    INDEX 00 00:10:00\r\n"
    "    INDEX 01 00:12:00\r\n";

// Covers the three possible answers: nothing to do, a sheet with whole paths, and no sheet that
// could be written.
TEST(CueSheetForDosBox, NamesTheTrackFilesWholeWhereDosBoxWouldNotFindThem) {
    struct Case {
        const char* name;
        std::string cue;
        std::vector<std::string> trackFiles;
        // The difference between none and an empty text matters. None lets the image's own sheet
        // be mounted, while an empty text means that it cannot be used and cannot be replaced
        // either.
        std::optional<std::string> given;  // none: the sheet itself; "": none can be written
    };
    const std::string bin = "/srv/rips/Thornquill.bin";
    // There is one path for each TRACK line, not for each FILE line, so a single .bin with two
    // tracks is listed twice. In the sheet with two FILE lines, data.bin is already right but is
    // written out whole along with the other: once a sheet is rewritten, it moves to another
    // folder where a name alone would no longer be found.
    const Case cases[] = {
        {"the file beside the sheet as named", kCueAsRipped, {bin, bin}, std::nullopt},
        {"the file named whole",
         "FILE \"/srv/rips/Thornquill.bin\" BINARY\n  TRACK 01 MODE1/2048\n",
         {bin},
         std::nullopt},
        {"the name in other case than the file",
         "FILE \"THORNQUILL.BIN\" BINARY\r\n  TRACK 01 MODE1/2352\r\n    INDEX 01 00:00:00\r\n",
         {bin},
         "FILE \"/srv/rips/Thornquill.bin\" BINARY\r\n  TRACK 01 MODE1/2352\r\n"
         "    INDEX 01 00:00:00\r\n"},
        {"a path of the ripping machine, the other lines kept",
         "REM made by a ripper\nfile C:\\rips\\thornquill.bin binary\n  TRACK 01 MODE1/2352\n"
         "    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n    INDEX 01 00:12:00\n",
         {bin, bin},
         "REM made by a ripper\nFILE \"/srv/rips/Thornquill.bin\" binary\n  TRACK 01 MODE1/2352\n"
         "    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n    INDEX 01 00:12:00\n"},
        {"two files, one found in another case",
         "FILE \"data.bin\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n"
         "FILE \"Track2.bin\" BINARY\n  TRACK 02 AUDIO\n    INDEX 01 00:00:00\n",
         {"/srv/rips/data.bin", "/srv/rips/TRACK2.BIN"},
         "FILE \"/srv/rips/data.bin\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n"
         "FILE \"/srv/rips/TRACK2.BIN\" BINARY\n  TRACK 02 AUDIO\n    INDEX 01 00:00:00\n"},
        {"a double quote in the found path",
         "FILE \"x.bin\" BINARY\n  TRACK 01 MODE1/2352\n",
         {"/srv/say \"hi\"/x.bin"},
         std::string()},
        {"a line break in the found path",
         "FILE \"x.bin\" BINARY\n  TRACK 01 MODE1/2352\n",
         {"/srv/a\nb/x.bin"},
         std::string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing the optionals keeps none and an empty text apart; comparing just the texts
        // inside would need a value to be there.
        EXPECT_EQ(CueSheetForDosBox(c.cue, "/srv/rips/Thornquill.cue", c.trackFiles), c.given);
    }
}

// Joins the two steps tested apart above: the sheet that was corrected must be handed back for
// writing, and the mount command must name that new file and not the one beside the .bin.
TEST(PlanImageDosBoxStart, GivesDosBoxACorrectedCueSheetFromTheCacheFolder) {
    InMemoryFiles plain;
    // The path of the cue sheet takes the place of the image's root folder, just as the .iso's
    // path does elsewhere. The .bin itself is not among these files.
    plain.AddFile("/srv/rips/Thornquill.cue/KROETE/KROETE.COM", "\xB4\x09");
    const std::string wrongCase =
        "FILE \"THORNQUILL.BIN\" BINARY\r\n  TRACK 01 MODE1/2352\r\n    INDEX 01 00:00:00\r\n";
    struct Case {
        const char* name;
        std::string cue;
        std::string mounted;
        std::optional<std::string> written;
    };
    // The file in the cache folder is named after the image, followed by a hyphen, sixteen more
    // characters and .cue. The name is expected in full, so any change in how it is made shows up
    // here.
    const Case cases[] = {
        {"a sheet DOSBox reads as it is", kCueAsRipped, "/srv/rips/Thornquill.cue", std::nullopt},
        {"a sheet naming its file in other case", wrongCase,
         "/home/anna/.cache/pelldrake/Thornquill-ef93fdea4b1785e6.cue",
         "FILE \"/srv/rips/Thornquill.bin\" BINARY\r\n  TRACK 01 MODE1/2352\r\n"
         "    INDEX 01 00:00:00\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImageDosBoxPlan plan = PlanImageDosBoxStart(
            DosBoxHost(kNative), plain,
            DosBoxImage{"/srv/rips/Thornquill.cue",
                        c.cue,
                        {"/srv/rips/Thornquill.bin", "/srv/rips/Thornquill.bin"}},
            DosBoxStart{"/srv/rips/Thornquill.cue", "/srv/rips/Thornquill.cue", "KROETE",
                        "KROETE.COM", ""},
            kPath, kUser);
        ASSERT_TRUE(plan.plan.start.has_value()) << plan.plan.problem;
        // Argument 0 is the -c in front, so argument 1 is the first command DOSBox gets. A cue
        // sheet is mounted with -t iso too.
        EXPECT_EQ(plan.plan.start->arguments[1], "imgmount D \"" + c.mounted + "\" -t iso");
        ASSERT_EQ(plan.cue.has_value(), c.written.has_value());
        if (plan.cue) {
            // The path to write and the path mounted must be the same text, or DOSBox would look
            // for a file that nobody wrote.
            EXPECT_EQ(plan.cue->path, c.mounted);
            EXPECT_EQ(plan.cue->bytes, *c.written);
        }
    }
}

// Here the sheet in the cache folder serves another purpose: its path is short, and the long path
// of the image moves into the sheet's FILE line, out of the imgmount command.
TEST(PlanImageDosBoxStart, MountsAnImageDosBoxWouldAbortOnThroughASheetInTheCacheFolder) {
    // DOSBox 0.74 aborts on an imgmount path of 247 bytes or more.
    const std::string folder = "/srv/" + std::string(150, 'x');
    struct Case {
        const char* name;
        std::string image;
        std::string cueText;
        UserFolders user;
        bool startable;
        // For the other startable cases, just the beginning of the sheet's path, up to the hyphen;
        // the characters after it are checked by their number.
        std::string mounted;  // "" where the image itself is mounted
        std::string written;
    };
    // The five taken off are the slash and .iso. The folder has 5 + 150 = 155 bytes, which leaves
    // 246 - 155 - 5 = 86 letters, and 155 + 1 + 86 + 4 gives 246, the longest path that is still
    // mounted directly. The next line has one letter more and reaches 247.
    const std::string iso246 = folder + "/" + std::string(246 - folder.size() - 5, 'a') + ".iso";
    const std::string iso247 = folder + "/" + std::string(247 - folder.size() - 5, 'a') + ".iso";
    // With this stem the sheet's path has 155 + 1 + 100 + 4 = 260 bytes, well over the limit.
    const std::string stem(100, 'c');
    const std::string cue = folder + "/" + stem + ".cue";
    const std::string bin = folder + "/" + stem + ".bin";
    // The sheet names its .bin correctly and would need no change for its content, so its length
    // alone must cause the rewriting.
    const std::string asRipped =
        "FILE \"" + stem + ".bin\" BINARY\r\n  TRACK 01 MODE1/2352\r\n    INDEX 01 00:00:00\r\n";
    // The image's name is cut to 64 letters in the new file's name, although the stems have 87 and
    // 100. An .iso has no sheet of its own, so one is made up with a single data track of 2048
    // bytes a sector. Without a cache folder there is nowhere to put a sheet, and the start fails.
    const Case cases[] = {
        {"an .iso one byte short of it", iso246, "", kUser, true, "", ""},
        {"an .iso of that length", iso247, "", kUser, true,
         "/home/anna/.cache/pelldrake/" + std::string(64, 'a') + "-",
         "FILE \"" + iso247 + "\" BINARY\r\n  TRACK 01 MODE1/2048\r\n    INDEX 01 00:00:00\r\n"},
        {"a sheet DOSBox would read as it is", cue, asRipped, kUser, true,
         "/home/anna/.cache/pelldrake/" + std::string(64, 'c') + "-",
         "FILE \"" + bin + "\" BINARY\r\n  TRACK 01 MODE1/2352\r\n    INDEX 01 00:00:00\r\n"},
        {"no cache folder to write the sheet into", iso247, "", UserFolders{}, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InMemoryFiles plain;
        plain.AddFile(c.image + "/KROETE/KROETE.COM", "\xB4\x09");
        std::vector<std::string> tracks;
        // An .iso has neither a sheet nor track files, so the list stays empty for it.
        if (!c.cueText.empty()) {
            tracks.push_back(bin);
        }
        const ImageDosBoxPlan plan = PlanImageDosBoxStart(
            DosBoxHost(kNative), plain, DosBoxImage{c.image, c.cueText, tracks},
            DosBoxStart{c.image, c.image, "KROETE", "KROETE.COM", ""}, kPath, c.user);
        ASSERT_EQ(plan.plan.start.has_value(), c.startable) << plan.plan.problem;
        if (!c.startable) {
            // The problem is that DOSBox cannot take the path, not that a DOSBox is missing: the
            // host has one in all these cases.
            EXPECT_EQ(plan.plan.cause.kind, StartProblem::Kind::DosBoxCannotTake);
            continue;
        }
        if (c.mounted.empty()) {
            EXPECT_EQ(plan.plan.start->arguments[1], "imgmount D \"" + c.image + "\" -t iso");
            EXPECT_FALSE(plan.cue.has_value());
            continue;
        }
        ASSERT_TRUE(plan.cue.has_value());
        // rfind from position 0 can match at the very start and nowhere else, which makes this a
        // test for a prefix.
        EXPECT_EQ(plan.cue->path.rfind(c.mounted, 0), 0u) << plan.cue->path;
        // Sixteen characters and the four of .cue follow the prefix. For the .iso that makes 28
        // for the folder with its slash, 64 letters, a hyphen, 16 and 4: 113 bytes in all.
        EXPECT_EQ(plan.cue->path.size(), c.mounted.size() + 16 + 4) << plan.cue->path;
        EXPECT_LT(plan.cue->path.size(), 247u);
        EXPECT_EQ(plan.plan.start->arguments[1], "imgmount D \"" + plan.cue->path + "\" -t iso");
        EXPECT_EQ(plan.cue->bytes, c.written);
    }
}

// Tests the two steps of a direct start from an image together: what has to be copied, and the
// start with its paths moved to the copy. The copying itself lies between them and is left out;
// the case just says where the copy would be.
TEST(PlanImageCopyOut, CopiesTheGamesFolderOrTheManualAloneAndStartsOnTheCopy) {
    const std::string root = "/srv/Thornquill.iso";
    InMemoryFiles joliet;
    joliet.AddFile(root + "/Sternenf\xC3\xA4nger/Sternenf\xC3\xA4nger.html", "<html>");
    joliet.AddFile(root + "/Sternenf\xC3\xA4nger/bilder/titel.png", "PNG");
    joliet.AddFile(root + "/Manuals/Handbuch.html", "<html>");
    // A second manual beside the one asked for. The expected inImage names the one file and not
    // the Manuals folder, so this one would stay on the disc.
    joliet.AddFile(root + "/Manuals/Anderes.pdf", "%PDF");
    joliet.AddFile(root + "/Start.exe", "MZ");
    struct Case {
        const char* name;
        StartCommand start;
        // An empty text is not the same as null here: it stands for the disc's root, so the whole
        // disc is copied.
        const char* inImage;  // null: nothing is copied
        const char* copy;
        StartCommand onCopy;
    };
    // In the first case the root and the folder below it, /srv/Thornquill.iso/Sternenfänger, give
    // way to the copy's path, and what followed is kept, as are the parameters. For the manual the
    // file becomes the copy itself and its directory the folder the copy lies in. For a game on
    // the root folder, the root alone is replaced.
    const Case cases[] = {
        {"a game's folder, found as Windows finds it",
         ComposeDirectStart("STERNENF\xC4NGER", "sternenf\xE4nger.HTML", root, "-x"),
         "Sternenf\xC3\xA4nger",
         "/c/t-1-2/Sternenf\xC3\xA4nger",
         {"/c/t-1-2/Sternenf\xC3\xA4nger/Sternenf\xC3\xA4nger.html",
          "/c/t-1-2/Sternenf\xC3\xA4nger", "-x"}},
        {"the manual's file alone",
         ComposeManualStart("handbuch.html", root),
         "Manuals/Handbuch.html",
         "/c/t-1-2/Manuals/Handbuch.html",
         {"/c/t-1-2/Manuals/Handbuch.html", "/c/t-1-2/Manuals", ""}},
        {"a game on the disc's root folder",
         ComposeDirectStart("", "start.exe", root, ""),
         "",
         "/c/t-1-2",
         {"/c/t-1-2/Start.exe", "/c/t-1-2", ""}},
        {"a file not on the disc",
         ComposeDirectStart("Sternenf\xE4nger", "fehlt.html", root, ""),
         nullptr,
         "",
         {}},
        {"a manual not on the disc", ComposeManualStart("fehlt.pdf", root), nullptr, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ImageCopyOut> copyOut = PlanImageCopyOut(joliet, root, c.start);
        // A file that is not on the image gives no copy at all, for a game as for a manual, so
        // there is nothing to pass to StartOnCopy.
        if (c.inImage == nullptr) {
            EXPECT_FALSE(copyOut.has_value());
            continue;
        }
        ASSERT_TRUE(copyOut.has_value());
        EXPECT_EQ(copyOut->inImage, c.inImage);
        const StartCommand onCopy = StartOnCopy(*copyOut, root, c.copy);
        EXPECT_EQ(onCopy.file, c.onCopy.file);
        EXPECT_EQ(onCopy.directory, c.onCopy.directory);
        EXPECT_EQ(onCopy.parameters, c.onCopy.parameters);
    }
}

}  // namespace
}  // namespace pelldrake
