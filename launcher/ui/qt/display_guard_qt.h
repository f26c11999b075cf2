#pragma once

// Where Qt cannot connect to a display, it prints a screenful that ends in advice to reinstall
// and an abort. The Qt programs guard their start with this instead: one line that says what is
// wrong, and status 2.

namespace pelldrake::ui::qt {

// From here until ReleaseDisplayGuard, Qt's messages are held back, and a failure to connect to
// the display ends the program with one line on stderr that begins with command.
void GuardDisplayConnection(const char* command);

// Once the application object is made: the held messages are printed as Qt would have.
void ReleaseDisplayGuard();

}  // namespace pelldrake::ui::qt
