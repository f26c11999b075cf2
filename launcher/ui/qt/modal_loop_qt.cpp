#include "ui/qt/modal_loop_qt.h"

#include <algorithm>
#include <vector>

namespace pelldrake::ui::qt {

namespace {

// Innermost last. Only the GUI thread runs modal loops.
std::vector<QEventLoop*> runningLoops;
bool quitRequested = false;

}  // namespace

bool ModalLoop::Run() {
    if (exitRequested) {
        return true;
    }
    if (quitRequested) {
        return false;
    }
    runningLoops.push_back(&loop);
    loop.exec(QEventLoop::DialogExec);
    runningLoops.erase(std::find(runningLoops.begin(), runningLoops.end(), &loop));
    return exitRequested;
}

void ModalLoop::Exit() {
    exitRequested = true;
    loop.exit(0);
}

void RequestQuit() {
    // QCoreApplication::exit is not used: it would make every later event loop of the process
    // return at once, including the message box and dialogs of a launcher started afterwards
    // in the same process, with no way to take it back.
    quitRequested = true;
    for (QEventLoop* loop : runningLoops) {
        loop->exit(0);
    }
}

bool QuitRequested() {
    return quitRequested;
}

void DiscardQuitRequest() {
    quitRequested = false;
}

}  // namespace pelldrake::ui::qt
