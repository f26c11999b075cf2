#pragma once

// What the Qt test driver needs set up before the first dialog opens, and how the test
// program set up the desktop.

#include <QImage>
#include <string>

#include "ui/platform.h"

namespace pelldrake::ui::testing {

// The one font family the test program's desktop offers (its --only-font option); empty when it
// offers the system's fonts.
const std::string& OnlyFontFamily();

// The language the test program's desktop speaks (its --language option, as LANGUAGE names it);
// empty for English.
const std::string& TestLanguage();

// The dialog's window as it stands now, rendered with its controls; a null image while it is not
// open.
QImage GrabDialog(const Dialog& dialog);

// Starts following our windows' show and hide events, so that IsVisible can be asked from any
// thread; call once, after the QApplication exists.
void WatchWindows();

}  // namespace pelldrake::ui::testing
