// Times Plyshift against cp on the same files and reports its peak memory. Started by run.sh;
// usage: bench_driver PLYSHIFT WORKDIR RUNS
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Measurement {
    double seconds = 0;
    double cpuSeconds = 0;
    long maxRssKiB = 0;
    int status = -1;
};

// fork/exec/wait4: wait4 hands back the child's own resource usage, so the peak memory is
// Plyshift's alone and not the driver's.
Measurement RunTimed(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& part : command) {
        argv.push_back(const_cast<char*>(part.c_str()));
    }
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int waitStatus = 0;
    struct rusage usage {};
    wait4(child, &waitStatus, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    Measurement m;
    m.seconds = std::chrono::duration<double>(end - start).count();
    m.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                   (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    m.maxRssKiB = usage.ru_maxrss;
    m.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    return m;
}

void WriteRandomFile(const std::string& path, std::uint64_t size, std::uint64_t seed) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) {
        std::perror(path.c_str());
        std::exit(1);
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
    std::fclose(out);
}

bool SameContent(const std::string& a, const std::string& b) {
    return RunTimed({"cmp", "-s", a, b}).status == 0;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Scenario {
    std::string name;
    std::vector<std::string> plyshift;
    std::vector<std::string> cp;
    std::vector<double> plyshiftSeconds;
    std::vector<double> cpSeconds;
    std::vector<double> ratios;
    std::vector<double> cpuRatios;
    long maxRssKiB = 0;
};

}  // namespace

// A plain copy through the C library's streams in blocks of Plyshift's size: the least that any
// program reading and writing through FILE* pays, to read Plyshift's figures against.
int StreamCopy(const char* from, const char* to) {
    std::FILE* in = std::fopen(from, "rb");
    std::FILE* out = std::fopen(to, "wb");
    if (in == nullptr || out == nullptr) {
        return 1;
    }
    std::vector<char> block(256 * 1024);
    std::size_t got = 0;
    while ((got = std::fread(block.data(), 1, block.size(), in)) > 0) {
        std::fwrite(block.data(), 1, got, out);
    }
    std::fclose(in);
    return std::fclose(out) == 0 ? 0 : 1;
}

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--copy") {
        return StreamCopy(argv[2], argv[3]);
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PLYSHIFT WORKDIR RUNS\n", argv[0]);
        return 2;
    }
    const std::string plyshift = argv[1];
    const std::string dir = argv[2];
    const int runs = std::max(1, std::atoi(argv[3]));
    const std::uint64_t targetSize = std::uint64_t{256} << 20;
    auto path = [&](const char* name) { return dir + "/" + name; };

    std::printf("preparing a %llu MiB target, a 1 MiB and a 3-byte reference in %s\n",
                static_cast<unsigned long long>(targetSize >> 20), dir.c_str());
    WriteRandomFile(path("target"), targetSize, 1);
    WriteRandomFile(path("small-target"), targetSize / 16, 2);
    WriteRandomFile(path("ref-1m"), 1 << 20, 3);
    WriteRandomFile(path("ref-3"), 3, 4);
    for (const char* ref : {"ref-1m", "ref-3"}) {
        const std::string diff = path("diff-") + (ref + 4);
        if (RunTimed({plyshift, "1", path(ref), path("target"), diff}).status != 0 ||
            RunTimed({plyshift, "2", path(ref), diff, path("check")}).status != 0 ||
            !SameContent(path("target"), path("check"))) {
            std::fprintf(stderr, "Plyshift did not restore the target with %s\n", ref);
            return 1;
        }
    }
    std::remove(path("check").c_str());

    const std::string self = "/proc/self/exe";
    std::vector<Scenario> scenarios = {
        {"(plain FILE* copy, no work)",
         {self, "--copy", path("target"), path("out")},
         {"cp", path("target"), path("out")}},
        {"build,   1 MiB reference",
         {plyshift, "1", path("ref-1m"), path("target"), path("out")},
         {"cp", path("target"), path("out")}},
        {"build,   3-byte reference",
         {plyshift, "1", path("ref-3"), path("target"), path("out")},
         {"cp", path("target"), path("out")}},
        {"restore, 1 MiB reference",
         {plyshift, "2", path("ref-1m"), path("diff-1m"), path("out")},
         {"cp", path("diff-1m"), path("out")}},
        {"restore, 3-byte reference",
         {plyshift, "2", path("ref-3"), path("diff-3"), path("out")},
         {"cp", path("diff-3"), path("out")}},
    };

    // Each output starts from nothing and the disk from a clean state, so neither program
    // pays for the other's truncation or write-back; the order alternates between runs.
    auto timed = [&](const std::vector<std::string>& command) {
        std::remove(path("out").c_str());
        sync();
        const Measurement m = RunTimed(command);
        if (m.status != 0) {
            std::fprintf(stderr, "%s failed with status %d\n", command[0].c_str(), m.status);
            std::exit(1);
        }
        return m;
    };
    for (int run = 0; run < runs; ++run) {
        for (Scenario& s : scenarios) {
            Measurement p;
            Measurement c;
            if (run % 2 == 0) {
                c = timed(s.cp);
                p = timed(s.plyshift);
            } else {
                p = timed(s.plyshift);
                c = timed(s.cp);
            }
            s.plyshiftSeconds.push_back(p.seconds);
            s.cpSeconds.push_back(c.seconds);
            s.ratios.push_back(p.seconds / c.seconds);
            s.cpuRatios.push_back(p.cpuSeconds / c.cpuSeconds);
            s.maxRssKiB = std::max(s.maxRssKiB, p.maxRssKiB);
        }
    }
    std::remove(path("out").c_str());

    std::printf(
        "\n%d interleaved runs each, medians; ratio = Plyshift / cp, wall time of each pair\n",
        runs);
    std::printf("(CPU ratio: user + system time, less sensitive to other load on the machine)\n");
    std::printf("%-27s %9s %9s %7s %7s %7s %9s %11s\n", "case", "program", "cp", "ratio", "best",
                "worst", "CPU ratio", "peak RSS");
    for (const Scenario& s : scenarios) {
        const auto [best, worst] = std::minmax_element(s.ratios.begin(), s.ratios.end());
        std::printf("%-27s %8.3fs %8.3fs %7.2f %7.2f %7.2f %9.2f %7ld KiB\n", s.name.c_str(),
                    Median(s.plyshiftSeconds), Median(s.cpSeconds), Median(s.ratios), *best, *worst,
                    Median(s.cpuRatios), s.maxRssKiB);
    }

    // The same run on a target 16 times smaller: the peak memory must not follow the size.
    long smallRss = 0;
    for (const char* ref : {"ref-1m", "ref-3"}) {
        std::remove(path("out").c_str());
        smallRss = std::max(
            smallRss,
            RunTimed({plyshift, "1", path(ref), path("small-target"), path("out")}).maxRssKiB);
    }
    std::remove(path("out").c_str());
    std::printf("peak RSS of Plyshift for a %llu MiB target: %ld KiB\n",
                static_cast<unsigned long long>(targetSize >> 24), smallRss);
    return 0;
}
