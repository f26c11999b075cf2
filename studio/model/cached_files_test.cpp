/*
 * Checks that CachedFiles gives the right answers three rounds running while asking for each fact
 * once. Calls pass from the cache to CountingFiles, which tallies them, and on to files in memory.
 */
#include "studio/model/cached_files.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/files/in_memory_files.h"

namespace pelldrake::studio {
namespace {

// Files that count what is asked of them.
class CountingFiles : public HostFiles {
public:
    explicit CountingFiles(const HostFiles& files) : files(files) {}
    EntryKind Kind(const std::string& path) const override {
        ++asked["kind " + path];
        return files.Kind(path);
    }
    std::vector<std::string> List(const std::string& folder) const override {
        ++asked["list " + folder];
        return files.List(folder);
    }
    std::optional<std::string> Read(const std::string& path, std::size_t maxBytes) const override {
        // Counted per limit, as the cache treats reads of 2 and of 100 bytes as separate facts.
        ++asked["read " + path + " " + std::to_string(maxBytes)];
        return files.Read(path, maxBytes);
    }
    bool IsExecutable(const std::string& path) const override {
        ++asked["exec " + path];
        return files.IsExecutable(path);
    }
    std::optional<std::uint64_t> Size(const std::string& path) const override {
        ++asked["size " + path];
        return files.Size(path);
    }
    // Mutable because the overrides that count are const.
    mutable std::map<std::string, int> asked;

private:
    const HostFiles& files;
};

TEST(CachedFilesTest, AsksEachFactOnceAndGivesTheSameAnswers) {
    InMemoryFiles disk;
    disk.AddFile("/c/GAME/GAME.EXE", "MZ program");
    CountingFiles counting(disk);
    const CachedFiles cached(counting);
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(cached.Kind("/c/GAME"), EntryKind::Folder);
        EXPECT_EQ(cached.Kind("/c/NONE"), EntryKind::Missing);
        EXPECT_EQ(cached.List("/c/GAME"), std::vector<std::string>{"GAME.EXE"});
        EXPECT_EQ(cached.Read("/c/GAME/GAME.EXE", 2), "MZ");
        EXPECT_EQ(cached.Read("/c/GAME/GAME.EXE", 100), "MZ program");
        // The expected value comes from disk directly; asking counting would add to the tally
        // under test.
        EXPECT_EQ(cached.IsExecutable("/c/GAME/GAME.EXE"), disk.IsExecutable("/c/GAME/GAME.EXE"));
        EXPECT_EQ(cached.Size("/c/GAME/GAME.EXE"), 10u);
    }
    for (const auto& [what, times] : counting.asked) {
        EXPECT_EQ(times, 1) << what;
    }
    // Two kinds, one list, two reads, one executable and one size make 7. This also keeps the loop
    // above from passing on an empty tally.
    EXPECT_EQ(counting.asked.size(), 7u);
}

}  // namespace
}  // namespace pelldrake::studio
