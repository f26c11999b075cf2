// Times Plyshift against the copies any program that reads and writes every byte is measured by:
// a plain read/write loop (the floor for a program that looks at the bytes), cat, and cp (which
// copies inside the kernel), and reports Plyshift's peak memory. Started by run.sh; usage:
//   bench_driver PLYSHIFT RUNS LABEL=FOLDER...
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t kTargetSize = std::uint64_t{256} << 20;
constexpr std::size_t kLoopBlockSizes[] = {64 << 10, 128 << 10, 256 << 10, 512 << 10, 1 << 20};

struct Measurement {
    double seconds = 0;
    long maxRssKiB = 0;
    int status = -1;
};

// fork/exec/wait4: wait4 hands back the child's own resource usage, so the peak memory is the
// command's alone and not the driver's. stdoutPath, when given, receives the command's output.
Measurement RunTimed(const std::vector<std::string>& command, const std::string& stdoutPath = "") {
    std::vector<char*> argv;
    for (const std::string& part : command) {
        argv.push_back(const_cast<char*>(part.c_str()));
    }
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (!stdoutPath.empty()) {
            const int out = open(stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            if (out < 0 || dup2(out, STDOUT_FILENO) < 0) {
                _exit(126);
            }
            close(out);
        }
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int waitStatus = 0;
    struct rusage usage {};
    wait4(child, &waitStatus, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    Measurement m;
    m.seconds = std::chrono::duration<double>(end - start).count();
    m.maxRssKiB = usage.ru_maxrss;
    m.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    return m;
}

void Fail(const std::string& what) {
    std::fprintf(stderr, "bench_driver: %s\n", what.c_str());
    std::exit(1);
}

void WriteRandomFile(const std::string& path, std::uint64_t size, std::uint64_t seed) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) {
        Fail("cannot write " + path);
    }
    std::vector<std::uint64_t> block(1 << 17);
    std::uint64_t state = seed * 0x9E3779B97F4A7C15ull + 1;
    for (std::uint64_t left = size; left > 0;) {
        for (std::uint64_t& word : block) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            word = state;
        }
        const std::size_t bytes =
            static_cast<std::size_t>(std::min<std::uint64_t>(left, block.size() * 8));
        std::fwrite(block.data(), 1, bytes, out);
        left -= bytes;
    }
    if (std::fclose(out) != 0) {
        Fail("cannot write " + path);
    }
}

