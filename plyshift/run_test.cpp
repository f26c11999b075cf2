/*
 * Runs the built program as a child process on files in a scratch folder and compares its exit
 * status, its output and the names left in the folder with what is expected. Tables of RunCase go
 * through Check, which makes a fresh Fixture for a case, turns its @name arguments into paths,
 * runs the program and then looks at the folder. Tests about pipes, permissions, printed text or
 * large files prepare their own state and reach the program through the same RunProgram. On POSIX
 * a file-size limit can be put around a run to make its writes fail part-way.
 */
#include "plyshift/run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "plyshift/per_byte_model.h"
#include "plyshift/test_files.h"
#include "plyshift/test_process.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#endif

namespace plyshift {
namespace {

namespace fs = std::filesystem;
using test::kMissing;
using test::kNullDevice;

// The real program, started as a user starts it: what matters is the status its parent sees.
int Plyshift(const std::vector<std::string>& arguments) {
    return test::RunProgram(PLYSHIFT_PROGRAM, arguments);
}

// A folder of small files every case can name: "@name" in an argument stands for dir/name.
class Fixture {
public:
    // The contents depend on one another. The bytes of ref add up to 61 + 62 + 63 = 126 in
    // hexadecimal, stored low byte first as 26 01 00 00, which opens diff, sum-only and big-diff.
    // ref-reordered has the same sum and so passes for ref, while ref-other adds up to 127 and is
    // refused. Whoever changes ref has to change these files and the expected results in the
    // tables with it.
    Fixture() {
        Write("ref", "abc");
        Write("ref-reordered", "bca");
        Write("ref-other", "abd");
        Write("empty", "");
        Write("target", "AB");
        // Behind the sum stands reference minus target for each byte, in hexadecimal: 61 - 41 = 20
        // for a and A, 62 - 42 = 20 for b and B.
        Write("diff", test::Hex("26 01 00 00 20 20"));
        Write("sum-only", test::Hex("26 01 00 00"));
        // One byte less than a stored sum, so reading the sum meets the end of the file.
        Write("short", test::Hex("26 01 00"));
        Write("ab", "ab");
        Write("abcd", "abcd");
        Write("big", test::RandomBytes(1 << 20, 9));
        // The sum fits ref, so a restore gets past the check and has 1 MiB of output to write.
        Write("big-diff", test::Hex("26 01 00 00") + test::RandomBytes(1 << 20, 10));
        fs::create_directory(dir.Path("sub"));
        fs::create_directory(dir.Path("folder"));
        // A second name for the same file: comparing the paths as text cannot tell that writing to
        // hard would overwrite target.
        fs::create_hard_link(dir.Path("target"), dir.Path("hard"));
#ifndef _WIN32
        fs::create_symlink(dir.Path("target"), dir.Path("soft"));
        fs::create_symlink(dir.Path("ref"), dir.Path("soft-ref"));
#endif
    }

    void Write(const std::string& name, const std::string& bytes) {
        test::WriteFile(dir.Path(name), bytes);
    }
    std::string Read(const std::string& name) const {
        return test::ReadFile(dir.Path(name));
    }

    // An argument without a marker goes through unchanged. That includes the empty one, which
    // still counts as an argument; the case with an empty mode relies on it.
    std::vector<std::string> Expand(const std::vector<std::string>& arguments) const {
        std::vector<std::string> expanded;
        for (const std::string& argument : arguments) {
            if (argument == "<null>") {
                expanded.push_back(kNullDevice);
            } else if (!argument.empty() && argument[0] == '@') {
                // Joining does not normalize the path, so @sub/../target reaches the program with
                // its dots, as another spelling of target.
                expanded.push_back((dir.Root() / argument.substr(1)).string());
            } else {
                expanded.push_back(argument);
            }
        }
        return expanded;
    }

