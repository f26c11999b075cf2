#include <sys/wait.h>
#include <unistd.h>

#include "plyshift/test_process.h"

namespace plyshift::test {

int RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        execv(program.c_str(), argv.data());
        _exit(127);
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
