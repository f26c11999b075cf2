#include "ui/tests/compilation_fixture.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace pelldrake::ui::testing {

namespace fs = std::filesystem;

namespace {

// Wine now and then stalls a process for many seconds; waits end as soon as their condition holds.
constexpr auto kPatience = std::chrono::seconds(60);

// Appends to the file name itself, as += on a path adds no separator: game.exe becomes
// game.exe.record, not a file below it.
fs::path WithSuffix(fs::path path, const char* suffix) {
    return path += suffix;
}

}  // namespace

// previousDirectory is read in the initialiser list, before the body changes the directory;
// relative paths then resolve below Root().
Compilation::Compilation()
    : folder("Pelldrake Test Compilation "), previousDirectory(fs::current_path()) {
    fs::current_path(Root());
}

Compilation::~Compilation() {
    // Out of the folder before it goes.
    std::error_code ignored;
    // The overload with an error code, because a destructor must not throw if the old directory
    // has gone.
    fs::current_path(previousDirectory, ignored);
}

void Compilation::WriteIni(const std::string& bytes) {
    WriteFile("Pelldrake.ini", bytes);
}

void Compilation::WriteFile(const std::string& relative, const std::string& bytes) {
    const fs::path path = Root() / fs::u8path(relative);
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

fs::path Compilation::PlaceStandIn(const std::string& relative) {
    const fs::path path = Root() / fs::u8path(relative);
    fs::create_directories(path.parent_path());
    fs::copy_file(PELLDRAKE_STAND_IN, path, fs::copy_options::overwrite_existing);
    return path;
}

std::string UniqueName(const std::string& stem) {
    static std::atomic<int> counter{0};
    const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
    // The time separates processes, the counter separates names made within one clock tick.
    return stem + " " + std::to_string(stamp) + "-" + std::to_string(counter++);
}

// A record counts once its end line is there, so one still being written is left out; a missing
// file gives an empty list.
std::vector<StartRecord> ReadStartRecords(const fs::path& standIn) {
    std::vector<StartRecord> records;
    std::ifstream in(WithSuffix(standIn, ".record"), std::ios::binary);
    StartRecord current;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("cwd=", 0) == 0) {
            current.cwd = line.substr(4);
        } else if (line.rfind("cmdline=", 0) == 0) {
            current.commandLine = line.substr(8);
        } else if (line.rfind("arg=", 0) == 0) {
            current.arguments.push_back(line.substr(4));
        } else if (line == "end") {
            records.push_back(current);
            current = StartRecord{};
        }
    }
    return records;
}

bool WaitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        // Checked after done(), so the condition is asked at least once.
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::vector<StartRecord> WaitForStartRecords(const fs::path& standIn, std::size_t count) {
    std::vector<StartRecord> records;
    // The result is dropped: after a timeout the caller sees too few records and judges by their
    // number.
    WaitUntil([&] {
        records = ReadStartRecords(standIn);
        return records.size() >= count;
    });
    return records;
}

bool WaitForFile(const fs::path& path) {
    return WaitUntil([&] { return fs::exists(path); });
}

void Hold(const fs::path& standIn) {
    std::ofstream(WithSuffix(standIn, ".hold")) << "hold";
}

void Release(const fs::path& standIn) {
    std::error_code ignored;
    fs::remove(WithSuffix(standIn, ".hold"), ignored);
}

fs::path StartedMarker(const fs::path& standIn) {
    return WithSuffix(standIn, ".started");
}

}  // namespace pelldrake::ui::testing