    // Lists the top level without going into sub or folder, and a link counts under its own name.
    // A working file the program left behind in this folder would show up as an extra name.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir.Root())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

private:
    test::ScratchDir dir;
};

// One run and its expected result. A row that stops after its file list runs with no out in place;
// one that ends with true finds the old content there.
struct RunCase {
    const char* name;
    std::vector<std::string> arguments;
    Status expected;
    // Files of the fixture and what they hold afterwards (kMissing: not there). Apart from
    // these, the folder must hold afterwards exactly what it held before.
    std::vector<std::pair<std::string, std::string>> after;
    // An "out" with old content exists before the run.
    bool outputExists = false;
};

// The length matters: a result such as 26 01 00 00 20 20 written over the start, without cutting
// off the rest, would leave a tail that the comparison shows.
const std::string kOld = "old content, longer than any result";

using Runner = std::function<int(const std::vector<std::string>& arguments)>;

// Each case gets its own Fixture, so nothing a run creates or damages reaches the next one.
// Contents are compared for the files listed in after, and the others are checked by name alone,
// so a row about a file that must keep its bytes has to list it. Another runner can be passed to
// start the program under special conditions.
void Check(const RunCase& c, const Runner& run = Plyshift) {
    Fixture fixture;
    if (c.outputExists) {
        fixture.Write("out", kOld);
    }
    // Taken once the old output is in place and before the program starts; taken later, it would
    // accept whatever the run left behind.
    std::set<std::string> expectedNames = fixture.Names();
    EXPECT_EQ(run(fixture.Expand(c.arguments)), test::ReportedStatus(c.expected)) << c.name;
    for (const auto& [file, content] : c.after) {
        // Read gives kMissing for a file that is not there, so this one comparison covers both
        // content and absence.
        EXPECT_EQ(fixture.Read(file), content) << c.name << ": " << file;
        if (content == kMissing) {
            // Erasing a name that is not in the set does nothing, which suits the rows where out
            // did not exist to begin with.
            expectedNames.erase(file);
        } else {
            expectedNames.insert(file);
        }
    }
    EXPECT_EQ(fixture.Names(), expectedNames) << c.name;
}

// Many failures come in pairs, one without an output beforehand and one with: the old content has
// to survive, and without it nothing is left, except that a sum mismatch leaves an empty out. Some
// rows also fix which failure wins. An empty reference named as output too reports EmptyReference
// rather than OutputUnwritable, and a wrong sum reports SumMismatch even where the output's folder
// does not exist.
TEST(PlyshiftProgramTest, ExitStatusTable) {
    const RunCase cases[] = {
        {"no arguments", {}, Status::TooFewArguments, {{"out", kMissing}}},
        {"three arguments", {"1", "@ref", "@target"}, Status::TooFewArguments, {{"out", kMissing}}},
        {"missing reference",
         {"1", "@nothing", "@target", "@out"},
         Status::ReferenceUnreadable,
         {{"out", kMissing}}},
        {"missing reference, output kept",
         {"1", "@nothing", "@target", "@out"},
         Status::ReferenceUnreadable,
         {{"out", kOld}},
         true},
        {"missing input",
         {"1", "@ref", "@nothing", "@out"},
         Status::InputUnreadable,
         {{"out", kMissing}}},
        {"missing input, output kept",
         {"2", "@ref", "@nothing", "@out"},
         Status::InputUnreadable,
         {{"out", kOld}},
         true},
        {"output in a missing folder",
         {"1", "@ref", "@target", "@nowhere/out"},
         Status::OutputUnwritable,
         {}},
        {"output is a folder", {"1", "@ref", "@target", "@folder"}, Status::OutputUnwritable, {}},
        {"output is the reference",
         {"1", "@ref", "@target", "@ref"},
         Status::OutputUnwritable,
         {{"ref", "abc"}}},
        {"output is the input",
         {"1", "@ref", "@target", "@target"},
         Status::OutputUnwritable,
         {{"target", "AB"}}},
        {"output is a hard link to the input",
         {"1", "@ref", "@target", "@hard"},
         Status::OutputUnwritable,
         {{"target", "AB"}}},
        {"output is the input spelled through a folder",
         {"2", "@ref", "@target", "@sub/../target"},
         Status::OutputUnwritable,
         {{"target", "AB"}}},
#ifdef _WIN32
        {"output is the input in capitals",
         {"1", "@ref", "@target", "@TARGET"},
         Status::OutputUnwritable,
         {{"target", "AB"}}},
#else
        {"output is a symbolic link to the input",
         {"1", "@ref", "@target", "@soft"},
         Status::OutputUnwritable,
         {{"target", "AB"}}},
        {"output is a symbolic link to the reference",
         {"2", "@ref", "@diff", "@soft-ref"},
         Status::OutputUnwritable,
         {{"ref", "abc"}}},
#endif
        {"restore with another sum",
         {"2", "@ref-other", "@diff", "@out"},
         Status::SumMismatch,
         {{"out", ""}}},
        {"restore with another sum, existing output kept",
         {"2", "@ref-other", "@diff", "@out"},
         Status::SumMismatch,
         {{"out", kOld}},
         true},
        {"restore with another sum, no empty output where none can be made",
         {"2", "@ref-other", "@diff", "@nowhere/out"},
         Status::SumMismatch,
         {}},
        {"restore with another sum, a folder named as output kept",
         {"2", "@ref-other", "@diff", "@folder"},
         Status::SumMismatch,
         {}},
        {"restore of a file shorter than its sum",
         {"2", "@ref", "@short", "@out"},
         Status::SumMismatch,
         {{"out", ""}}},
        {"restore of an empty file",
         {"2", "@ref", "@empty", "@out"},
         Status::SumMismatch,
         {{"out", ""}}},
        {"empty reference",
         {"1", "@empty", "@target", "@out"},
         Status::EmptyReference,
         {{"out", kMissing}}},
        {"empty reference, output kept",
         {"2", "@empty", "@diff", "@out"},
         Status::EmptyReference,
         {{"out", kOld}},
         true},
        {"empty reference named as output too",
         {"1", "@empty", "@target", "@empty"},
         Status::EmptyReference,
         {{"empty", ""}}},
#ifndef _WIN32
        // A folder opens for reading here, and every read from it fails.
        {"reference that cannot be read",
         {"1", "@folder", "@target", "@out"},
         Status::ReferenceUnreadable,
         {{"out", kMissing}}},
        {"input that cannot be read, output removed",
         {"1", "@ref", "@folder", "@out"},
         Status::InputUnreadable,
         {{"out", kMissing}}},
        // Build has written the sum when the input fails, restore fails reading the sum.
        {"input that cannot be read, existing output kept (build)",
         {"1", "@ref", "@folder", "@out"},
         Status::InputUnreadable,
         {{"out", kOld}},
         true},
        {"input that cannot be read, existing output kept (restore)",
         {"2", "@ref", "@folder", "@out"},
         Status::InputUnreadable,
         {{"out", kOld}},
         true},
#endif
#ifdef __linux__
        {"full disk noticed at close",
         {"1", "@ref", "@target", "/dev/full"},
         Status::OutputUnwritable,
         {}},
        {"full disk noticed at a write",
         {"1", "@ref", "@big", "/dev/full"},
         Status::OutputUnwritable,
         {}},
#endif
        {"null device as output", {"1", "@ref", "@big", "<null>"}, Status::Done, {}},
        {"arguments after the fourth are ignored",
         {"1", "@ref", "@target", "@out", "x", "y"},
         Status::Done,
         {{"out", test::Hex("26 01 00 00 20 20")}}},
    };
    for (const RunCase& c : cases) {
        Check(c);
    }
#ifdef __linux__
    // A run as root could remove or replace a device named as output, so both must still be
    // devices once the table is through.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
#endif
}

// The expected bytes can be worked out by hand. With ab as reference and abcd as target the sum is
// 61 + 62 = C3, the first two differences are 0, and c and d meet a and b again: 61 - 63 = -2,
// kept as FE. Restoring subtracts the difference from the reference, so bca with 20 20 gives 62 -
// 20 = 42 and 63 - 20 = 43, which is BC. The mode rows show that a leading 1 builds and that the
// other modes tried, the empty one included, restore.
TEST(PlyshiftProgramTest, WorkedExamples) {
    const RunCase cases[] = {
        {"build",
         {"1", "@ref", "@target", "@out"},
         Status::Done,
         {{"out", test::Hex("26 01 00 00 20 20")}}},
        {"build over an existing file",
         {"1", "@ref", "@target", "@out"},
         Status::Done,
         {{"out", test::Hex("26 01 00 00 20 20")}},
         true},
        {"restore", {"2", "@ref", "@diff", "@out"}, Status::Done, {{"out", "AB"}}},
        {"reference used again from its start",
         {"1", "@ab", "@abcd", "@out"},
         Status::Done,
         {{"out", test::Hex("C3 00 00 00 00 00 FE FE")}}},
        {"build of an empty target",
         {"1", "@ref", "@empty", "@out"},
         Status::Done,
         {{"out", test::Hex("26 01 00 00")}}},
        {"restore of an empty target",
         {"2", "@ref", "@sum-only", "@out"},
         Status::Done,
         {{"out", ""}}},
        {"same bytes in another order pass",
         {"2", "@ref-reordered", "@diff", "@out"},
         Status::Done,
         {{"out", "BC"}}},
        {"1 and more characters builds",
         {"1xyz", "@ref", "@target", "@out"},
         Status::Done,
         {{"out", test::Hex("26 01 00 00 20 20")}}},
        {"a letter restores", {"a", "@ref", "@diff", "@out"}, Status::Done, {{"out", "AB"}}},
        {"an empty mode restores", {"", "@ref", "@diff", "@out"}, Status::Done, {{"out", "AB"}}},
        {"reference and input may be one file",
         {"1", "@ref", "@ref", "@out"},
         Status::Done,
         {{"out", test::Hex("26 01 00 00 00 00 00")}}},
        {"--help as the mode restores",
         {"--help", "@ref", "@diff", "@out"},
         Status::Done,
         {{"out", "AB"}}},
        {"--version as the mode restores",
         {"--version", "@ref", "@diff", "@out"},
         Status::Done,
         {{"out", "AB"}}},
    };
    for (const RunCase& c : cases) {
        Check(c);
    }
}

// Sizes around the program's own block and held-reference sizes, judged by the per-byte rule.
TEST(PlyshiftProgramTest, RoundTripsThroughTheProgram) {
    const std::size_t block = kDefaultBlockSize;
    // Worked out from the constants, so the sizes below stay on the edges when either constant
    // changes.
    const std::size_t held = kHeldReferenceBlocks * block;
    struct Case {
        std::size_t referenceSize;
        std::size_t targetSize;
    };
    // The pairs put the end of the reference and the end of a block in different places. With held
    // and held + 1, the last target byte is the first to use the reference a second time. With
    // held + 1 and 3 * held - 1, the reference is one byte over the held size and the target ends
    // in its third pass. The pair 1 and 0 gives a difference file that is nothing but the sum.
    const Case cases[] = {
        {1, 0},
        {1, 1000},
        {3, 3 * block + 1},
        {block, block},
        {held, held + 1},
        {held + 1, 3 * held - 1},
        {2 * held + 3, block + 1},
        {1000, 5 * block},
    };
    test::ScratchDir dir;
    // The four names serve all pairs, so from the second pair on diff and restored already exist
    // and the program replaces them, sometimes with a shorter result.
    const std::string reference = dir.Path("reference");
    const std::string target = dir.Path("target");
    const std::string diff = dir.Path("diff");
    const std::string restored = dir.Path("restored");
    for (const Case& c : cases) {
        // Two seeds keep the target from being a copy of the reference's bytes, which would make
        // the differences zero and hide a wrong position.
        const std::string referenceBytes = test::RandomBytes(c.referenceSize, 31);
        const std::string targetBytes = test::RandomBytes(c.targetSize, 32);
        test::WriteFile(reference, referenceBytes);
        test::WriteFile(target, targetBytes);
        const std::string where =
            std::to_string(c.referenceSize) + " / " + std::to_string(c.targetSize);
        ASSERT_EQ(Plyshift({"1", reference, target, diff}), 0) << where;
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both binary strings on a
        // mismatch; where names the sizes instead.
        EXPECT_TRUE(test::ReadFile(diff) ==
                    test::PerByteModel(Mode::Build, referenceBytes, targetBytes).output)
            << where;
        ASSERT_EQ(Plyshift({"2", reference, diff, restored}), 0) << where;
        EXPECT_TRUE(test::ReadFile(restored) == targetBytes) << where;
    }
}

// The Linux program answers "--help" and "--version", each as the only argument, on standard
// output and ends with 0; anything else, these options among other arguments or spelled
// otherwise, is a run as before: silent, and here one with too few arguments. The Windows
// program knows no options.
TEST(PlyshiftProgramTest, HelpAndVersionAreAnsweredOnlyAlone) {
    struct Case {
        std::vector<std::string> arguments;
        bool answered;
        std::string firstLine;  // of what it prints when it answers
    };
    const Case cases[] = {
        {{"--help"}, true, "Usage: plyshift MODE REFERENCE INPUT OUTPUT\n"},
        {{"--version"}, true, "plyshift " PLYSHIFT_VERSION "\n"},
        {{}, false, ""},
        {{"--help", "x"}, false, ""},
        {{"x", "--help"}, false, ""},
        {{"--version", "--help"}, false, ""},
        {{"--helpx"}, false, ""},
        {{"--HELP"}, false, ""},
        {{"-h"}, false, ""},
        {{"-V"}, false, ""},
        {{"/?"}, false, ""},
    };
    for (const Case& c : cases) {
        // front() may not be called on an empty vector, hence the separate name for the row
        // without arguments.
        const std::string name = c.arguments.empty() ? "(none)" : c.arguments.front();
#ifdef _WIN32
        // None of the rows has four arguments, so without options they all end the same way here,
        // those marked as answered included.
        EXPECT_EQ(Plyshift(c.arguments), test::ReportedStatus(Status::TooFewArguments)) << name;
#else
        std::string output;
        const int status = test::RunProgram(PLYSHIFT_PROGRAM, c.arguments, &output);
        if (c.answered) {
            EXPECT_EQ(status, 0) << name;
            // Without a line break find gives npos, and npos + 1 wraps to 0: the text compared is
            // then empty and differs from the expected first line.
            EXPECT_EQ(output.substr(0, output.find('\n') + 1), c.firstLine) << name;
        } else {
            EXPECT_EQ(status, test::ReportedStatus(Status::TooFewArguments)) << name;
            EXPECT_EQ(output, "") << name;
        }
#endif
    }
}

#ifndef _WIN32
// The help names every exit status as a shell sees it, and the two options; the version is
// one line.
TEST(PlyshiftProgramTest, HelpAndVersionTexts) {
    std::string output;
    ASSERT_EQ(test::RunProgram(PLYSHIFT_PROGRAM, {"--help"}, &output), 0);
    // The leading line break and spaces tie each number to the start of a line, so the 0 inside
    // 250 cannot stand in for the status 0. The pairs follow from the low eight bits: -1 is 256 -
    // 1 = 255 and -6 is 256 - 6 = 250.
    for (const char* part :
         {"\n  0 ", "\n  255  (-1) ", "\n  254  (-2) ", "\n  253  (-3) ", "\n  252  (-4) ",
          "\n  251  (-5) ", "\n  250  (-6) ", " --help ", " --version "}) {
        EXPECT_NE(output.find(part), std::string::npos) << part << '\n' << output;
    }
    // The same string can be used again because RunProgram clears it before it collects the
    // output.
    ASSERT_EQ(test::RunProgram(PLYSHIFT_PROGRAM, {"--version"}, &output), 0);
    EXPECT_EQ(output, "plyshift " PLYSHIFT_VERSION "\n");
}

// A pipe cannot be replaced by a file: it gets the output itself and is never removed.
TEST(PlyshiftProgramTest, APipeNamedAsOutputIsWrittenToAndKept) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        Status expected;
        std::string received;
    };
    const Case cases[] = {
        {"build", {"1", "@ref", "@target", "@pipe"}, Status::Done, test::Hex("26 01 00 00 20 20")},
        {"restore", {"2", "@ref", "@diff", "@pipe"}, Status::Done, "AB"},
        {"failed run", {"1", "@ref", "@folder", "@pipe"}, Status::InputUnreadable, ""},
        {"refused restore", {"2", "@ref-other", "@diff", "@pipe"}, Status::SumMismatch, ""},
    };
    for (const Case& c : cases) {
        // A new folder for each case, since mkfifo fails when the name already exists.
        Fixture fixture;
        const std::vector<std::string> arguments = fixture.Expand(c.arguments);
        const std::string& pipe = arguments[3];
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        // Opened without waiting for a writer; what the program writes fits the pipe's buffer.
        const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        // The reader has to be open by now: opening a pipe for writing normally waits until
        // somebody reads from it, and this call returns only when the program has ended.
        EXPECT_EQ(Plyshift(arguments), test::ReportedStatus(c.expected)) << c.name;
        char received[64];
        // One read is enough, as the results here are at most six bytes and the writer is gone.
        // With nothing in the pipe and no writer left, read returns 0 instead of waiting.
        const ssize_t got = read(reader, received, sizeof received);
        close(reader);
        // Of a failed run, whatever went into the pipe cannot be taken back; it is not judged.
        if (c.expected == Status::Done) {
            // A failed read gives -1, which must not become a length; it counts as nothing
            // received.
            EXPECT_EQ(std::string(received, got > 0 ? got : 0), c.received) << c.name;
        }
        EXPECT_TRUE(fs::is_fifo(pipe)) << c.name;
    }
}

