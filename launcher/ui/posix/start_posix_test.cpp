// Starts on a Linux host: what runs natively, in Wine or in the desktop's opener, which DOSBox is
// taken, what the user is told when something is missing, and that nothing started is left as
// a zombie or holds the launcher's lock.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "core/start/start_command.h"
#include "ui/platform.h"
#include "ui/posix/process_posix.h"
#include "ui/tests/compilation_fixture.h"
#include "ui/tests/test_driver.h"
#include "ui/tests/test_platform.h"

namespace pelldrake::ui::testing {
namespace {

namespace fs = std::filesystem;

// Runs start on the GUI thread as the launcher would, and dismisses the message it shows, if
// any.
template <typename Start>
std::optional<MessageBoxSeen> RunStart(Start start, Process* process = nullptr) {
    std::optional<MessageBoxSeen> shown;
    Post([&] { shown = DismissMessageBox(); });
    Process started = start();
    ProcessEvents();
    if (process != nullptr) {
        *process = std::move(started);
    }
    return shown;
}

std::string Folder(const Compilation& compilation, const char* relative) {
    return (compilation.Root() / relative).string();
}

// The direct start of the program GAME/game of the compilation.
Process StartGame(const Compilation& compilation) {
    return platform::ShellOpen(ComposeDirectStart("GAME", "game", compilation.Root().string(), ""));
}

TEST(ShellOpen, FindsTheFileRegardlessOfCaseAndRunsItWithItsWords) {
    Compilation compilation;
    const fs::path game = compilation.PlaceStandIn("Space Game/Game");
    Process process;
    const auto shown = RunStart(
        [&] {
            return platform::ShellOpen(ComposeDirectStart("SPACE GAME", "game",
                                                          compilation.Root().string(),
                                                          "-name \"Kroete im Nebel\" 'a b'"));
        },
        &process);
    EXPECT_FALSE(shown.has_value()) << shown->text;
    EXPECT_TRUE(process.IsValid());
    const auto records = WaitForStartRecords(game, 1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].arguments, (std::vector<std::string>{"-name", "Kroete im Nebel", "a b"}));
    EXPECT_TRUE(fs::equivalent(records[0].cwd, game.parent_path()));
}

TEST(ShellOpen, OpensDocumentsAndFoldersWithTheDesktopsOpener) {
    Compilation compilation;
    const fs::path opener = compilation.PlaceStandIn("host bin/xdg-open");
    compilation.WriteFile("Manuals/Handbuch.pdf", "%PDF-1.4");
    const SearchPathOverride path(opener.parent_path());
    // One start at a time: two openers running at once may record in either order.
    std::size_t started = 0;
    for (const char* exe : {"handbuch.PDF", ""}) {
        EXPECT_FALSE(RunStart([&] {
                         return platform::ShellOpen(ComposeDirectStart(
                             "manuals", exe, compilation.Root().string(), "-ignored"));
                     }).has_value());
        EXPECT_EQ(WaitForStartRecords(opener, ++started).size(), started);
    }
    const auto records = WaitForStartRecords(opener, 2);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].arguments,
              std::vector<std::string>{Folder(compilation, "Manuals/Handbuch.pdf")});
    EXPECT_EQ(records[1].arguments, std::vector<std::string>{Folder(compilation, "Manuals")});
    EXPECT_TRUE(fs::equivalent(records[0].cwd, compilation.Root() / "Manuals"));
}

TEST(ShellOpen, RunsWindowsProgramsInWine) {
    Compilation compilation;
    const fs::path wine = compilation.PlaceStandIn("host bin/wine");
    compilation.WriteFile("GAME/GAME.EXE", "MZ\x90");
    const SearchPathOverride path(wine.parent_path());
    EXPECT_FALSE(RunStart([&] {
                     return platform::ShellOpen(
                         ComposeDirectStart("game", "game.exe", compilation.Root().string(),
                                            "/fast /level:3 /name:Kr\xF6te"));
                 }).has_value());
    const auto records = WaitForStartRecords(wine, 1);
    ASSERT_EQ(records.size(), 1u);
    // Wine reads its arguments as UTF-8 and hands them on in the Windows code page.
    EXPECT_EQ(records[0].arguments, (std::vector<std::string>{Folder(compilation, "GAME/GAME.EXE"),
                                                              "/fast", "/level:3", "/name:Kröte"}));
    EXPECT_TRUE(fs::equivalent(records[0].cwd, compilation.Root() / "GAME"));
}

