#pragma once

// What the Qt test driver needs set up before the first dialog opens.

namespace pelldrake::ui::testing {

// Starts following our windows' show and hide events, so that IsVisible can be asked from any
// thread; call once, after the QApplication exists.
void WatchWindows();

}  // namespace pelldrake::ui::testing