// What the user set on a file the program replaces stays: its permissions, its owner (where
// the system lets the program keep it) and a symbolic link that leads to it.
TEST(PlyshiftProgramTest, AReplacedOutputKeepsItsPermissionsOwnerAndLinks) {
    const std::string built = test::Hex("26 01 00 00 20 20");
    // The first three let the owner write. 0444 does not, and so covers the refusal when the test
    // runs as an ordinary user.
    for (const mode_t permissions : {0600, 0640, 0755, 0444}) {
        Fixture fixture;
        fixture.Write("out", kOld);
        const std::string out = fixture.Expand({"@out"})[0];
        ASSERT_EQ(chmod(out.c_str(), permissions), 0);
        // The chown is tried only as root, and where the system refuses it even then, owned stays
        // false and the owner is not judged below.
        const bool owned = geteuid() == 0 && chown(out.c_str(), 4321, 4321) == 0;
        const std::string link = fixture.Expand({"@link"})[0];
        fs::create_symlink(out, link);

        // A file the user may not write is not replaced either; root may write any.
        const bool writable = geteuid() == 0 || (permissions & 0200) != 0;
        // The output is named through the link, so the new content has to arrive in the file
        // behind it.
        const int status = Plyshift(fixture.Expand({"1", "@ref", "@target", "@link"}));
        EXPECT_EQ(status, test::ReportedStatus(writable ? Status::Done : Status::OutputUnwritable))
            << permissions;
        EXPECT_EQ(fixture.Read("out"), writable ? built : kOld) << permissions;
        struct stat after;
        ASSERT_EQ(stat(out.c_str(), &after), 0);
        // st_mode also holds the file type; the mask leaves the permission bits and the three
        // special bits above them.
        EXPECT_EQ(after.st_mode & 07777, permissions);
        if (owned) {
            EXPECT_EQ(after.st_uid, 4321u);
            EXPECT_EQ(after.st_gid, 4321u);
        }
        // is_symlink looks at the link itself, so this fails if the program put a regular file in
        // the link's place.
        EXPECT_TRUE(fs::is_symlink(link)) << permissions;
    }
}

