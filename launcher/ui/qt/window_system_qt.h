#pragma once

namespace pelldrake::ui::qt {

// Waits until the window system has carried out every request made so far (shown, hidden,
// moved windows), without handling any event: the caller may block the thread next.
void SyncWithWindowSystem();

}  // namespace pelldrake::ui::qt