// Reads a file in pieces, so that the driver itself stays small: the peak memory the system
// reports for a command counts what the driver held when it started it.
class Reader {
public:
    explicit Reader(const std::string& path) : in(std::fopen(path.c_str(), "rb")) {
        if (in == nullptr) {
            Fail("cannot read " + path);
        }
    }
    ~Reader() { std::fclose(in); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // The next up to count bytes; empty at the end.
    std::string Next(std::size_t count) {
        std::string bytes(count, '\0');
        bytes.resize(std::fread(&bytes[0], 1, count, in));
        return bytes;
    }

    // Everything from here to the end, read piece by piece: the memory it takes follows the
    // file's size, not a bound on what any file might hold.
    std::string Rest() {
        std::string bytes;
        for (std::string piece = Next(1 << 20); !piece.empty(); piece = Next(1 << 20)) {
            bytes += piece;
        }
        return bytes;
    }

private:
    std::FILE* in;
};

bool SameContent(const std::string& a, const std::string& b) {
    Reader first(a);
    Reader second(b);
    for (;;) {
        const std::string piece = first.Next(1 << 20);
        if (piece != second.Next(1 << 20)) {
            return false;
        }
        if (piece.empty()) {
            return true;
        }
    }
}

// Whether diff is what the per-byte rule makes of target with reference: the sum of the
// reference, then (reference[i mod R] - target[i]) mod 256 for every byte.
bool IsDifferenceFile(const std::string& diff, const std::string& reference,
                      const std::string& target) {
    const std::string referenceBytes = Reader(reference).Rest();
    std::uint32_t sum = 0;
    for (const char byte : referenceBytes) {
        sum += static_cast<unsigned char>(byte);
    }
    Reader diffReader(diff);
    const std::string stored = diffReader.Next(4);
    for (std::size_t i = 0; i < 4; ++i) {
        if (i >= stored.size() ||
            static_cast<unsigned char>(stored[i]) != ((sum >> (8 * i)) & 0xFF)) {
            return false;
        }
    }
    Reader targetReader(target);
    std::size_t r = 0;
    for (;;) {
        const std::string targetPiece = targetReader.Next(1 << 20);
        const std::string diffPiece = diffReader.Next(1 << 20);
        if (diffPiece.size() != targetPiece.size()) {
            return false;
        }
        if (targetPiece.empty()) {
            return true;
        }
        for (std::size_t i = 0; i < targetPiece.size(); ++i) {
            const auto expected = static_cast<unsigned char>(referenceBytes[r] - targetPiece[i]);
            if (static_cast<unsigned char>(diffPiece[i]) != expected) {
                return false;
            }
            r = r + 1 == referenceBytes.size() ? 0 : r + 1;
        }
    }
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Min(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

std::string SizeName(std::size_t bytes) {
    return bytes >= (1 << 20) ? std::to_string(bytes >> 20) + " MiB"
                              : std::to_string(bytes >> 10) + " KiB";
}

enum class Kind { Plyshift, Loop, Cp, Cat };

struct Command {
    std::string name;
    Kind kind;
    std::vector<std::string> argv;
    bool toStdout = false;
    std::vector<double> seconds{};
    long maxRssKiB = 0;
};

// The yardstick: read() and write() in blocks of one size, nothing else.
int ReadWriteLoop(std::size_t blockSize, const char* from, const char* to) {
    const int in = open(from, O_RDONLY);
    const int out = open(to, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (in < 0 || out < 0) {
        return 1;
    }
    void* memory = nullptr;
    if (posix_memalign(&memory, 4096, blockSize) != 0) {
        return 1;
    }
    char* block = static_cast<char*>(memory);
    for (;;) {
        const ssize_t got = read(in, block, blockSize);
        if (got < 0) {
            return 1;
        }
        if (got == 0) {
            break;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = write(out, block + done, static_cast<std::size_t>(got - done));
            if (put <= 0) {
                return 1;
            }
            done += put;
        }
    }
    std::free(memory);
    return close(out) == 0 ? 0 : 1;
}

struct Folder {
    std::string label;
    std::string path;
};

// Measures every command in one folder, round after round, each round in another order, and
// prints the table for it.
void MeasureFolder(const std::string& plyshift, const Folder& folder, int runs) {
    auto path = [&](const std::string& name) { return folder.path + "/" + name; };
    std::printf("\n== %s: %s\n", folder.label.c_str(), folder.path.c_str());
    WriteRandomFile(path("target"), kTargetSize, 1);
    WriteRandomFile(path("ref-1m"), 1 << 20, 3);
    WriteRandomFile(path("ref-3"), 3, 4);

    // Plyshift's output is checked against the per-byte rule before anything is timed.
    for (const char* ref : {"ref-1m", "ref-3"}) {
        const std::string diff = path(std::string("diff-") + (ref + 4));
        if (RunTimed({plyshift, "1", path(ref), path("target"), diff}).status != 0 ||
            !IsDifferenceFile(diff, path(ref), path("target"))) {
            Fail(std::string("Plyshift did not build the difference file the rule gives with ") +
                 ref);
        }
        if (RunTimed({plyshift, "2", path(ref), diff, path("check")}).status != 0 ||
            !SameContent(path("check"), path("target"))) {
            Fail(std::string("Plyshift did not restore the target with ") + ref);
        }
    }
    std::remove(path("check").c_str());

    const std::string self = "/proc/self/exe";
    const std::string out = path("out");
    std::vector<Command> commands;
    for (const std::size_t block : kLoopBlockSizes) {
        commands.push_back({"read/write loop, " + SizeName(block),
                            Kind::Loop,
                            {self, "--loop", std::to_string(block), path("target"), out}});
    }
    commands.push_back({"cp", Kind::Cp, {"cp", path("target"), out}});
    commands.push_back({"cat", Kind::Cat, {"cat", path("target")}, true});
    const struct {
        const char* name;
        const char* mode;
        const char* reference;
        const char* input;
    } cases[] = {
        {"Plyshift build,   1 MiB reference", "1", "ref-1m", "target"},
        {"Plyshift build,   3-byte reference", "1", "ref-3", "target"},
        {"Plyshift restore, 1 MiB reference", "2", "ref-1m", "diff-1m"},
        {"Plyshift restore, 3-byte reference", "2", "ref-3", "diff-3"},
    };
    for (const auto& c : cases) {
        commands.push_back(
            {c.name, Kind::Plyshift, {plyshift, c.mode, path(c.reference), path(c.input), out}});
    }

    // Every command writes a new file onto a disk with nothing left to write back, so none pays
    // for another's truncation or write-back; each round starts at another command, so none
    // always follows the same one.
    const std::size_t n = commands.size();
    for (int run = 0; run < runs; ++run) {
        for (std::size_t k = 0; k < n; ++k) {
            Command& c = commands[(run + k) % n];
            std::remove(out.c_str());
            sync();
            const Measurement m = RunTimed(c.argv, c.toStdout ? out : "");
            if (m.status != 0) {
                Fail(c.name + " failed with status " + std::to_string(m.status));
            }
            c.seconds.push_back(m.seconds);
            c.maxRssKiB = std::max(c.maxRssKiB, m.maxRssKiB);
        }
    }
    std::remove(out.c_str());

    const Command* loop = nullptr;
    const Command* cp = nullptr;
    const Command* cat = nullptr;
    std::printf("%d interleaved runs of each command on a %llu MiB file, wall time\n", runs,
                static_cast<unsigned long long>(kTargetSize >> 20));
    std::printf("%-36s %9s %9s\n", "command", "min", "median");
    for (const Command& c : commands) {
        std::printf("%-36s %8.3fs %8.3fs\n", c.name.c_str(), Min(c.seconds), Median(c.seconds));
        if (c.kind == Kind::Loop &&
            (loop == nullptr || Median(c.seconds) < Median(loop->seconds))) {
            loop = &c;
        }
        cp = c.kind == Kind::Cp ? &c : cp;
        cat = c.kind == Kind::Cat ? &c : cat;
    }

    // Ratios of the runs made in the same round, so a slower or faster moment of the machine
    // weighs on both sides alike; the loop counts with its block size of the lowest median.
    auto ratios = [](const Command& a, const Command& b) {
        std::vector<double> r;
        for (std::size_t i = 0; i < a.seconds.size(); ++i) {
            r.push_back(a.seconds[i] / b.seconds[i]);
        }
        return r;
    };
    std::printf("\nPlyshift / yardstick, run by run: median (min); loop: the %s\n",
                loop->name.c_str());
    std::printf("%-36s %15s %15s %15s %10s\n", "case", "/ loop", "/ cp", "/ cat", "peak RSS");
    for (const Command& c : commands) {
        if (c.kind != Kind::Plyshift) {
            continue;
        }
        std::printf("%-36s", c.name.c_str());
        for (const Command* yardstick : {loop, cp, cat}) {
            const std::vector<double> r = ratios(c, *yardstick);
            std::printf("   %5.2f (%5.2f)", Median(r), Min(r));
        }
        std::printf(" %6.1f MiB\n", c.maxRssKiB / 1024.0);
    }

    // The same runs on a target 16 times smaller: the peak memory must not follow the size.
    WriteRandomFile(path("small-target"), kTargetSize / 16, 2);
    long smallRss = 0;
    for (const char* ref : {"ref-1m", "ref-3"}) {
        smallRss = std::max(
            smallRss, RunTimed({plyshift, "1", path(ref), path("small-target"), out}).maxRssKiB);
    }
    std::remove(out.c_str());
    std::printf("peak RSS of Plyshift on a %llu MiB target: %.1f MiB\n",
                static_cast<unsigned long long>(kTargetSize >> 24), smallRss / 1024.0);
    for (const char* name : {"target", "small-target", "ref-1m", "ref-3", "diff-1m", "diff-3"}) {
        std::remove(path(name).c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--loop") {
        return ReadWriteLoop(std::strtoul(argv[2], nullptr, 10), argv[3], argv[4]);
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PLYSHIFT RUNS LABEL=FOLDER...\n", argv[0]);
        return 2;
    }
    const std::string plyshift = argv[1];
    const int runs = std::max(1, std::atoi(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const std::string argument = argv[i];
        const std::size_t equals = argument.find('=');
        MeasureFolder(plyshift, {argument.substr(0, equals), argument.substr(equals + 1)}, runs);
    }
    return 0;
}
