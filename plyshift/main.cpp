#include "plyshift/run.h"

// Plyshift mode reference input output: prints nothing, reports through its exit status.
int main(int argc, char** argv) {
    return static_cast<int>(plyshift::Run(argc, argv));
}
