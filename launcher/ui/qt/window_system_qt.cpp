#include "ui/qt/window_system_qt.h"

#include <QGuiApplication>

#ifdef PELLDRAKE_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace pelldrake::ui::qt {

void SyncWithWindowSystem() {
#ifdef PELLDRAKE_HAVE_XCB
    // A round trip: once the server has answered, it has handled every earlier request of this
    // connection. QGuiApplication::sync would do this too, but it handles pending events on the
    // way, which could start a second game from a click still queued.
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    if (x11 != nullptr && x11->connection() != nullptr) {
        xcb_connection_t* connection = x11->connection();
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
#endif
}

}  // namespace pelldrake::ui::qt
