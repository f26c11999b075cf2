/*
 * Starts a program with fork and execv, collects its standard output through a pipe if asked, and
 * returns its exit status. A run that could not be started or did not exit normally gives -1000,
 * which lies outside 0..255 and so matches no reported status.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "plyshift/test_process.h"

namespace plyshift::test {

int RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
    return RunProgram(program, arguments, nullptr);
}

int RunProgram(const std::string& program, const std::vector<std::string>& arguments,
               std::string* output) {
    std::vector<char*> argv;
    // The pointers lead into program and arguments, which both outlive the call; the casts are
    // there because execv takes non-const pointers.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    int outputPipe[2] = {-1, -1};
    if (output != nullptr && pipe(outputPipe) != 0) {
        return -1000;
    }
    const pid_t child = fork();
    if (child == 0) {
        if (output != nullptr) {
            dup2(outputPipe[1], STDOUT_FILENO);
            close(outputPipe[0]);
            close(outputPipe[1]);
        }
        execv(program.c_str(), argv.data());
        // Reached only if execv failed. _exit skips the exit handlers and stream buffers copied
        // from the parent.
        _exit(127);
    }
    if (output != nullptr) {
        // Read to the end before waiting: a child that fills the pipe waits for its reader.
        close(outputPipe[1]);
        output->clear();
        char buffer[4096];
        ssize_t got = 0;
        while ((got = read(outputPipe[0], buffer, sizeof buffer)) > 0 ||
               (got < 0 && errno == EINTR)) {
            // An interrupted read adds nothing and is tried again.
            output->append(buffer, got > 0 ? static_cast<std::size_t>(got) : 0);
        }
        close(outputPipe[0]);
    }
    int waitStatus = 0;
    if (child < 0 || waitpid(child, &waitStatus, 0) != child || !WIFEXITED(waitStatus)) {
        return -1000;
    }
    return WEXITSTATUS(waitStatus);
}

// A POSIX parent gets the low eight bits of what main returned: -1 arrives as 255.
int ReportedStatus(Status status) {
    return static_cast<int>(status) & 0xFF;
}

}  // namespace plyshift::test
