// Stands in for a game, a manual viewer or the DOS emulator in the launcher's tests. It
// records how it was started in "<its own path>.record" (appended, one record per start),
// then, if "<its own path>.hold" exists, says so in "<its own path>.started" and waits until
// the test removes the hold file.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <limits.h>
#include <unistd.h>
#endif

namespace {

std::string OwnPath() {
#ifdef _WIN32
    char buffer[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    return std::string(buffer, length);
#else
    char buffer[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    return length > 0 ? std::string(buffer, static_cast<size_t>(length)) : std::string();
#endif
}

std::string CurrentDirectory() {
#ifdef _WIN32
    char buffer[MAX_PATH];
    DWORD length = GetCurrentDirectoryA(MAX_PATH, buffer);
    return std::string(buffer, length);
#else
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
#endif
}

std::string RawCommandLine() {
#ifdef _WIN32
    return GetCommandLineA();
#else
    return std::string();
#endif
}

// Asks without opening the file: while held, the stand-in keeps no descriptor of its own, so a
// test sees only what its starter handed on.
bool Exists(const std::string& path) {
#ifdef _WIN32
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
#else
    return access(path.c_str(), F_OK) == 0;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    const std::string self = OwnPath();
    if (FILE* record = std::fopen((self + ".record").c_str(), "ab")) {
        std::fprintf(record, "cwd=%s\ncmdline=%s\n", CurrentDirectory().c_str(),
                     RawCommandLine().c_str());
        for (int i = 1; i < argc; ++i) {
            std::fprintf(record, "arg=%s\n", argv[i]);
        }
        std::fprintf(record, "end\n");
        std::fclose(record);
    }
    const std::string hold = self + ".hold";
    if (Exists(hold)) {
        if (FILE* started = std::fopen((self + ".started").c_str(), "wb")) {
            std::fclose(started);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (Exists(hold) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    return 0;
}
