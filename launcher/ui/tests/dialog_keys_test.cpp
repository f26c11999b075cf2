/*
 * Checks which command Enter and Escape give in a dialog, from the focused control and the state
 * of the others. Enter takes the focused push button, else the default button, else IDOK; Escape
 * gives IDCANCEL. A disabled control with the resulting ID blocks the command.
 */
#include "ui/dialog_keys.h"

#include <gtest/gtest.h>

#include "res/resource.h"
#include "ui/platform.h"

namespace pelldrake::ui {
namespace {

using res::ControlKind;

constexpr int kNone = 0;  // the expected answer when the dialog manager only beeps

struct KeyCase {
    const char* name;
    DialogKey key;
    int focusedIndex;  // into the case's controls; -1 for none
    std::vector<ControlState> controls;
    int command;
};

// The controls the cases are put together from; each case holds copies of them.
const ControlState kStart{IDC_START1, ControlKind::PushButton, true};
const ControlState kQuit{kIdCancel, ControlKind::PushButton, true};
const ControlState kBox{IDC_CLOSE_ON_START, ControlKind::AutoCheckBox, true};
const ControlState kOk{kIdOk, ControlKind::DefPushButton, true};

// Works on its own copy, so the shared constants above stay enabled for the other cases.
ControlState Disabled(ControlState control) {
    control.enabled = false;
    return control;
}

TEST(CommandForKey, GivesWhatTheWindowsDialogManagerGives) {
    const KeyCase cases[] = {
        {"enter on a push button clicks it",
         DialogKey::Enter,
         0,
         {kStart, kQuit, kBox},
         IDC_START1},
        {"enter on the quit button", DialogKey::Enter, 1, {kStart, kQuit, kBox}, kIdCancel},
        {"enter on a check box without default button is IDOK",
         DialogKey::Enter,
         2,
         {kStart, kQuit, kBox},
         kIdOk},
        {"enter without focus is IDOK", DialogKey::Enter, -1, {kStart, kQuit}, kIdOk},
        {"enter on a check box goes to the default button",
         DialogKey::Enter,
         1,
         {kOk, kBox},
         kIdOk},
        {"enter with a disabled default button beeps",
         DialogKey::Enter,
         -1,
         {Disabled(kOk)},
         kNone},
        {"escape is IDCANCEL", DialogKey::Escape, 0, {kStart, kQuit}, kIdCancel},
        {"escape with the quit button disabled beeps",
         DialogKey::Escape,
         0,
         {kStart, Disabled(kQuit)},
         kNone},
        {"escape without a cancel button still cancels", DialogKey::Escape, -1, {kOk}, kIdCancel},
        {"the first control of an ID decides",
         DialogKey::Escape,
         -1,
         {Disabled(kQuit), kQuit},
         kNone},
    };
    for (const KeyCase& c : cases) {
        // Points into the case's own list, so the focused control is one of those passed along; -1
        // becomes a null pointer for no focus.
        const ControlState* focused = c.focusedIndex >= 0 ? &c.controls[c.focusedIndex] : nullptr;
        // An empty answer is turned into kNone, which lets the beeping cases sit in the same
        // table.
        EXPECT_EQ(CommandForKey(c.key, focused, c.controls).value_or(kNone), c.command) << c.name;
    }
}

}  // namespace
}  // namespace pelldrake::ui