TEST(PlyshiftProgramTest, ANewOutputHasTheUsersDefaultPermissions) {
    Fixture fixture;
    // The mask can only be read by setting it. It is put back at once, because the program
    // inherits it and its output is judged by it.
    const mode_t mask = umask(0);
    umask(mask);
    ASSERT_EQ(Plyshift(fixture.Expand({"1", "@ref", "@target", "@out"})), 0);
    struct stat created;
    ASSERT_EQ(stat(fixture.Expand({"@out"})[0].c_str(), &created), 0);
    // With a mask of 022 this is 0644. An output left with the 0600 that is usual for temporary
    // files would fail here.
    EXPECT_EQ(created.st_mode & 07777, 0666 & ~mask);
}

// Writes to a regular file past the process's file-size limit fail as on a full disk. The
// limit and the ignored signal it would send are handed to the program when it starts.
class FileSizeLimit {
public:
    // Both settings belong to the whole process, so an object of this class should live just as
    // long as the run it is meant for.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limited = saved;
        // Only the soft limit goes down. The hard one stays, or an ordinary user could not raise
        // the limit again in the destructor.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
        // By default this signal ends the process. An ignored signal stays ignored across execv,
        // so in the program the write returns an error that it can report.
        savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedHandler);
    }
    // A copy would restore the saved settings a second time, possibly in the middle of another
    // object's run.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved{};
    void (*savedHandler)(int) = SIG_DFL;
};

