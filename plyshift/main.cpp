#include <cstdio>

#include "plyshift/help.h"
#include "plyshift/run.h"

// Plyshift mode reference input output: prints nothing, reports through its exit status. Only
// what the command line asks to see instead of a run (on Linux, its usage or version) is printed.
int main(int argc, char** argv) {
    if (const std::optional<std::string> text = plyshift::RequestedText(argc, argv)) {
        std::fputs(text->c_str(), stdout);
        return 0;
    }
    return static_cast<int>(plyshift::Run(argc, argv));
}
