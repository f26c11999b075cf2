#pragma once

// What the Windows dialog manager makes of Enter, Escape and the close box, for a backend that
// has to decide it itself.

#include <optional>
#include <vector>

#include "res/dialog_templates.h"

namespace pelldrake::ui {

// A control of an open dialog as the keyboard sees it.
struct ControlState {
    int id;
    res::ControlKind kind;
    bool enabled;
};

// A button that gives its command when clicked: a push button, default or not.
bool IsPushButton(res::ControlKind kind);

enum class DialogKey {
    Enter,
    Escape,  // also the close box, which a dialog takes as Cancel
};

// The command that key gives in a dialog with these controls (in template order) while focused
// has the focus (null: none of them): Enter clicks the focused push button, else the template's
// default push button, else gives IDOK; Escape gives IDCANCEL. None when the control of that
// command is there but disabled: the dialog manager only beeps.
std::optional<int> CommandForKey(DialogKey key, const ControlState* focused,
                                 const std::vector<ControlState>& controls);

}  // namespace pelldrake::ui