// The rows with an empty file list expect the folder to hold the same names as before, so neither
// a partial out nor a working file may remain.
TEST(PlyshiftProgramTest, FailedWritesLeaveTheOutputPathAsItWas) {
    const RunCase cases[] = {
        {"build, existing output kept",
         {"1", "@ref", "@big", "@out"},
         Status::OutputUnwritable,
         {{"out", kOld}},
         true},
        {"build, no output left", {"1", "@ref", "@big", "@out"}, Status::OutputUnwritable, {}},
        {"restore, existing output kept",
         {"2", "@ref", "@big-diff", "@out"},
         Status::OutputUnwritable,
         {{"out", kOld}},
         true},
        {"restore, no output left",
         {"2", "@ref", "@big-diff", "@out"},
         Status::OutputUnwritable,
         {}},
    };
    // The limit covers the run alone. Check has written the 1 MiB files of the Fixture by then,
    // which a limit of 64 KiB would have cut short.
    const Runner limited = [](const std::vector<std::string>& arguments) {
        const FileSizeLimit limit(64 * 1024);
        return Plyshift(arguments);
    };
    for (const RunCase& c : cases) {
        Check(c, limited);
    }
}
#endif

// Files past 4 GiB need 64-bit offsets and counters throughout. Too heavy for every run (it
// writes 8 GiB and reads 12 GiB), so it runs only when asked:
//   PLYSHIFT_LARGE_FILE_TEST=1 ctest --preset linux -R FilesLargerThan4GiB
TEST(PlyshiftProgramTest, FilesLargerThan4GiB) {
    if (std::getenv("PLYSHIFT_LARGE_FILE_TEST") == nullptr) {
        GTEST_SKIP() << "set PLYSHIFT_LARGE_FILE_TEST=1 to run";
    }
    test::ScratchDir dir;
    const std::string reference = dir.Path("reference");
    const std::string target = dir.Path("target");
    const std::string diff = dir.Path("diff");
    const std::string restored = dir.Path("restored");
    // This is 4294967301, five bytes past the line, so a size or counter kept in 32 bits would
    // come out as 5.
    const std::uint64_t size = (std::uint64_t{1} << 32) + 5;
    test::WriteFile(reference, "xyz");
    {
        // Zeros everywhere but for a marker across the 4 GiB line.
        std::ofstream out(target, std::ios::binary);
        // The marker starts at 2^32 - 3, so ABC lies before the line and DEFGH after it. The range
        // skipped by the seek reads as zeros.
        out.seekp(static_cast<std::streamoff>(size - 8));
        out.write("ABCDEFGH", 8);
    }
    ASSERT_EQ(fs::file_size(target), size);
    ASSERT_EQ(Plyshift({"1", reference, target, diff}), 0);
    ASSERT_EQ(fs::file_size(diff), size + kSumSize);
    {
        // The marker meets the reference at the phase (size - 8) mod 3, which a 32-bit offset
        // would get wrong.
        std::ifstream in(diff, std::ios::binary);
        // In the difference file everything sits kSumSize bytes later than in the target.
        in.seekg(static_cast<std::streamoff>(kSumSize + size - 8));
        char tail[8];
        in.read(tail, 8);
        // 2^32 - 3 leaves 1 when divided by 3, so the reference as the marker meets it reads yzx.
        // The byte at 2^32 again meets y; a position that wrapped to 0 there would take x.
        const std::string rotated = std::string("xyzxyz").substr((size - 8) % 3, 3);
        const std::string expected = test::PerByteModel(Mode::Build, rotated, "ABCDEFGH").output;
        // The model puts a sum in front of its output as well; it is cut off, since tail holds
        // differences only.
        EXPECT_EQ(std::string(tail, 8), expected.substr(kSumSize));
    }
    ASSERT_EQ(Plyshift({"2", reference, diff, restored}), 0);
    ASSERT_EQ(fs::file_size(restored), size);
    std::ifstream a(target, std::ios::binary);
    std::ifstream b(restored, std::ios::binary);
    std::vector<char> blockA(1 << 20);
    std::vector<char> blockB(1 << 20);
    // The last block is short: after 4096 full ones five bytes remain. That read makes the stream
    // false, but the body still compares what it brought before the loop ends.
    while (a && b) {
        a.read(blockA.data(), static_cast<std::streamsize>(blockA.size()));
        b.read(blockB.data(), static_cast<std::streamsize>(blockB.size()));
        ASSERT_EQ(a.gcount(), b.gcount());
        // Only gcount() bytes are new; behind them the buffers still hold the block before.
        ASSERT_TRUE(std::equal(blockA.begin(), blockA.begin() + a.gcount(), blockB.begin()));
    }
}

}  // namespace
}  // namespace plyshift
