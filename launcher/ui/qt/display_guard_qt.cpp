/*
 * Swaps Qt's message handler for one that stores messages while the application object is made.
 * GuardDisplayConnection must come first, and ReleaseDisplayGuard afterwards prints what was
 * stored. A fatal message in between is reported as a display failure and ends the program with
 * status 2.
 */
#include "ui/qt/display_guard_qt.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "ui/qt/translations_qt.h"

namespace pelldrake::ui::qt {

namespace {

const char* guardedCommand = "";
// Qt's messages while it connects to the display, held back until it has connected.
std::vector<QString> heldMessages;

void HoldMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages.push_back(text);
        return;
    }
    const bool named =
        std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    const QString problem =
        named
            ? Translate("DisplayGuard", QT_TRANSLATE_NOOP("DisplayGuard",
                                                          "cannot open the display that DISPLAY or "
                                                          "WAYLAND_DISPLAY names"))
            : Translate("DisplayGuard",
                        QT_TRANSLATE_NOOP("DisplayGuard",
                                          "no display: neither DISPLAY nor WAYLAND_DISPLAY is "
                                          "set"));
    std::fprintf(stderr, "%s: %s\n", guardedCommand, problem.toStdString().c_str());
    // Returning would let Qt go on to abort. _Exit also runs no destructors or exit handlers, and
    // the held messages are dropped unprinted.
    std::_Exit(2);
}

}  // namespace

void GuardDisplayConnection(const char* command) {
    // Only the pointer is kept, so the string must stay valid until the guard is released.
    guardedCommand = command;
    qInstallMessageHandler(HoldMessage);
}

void ReleaseDisplayGuard() {
    qInstallMessageHandler(nullptr);
    for (const QString& text : std::exchange(heldMessages, {})) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    }
}

}  // namespace pelldrake::ui::qt
