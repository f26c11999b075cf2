// Runs a fuzz target without libFuzzer: over every file of the folders and every file named on
// the command line, in name order, each as one input. Any failure names the input it came from;
// no input at all is a failure too, since a corpus that went missing must not pass unseen.

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

// The input being run, for the handlers below; set before each run.
char currentInput[4096] = "";

void SayWhichInput() {
    std::fprintf(stderr, "fuzz replay: failed on input %s\n", currentInput);
    std::fflush(stderr);
}

extern "C" void OnAbort(int) {
    SayWhichInput();
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

bool CollectInputs(const fs::path& given, std::vector<fs::path>& inputs) {
    std::error_code error;
    if (fs::is_directory(given, error)) {
        std::vector<fs::path> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(given, error)) {
            if (entry.is_regular_file(error)) {
                found.push_back(entry.path());
            }
        }
        std::sort(found.begin(), found.end());
        inputs.insert(inputs.end(), found.begin(), found.end());
        return !error;
    }
    if (fs::is_regular_file(given, error)) {
        inputs.push_back(given);
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER_OR_FILE...\n", argv[0]);
        return 2;
    }
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (!CollectInputs(argv[i], inputs)) {
            std::fprintf(stderr, "fuzz replay: cannot read %s\n", argv[i]);
            return 2;
        }
    }
    if (inputs.empty()) {
        std::fputs("fuzz replay: no inputs found\n", stderr);
        return 2;
    }
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(SayWhichInput);
#endif
    std::signal(SIGABRT, OnAbort);
    for (const fs::path& input : inputs) {
        std::snprintf(currentInput, sizeof currentInput, "%s", input.string().c_str());
        std::ifstream file(input, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "fuzz replay: cannot read %s\n", currentInput);
            return 2;
        }
        const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                      std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("fuzz replay: %s inputs passed\n", std::to_string(inputs.size()).c_str());
    return 0;
}
