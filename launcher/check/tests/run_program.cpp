/*
 * Runs a program for the tests by having the platform's RunRedirected send its standard output and
 * error to two files in a scratch folder, then reads both back as bytes.
 */
#include "check/tests/run_program.h"

#include <fstream>
#include <sstream>

#include "testing/scratch_folder.h"

namespace pelldrake::check::testing {

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps line ends as the program wrote them. A file that was never created reads
    // as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
    const test_support::ScratchFolder folder("pelldrake-check-run-");
    const std::filesystem::path outputFile = folder.Root() / "output";
    const std::filesystem::path errorFile = folder.Root() / "errors";
    ProgramRun run;
    run.status = RunRedirected(program, arguments, outputFile, errorFile);
    run.output = ReadFile(outputFile);
    run.errors = ReadFile(errorFile);
    return run;
}

}  // namespace pelldrake::check::testing
