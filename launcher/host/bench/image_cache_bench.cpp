// Times the copies a direct start and the manual make out of a disc image, each as the launcher
// makes it: the image opened (its tree read), then the copy. Three cases: cold (the image's
// pages dropped from the page cache, the user's cache empty: the first start after the image was
// put there), the first copy with the image in memory (the user's cache empty), and reused (the
// copy there: every later start). Started by image_cache_bench.sh; usage:
//   image_cache_bench IMAGE CACHE_FOLDER RUNS PATH_IN_IMAGE...
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/disc_image_files.h"
#include "host/image_cache.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Case {
    const char* name;
    bool dropImage;
    bool emptyCache;
};
const Case kCases[] = {
    {"cold", true, true},
    {"image in memory", false, true},
    {"reused", false, false},
};
constexpr std::size_t kCaseCount = sizeof kCases / sizeof kCases[0];

// The image's pages out of the page cache, as after a reboot: for this file alone, so that the
// rest of the machine keeps its own.
void DropFromPageCache(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        fdatasync(fd);
        posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        close(fd);
    }
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s IMAGE CACHE_FOLDER RUNS PATH_IN_IMAGE...\n", argv[0]);
        return 2;
    }
    const std::string imagePath = argv[1];
    const std::string cache = argv[2];
    const int runs = std::atoi(argv[3]);
    const std::vector<std::string> paths(argv + 4, argv + argc);
    // By path and case: the milliseconds to open the image, and to copy.
    std::vector<std::vector<std::vector<double>>> opened(
        paths.size(), std::vector<std::vector<double>>(kCaseCount));
    auto copied = opened;
    std::vector<std::uint64_t> bytes(paths.size());
    const auto always = [](std::uint64_t, std::uint64_t) { return true; };
    // Run 0 warms what is not measured (the program's own pages, the cache folder's disk).
    for (int run = 0; run <= runs; ++run) {
        for (std::size_t p = 0; p < paths.size(); ++p) {
            for (std::size_t c = 0; c < kCaseCount; ++c) {
                if (kCases[c].emptyCache) {
                    std::filesystem::remove_all(cache);
                }
                if (kCases[c].dropImage) {
                    DropFromPageCache(imagePath);
                }
                std::string why;
                const Clock::time_point start = Clock::now();
                const auto image =
                    pelldrake::OpenDiscImage(imagePath, pelldrake::ImageTree::Joliet, &why);
                const Clock::time_point open = Clock::now();
                const auto copy = image ? pelldrake::CopyOutOfImage(*image, imagePath,
                                                                    image->Root() + "/" + paths[p],
                                                                    cache, always, &why)
                                        : std::nullopt;
                const Clock::time_point end = Clock::now();
                if (!copy) {
                    std::fprintf(stderr, "%s: %s\n", paths[p].c_str(), why.c_str());
                    return 1;
                }
                bytes[p] = pelldrake::BytesToCopy(*image, image->Root() + "/" + paths[p]);
                if (run > 0) {
                    using Ms = std::chrono::duration<double, std::milli>;
                    opened[p][c].push_back(Ms(open - start).count());
                    copied[p][c].push_back(Ms(end - open).count());
                }
            }
        }
    }
    std::filesystem::remove_all(cache);
    for (std::size_t p = 0; p < paths.size(); ++p) {
        std::printf("%s: %.1f KiB to copy (medians of %d runs)\n", paths[p].c_str(),
                    static_cast<double>(bytes[p]) / 1024, runs);
        for (std::size_t c = 0; c < kCaseCount; ++c) {
            std::printf("  %-16s open the image %8.2f ms   copy %8.2f ms   together %8.2f ms\n",
                        kCases[c].name, Median(opened[p][c]), Median(copied[p][c]),
                        Median(opened[p][c]) + Median(copied[p][c]));
        }
    }
    return 0;
}
