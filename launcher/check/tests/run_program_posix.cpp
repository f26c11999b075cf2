/*
 * Starts a program with posix_spawn, its standard streams opened by file actions, and turns its
 * wait status into an exit status.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "check/tests/run_program.h"

extern char** environ;

namespace pelldrake::check::testing {

int RunRedirected(const std::string& program, const std::vector<std::string>& arguments,
                  const std::filesystem::path& outputFile, const std::filesystem::path& errorFile) {
    constexpr int kNewFile = O_WRONLY | O_CREAT | O_TRUNC;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A program that reads its input meets the end of the file at once instead of waiting on the
    // terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), kNewFile, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), kNewFile, 0600);
    // The pointers borrow from program and arguments, so both must stay unchanged until the spawn.
    // The list starts with the program itself and ends with a null pointer.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    int result = -1;
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        pid_t waited = 0;
        // A signal may cut the wait short; any other failure will not pass by waiting again.
        do {
            waited = waitpid(child, &status, 0);
        } while (waited < 0 && errno == EINTR);
        // A child ended by a signal has no exit status, so result stays -1.
        if (waited == child && WIFEXITED(status)) {
            result = WEXITSTATUS(status);
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

}  // namespace pelldrake::check::testing