struct MissingCase {
    const char* name;
    const char* file;  // written below the compilation, if not null
    const char* exe;
    const char* parameters;
    const char* named;  // what the message names
};

class ShellOpenFails : public ::testing::TestWithParam<MissingCase> {};

TEST_P(ShellOpenFails, TellsWhatIsMissingAndStartsNothing) {
    Compilation compilation;
    const fs::path empty = compilation.Root() / "empty bin";
    const SearchPathOverride path(empty);
    if (GetParam().file != nullptr) {
        compilation.WriteFile(std::string("GAME/") + GetParam().file, "MZ");
    }
    Process process;
    const auto shown = RunStart(
        [&] {
            return platform::ShellOpen(ComposeDirectStart(
                "GAME", GetParam().exe, compilation.Root().string(), GetParam().parameters));
        },
        &process);
    EXPECT_FALSE(process.IsValid());
    ASSERT_TRUE(shown.has_value());
    EXPECT_NE(shown->text.find(GetParam().named), std::string::npos) << shown->text;
    EXPECT_EQ(shown->icon, MessageIcon::Stop);
}

INSTANTIATE_TEST_SUITE_P(
    Missing, ShellOpenFails,
    ::testing::Values(MissingCase{"no_such_game", nullptr, "game.exe", "", "was not found"},
                      MissingCase{"no_wine", "GAME.EXE", "game.exe", "", "wine package"},
                      MissingCase{"no_opener", "readme.txt", "readme.txt", "", "xdg-utils"},
                      MissingCase{"open_quote", "GAME.EXE", "game.exe", "\"-level 3",
                                  "quote is not closed"},
                      // Names and parameters from the INI file in Windows-1252, shown right.
                      MissingCase{"umlaut_not_found", "readme.txt", "Kr\xF6te.exe", "",
                                  "/GAME/Kröte.exe\" was not found."},
                      MissingCase{"umlaut_open_quote", "GAME.EXE", "game.exe",
                                  "\"Gro\xDF"
                                  "e Kr\xF6te",
                                  "The parameters \"\"Große Kröte\" of"}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

DosBoxStart KroeteStart(const Compilation& compilation) {
    return DosBoxStart{compilation.Root().string(), compilation.Root().string(), "KROETE",
                       "KROETE.COM", ""};
}

// Starts DOSBox without a message and waits until the emulator it took has ended.
void RunDosBoxToItsEnd(const DosBoxStart& start) {
    Process process;
    EXPECT_FALSE(RunStart([&] { return platform::StartDosBox(start); }, &process).has_value());
    ASSERT_TRUE(process.IsValid());
    process.Wait();
}

// Dismisses the message box the launcher shows from now on, waiting for it up to the time
// given: the message of a helper that failed comes from another thread, at the dialog thread's
// next turn.
std::optional<MessageBoxSeen> AwaitMessageBox(std::chrono::seconds patience) {
    std::optional<MessageBoxSeen> shown;
    std::atomic<bool> done{false};
    // The box runs a loop of its own: only a task posted from another thread reaches it there.
    std::thread dismisser([&] {
        const auto end = std::chrono::steady_clock::now() + patience;
        while (!done && std::chrono::steady_clock::now() < end) {
            Post([&] {
                if (!shown) {
                    shown = DismissMessageBox();
                }
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    const auto end = std::chrono::steady_clock::now() + patience;
    while (!shown && std::chrono::steady_clock::now() < end) {
        ProcessEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    done = true;
    dismisser.join();
    ProcessEvents();
    return shown;
}

// A program of its own for each way a helper may end: at once with a failure or well, or not
// while it is watched.
TEST(StartDetached, AWatcherTellsWhetherTheProgramFailedWhileItWatched) {
    struct Case {
        const char* script;
        std::chrono::milliseconds watch;
        bool failed;
    };
    const Case cases[] = {
        {"exit 3", std::chrono::seconds(10), true},
        {"kill -9 $$", std::chrono::seconds(10), true},
        {"exit 0", std::chrono::seconds(10), false},
        {"sleep 1; exit 3", std::chrono::milliseconds(200), false},
    };
    for (const Case& c : cases) {
        posix::StartResult started =
            posix::StartDetached("/bin/sh", {"-c", c.script}, "/", c.watch);
        ASSERT_TRUE(started.process.IsValid()) << c.script;
        ASSERT_GT(started.watcher, 0) << c.script;
        EXPECT_EQ(posix::HelperFailedAtOnce(started.watcher), c.failed) << c.script;
    }
    // Unwatched, there is no watcher to wait for.
    EXPECT_EQ(posix::StartDetached("/bin/sh", {"-c", "exit 3"}, "/").watcher, -1);
}

// An emulator confined away from the game ends at once whatever its status: the wait for it
// tells so then, and only then.
TEST(SpawnChild, TheWaitTellsOfAQuickEndWhateverTheStatus) {
    struct Case {
        const char* script;
        std::chrono::milliseconds within;
        bool told;
    };
    const Case cases[] = {
        {"exit 0", std::chrono::seconds(10), true},
        {"exit 3", std::chrono::seconds(10), true},
        {"sleep 1", std::chrono::milliseconds(200), false},
    };
    for (const Case& c : cases) {
        bool told = false;
        posix::StartResult started =
            posix::SpawnChild("/bin/sh", {"-c", c.script}, "/", {c.within, [&] { told = true; }});
        ASSERT_TRUE(started.process.IsValid()) << c.script;
        EXPECT_FALSE(told) << c.script;
        started.process.Wait();
        EXPECT_EQ(told, c.told) << c.script;
        // Told once, however often it is waited for.
        told = false;
        started.process.Wait();
        EXPECT_FALSE(told) << c.script;
    }
}

TEST(ShellOpen, TellsWhatIsMissingWhereTheOpenerFailsAtOnce) {
    Compilation compilation;
    compilation.WriteFile("host bin/xdg-open", "#!/bin/sh\n# xdg-open without a browser\nexit 3\n");
    fs::permissions(compilation.Root() / "host bin/xdg-open", fs::perms::owner_all);
    compilation.WriteFile("Manuals/Handbuch.html", "<html>");
    const SearchPathOverride path(compilation.Root() / "host bin");
    Process process;
    EXPECT_FALSE(RunStart(
                     [&] {
                         return platform::ShellOpen(
                             ComposeManualStart("handbuch.html", compilation.Root().string()));
                     },
                     &process)
                     .has_value());
    EXPECT_TRUE(process.IsValid());
    const std::optional<MessageBoxSeen> shown = AwaitMessageBox(std::chrono::seconds(30));
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->text, "\"" + Folder(compilation, "Manuals/Handbuch.html") +
                               "\" could not be opened: no program on this computer opens web "
                               "pages. Install one, such as a web browser.");
    EXPECT_EQ(shown->icon, MessageIcon::Stop);
}

TEST(ShellOpen, GivesAHandleThatWaitsForTheStartedProgram) {
    Compilation compilation;
    const fs::path game = compilation.PlaceStandIn("GAME/game");
    Hold(game);
    Process process = StartGame(compilation);
    ASSERT_TRUE(process.IsValid());
    ASSERT_TRUE(WaitForFile(StartedMarker(game)));
    std::atomic<bool> released{false};
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        released = true;
        Release(game);
    });
    process.Wait();
    EXPECT_TRUE(released);
    releaser.join();
}

TEST(StartDosBox, TakesANativeEmulatorOfTheCompilationBeforeTheHosts) {
    Compilation compilation;
    const fs::path bundled = compilation.PlaceStandIn("DOSBox-0.74/DOSBOX");
    const fs::path host = compilation.PlaceStandIn("host bin/dosbox");
    const SearchPathOverride path(host.parent_path());
    RunDosBoxToItsEnd(KroeteStart(compilation));
    EXPECT_EQ(ReadStartRecords(bundled).size(), 1u);
    EXPECT_TRUE(ReadStartRecords(host).empty());
}

TEST(StartDosBox, PassesOverAWindowsEmulatorToTheHostsInTheirOrder) {
    Compilation compilation;
    compilation.WriteFile("dosbox-0.74/dosbox", "MZ\x90");
    fs::permissions(compilation.Root() / "dosbox-0.74/dosbox", fs::perms::owner_all);
    const fs::path staging = compilation.PlaceStandIn("host bin/dosbox-staging");
    const fs::path x = compilation.PlaceStandIn("host bin/dosbox-x");
    const SearchPathOverride path(staging.parent_path());
    RunDosBoxToItsEnd(KroeteStart(compilation));
    const auto records = ReadStartRecords(staging);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(ReadStartRecords(x).empty());
    // Without the host's emulator in the compilation, it still runs in the emulator folder.
    EXPECT_TRUE(fs::equivalent(records[0].cwd, compilation.Root() / "dosbox-0.74"));
}

TEST(StartDosBox, MountsAGameFolderNamedWithUmlautsAsTheHostSpellsIt) {
    Compilation compilation;
    const fs::path emulator = compilation.PlaceStandIn("dosbox-0.74/dosbox");
    // Decomposed, as some archives and file systems keep it.
    compilation.WriteFile(
        "Nebel fu\xCC\x88r Gro\xC3\x9F"
        "e/KROETE.COM",
        "\xC3");
    const DosBoxStart start{compilation.Root().string(), compilation.Root().string(),
                            "NEBEL F\xDCR GRO\xDF"
                            "E",
                            "KROETE.COM", "/gro\xDF"};
    RunDosBoxToItsEnd(start);
    const auto records = ReadStartRecords(emulator);
    ASSERT_EQ(records.size(), 1u);
    // Not a DOS name, so the folder itself is drive C. The DOS command keeps the INI file's bytes,
    // as DOSBox gets them on Windows.
    const std::vector<std::string> expected{"-c",
                                            "mount C \"" +
                                                Folder(compilation,
                                                       "Nebel fu\xCC\x88r Gro\xC3\x9F"
                                                       "e") +
                                                "\"",
                                            "-c",
                                            "C:",
                                            "-c",
                                            "KROETE.COM /gro\xDF",
                                            "-c",
                                            "exit",
                                            "-fullscreen",
                                            "-noconsole"};
    EXPECT_EQ(records[0].arguments, expected);
}

TEST(StartedProcesses, LeaveNoZombieBehind) {
    Compilation compilation;
    const fs::path game = compilation.PlaceStandIn("GAME/game");
    const fs::path emulator = compilation.PlaceStandIn("dosbox-0.74/dosbox");

    // A direct start is never a child of ours.
    ASSERT_TRUE(StartGame(compilation).IsValid());
    ASSERT_EQ(WaitForStartRecords(game, 1).size(), 1u);

    // An emulator let go of while it still runs ...
    Hold(emulator);
    ASSERT_TRUE(
        posix::SpawnChild(emulator.string(), {}, compilation.Root().string()).process.IsValid());
    ASSERT_TRUE(WaitForFile(StartedMarker(emulator)));
    Release(emulator);
    siginfo_t ended{};
    ASSERT_EQ(waitid(P_ALL, 0, &ended, WEXITED | WNOWAIT), 0);

    // ... is reaped at the next start.
    Process next = posix::SpawnChild(game.string(), {}, compilation.Root().string()).process;
    ASSERT_TRUE(next.IsValid());
    next.Wait();
    siginfo_t any{};
    errno = 0;
    EXPECT_EQ(waitid(P_ALL, 0, &any, WEXITED | WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD) << "a started process is still a child of ours";
}

// The descriptors a running program holds open, found by its file.
std::vector<int> OpenDescriptorsOf(const fs::path& program) {
    std::vector<int> descriptors;
    for (const fs::directory_entry& process : fs::directory_iterator("/proc")) {
        std::error_code error;
        if (!fs::equivalent(fs::read_symlink(process.path() / "exe", error), program, error)) {
            continue;
        }
        for (const fs::directory_entry& fd : fs::directory_iterator(process.path() / "fd", error)) {
            descriptors.push_back(std::stoi(fd.path().filename().string()));
        }
    }
    return descriptors;
}

// Starts the stand-ins GAME/game directly and dosbox-0.74/dosbox as the launcher starts the
// emulator, holds both running while whileRunning looks at them, then lets them end.
void WhileGameAndEmulatorRun(
    Compilation& compilation,
    const std::function<void(const fs::path& game, const fs::path& emulator)>& whileRunning) {
    const fs::path game = compilation.PlaceStandIn("GAME/game");
    const fs::path emulator = compilation.PlaceStandIn("dosbox-0.74/dosbox");
    Hold(game);
    Hold(emulator);
    ASSERT_TRUE(StartGame(compilation).IsValid());
    Process dosbox = posix::SpawnChild(emulator.string(), {}, compilation.Root().string()).process;
    ASSERT_TRUE(WaitForFile(StartedMarker(game)));
    ASSERT_TRUE(WaitForFile(StartedMarker(emulator)));
    whileRunning(game, emulator);
    Release(game);
    Release(emulator);
    dosbox.Wait();
}

TEST(StartedProcesses, InheritOnlyTheStandardStreams) {
    Compilation compilation;
    // As some library of the launcher's might leave one: open without close-on-exec.
    const int leaked = open("/dev/null", O_RDONLY);
    ASSERT_GE(leaked, 3);
    WhileGameAndEmulatorRun(compilation, [](const fs::path& game, const fs::path& emulator) {
        for (const fs::path& program : {game, emulator}) {
            const std::vector<int> descriptors = OpenDescriptorsOf(program);
            EXPECT_FALSE(descriptors.empty()) << program;
            for (int fd : descriptors) {
                EXPECT_LE(fd, 2) << program;
            }
        }
    });
    close(leaked);
}

TEST(NamedMutex, IsNotHeldByTheProgramsTheLauncherStarts) {
    Compilation compilation;
    const std::string name = "Inherited? " + compilation.Root().filename().string();
    NamedMutex lock = platform::CreateNamedMutex(name);
    ASSERT_TRUE(lock.IsValid());
    ASSERT_FALSE(lock.AlreadyExisted());
    WhileGameAndEmulatorRun(compilation, [&](const fs::path&, const fs::path&) {
        lock.Close();
        EXPECT_FALSE(platform::CreateNamedMutex(name).AlreadyExisted());
    });
}

TEST(NamedMutex, IsReleasedWhenItsHolderDies) {
    Compilation compilation;
    const std::string name = "Dies " + compilation.Root().filename().string();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        NamedMutex lock = platform::CreateNamedMutex(name);
        const char held = lock.IsValid() && !lock.AlreadyExisted() ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1) {
            _exit(1);
        }
        pause();
        _exit(0);
    }
    ASSERT_GT(holder, 0);
    close(ready[1]);
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    close(ready[0]);
    ASSERT_EQ(held, 'y');
    EXPECT_TRUE(platform::CreateNamedMutex(name).AlreadyExisted());
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_FALSE(platform::CreateNamedMutex(name).AlreadyExisted());
}

}  // namespace
}  // namespace pelldrake::ui::testing
