#include "ui/dialog_keys.h"

#include "ui/platform.h"

namespace pelldrake::ui {

bool IsPushButton(res::ControlKind kind) {
    return kind == res::ControlKind::PushButton || kind == res::ControlKind::DefPushButton;
}

namespace {

int EnterCommand(const ControlState* focused, const std::vector<ControlState>& controls) {
    if (focused != nullptr && IsPushButton(focused->kind)) {
        return focused->id;
    }
    for (const ControlState& control : controls) {
        if (control.kind == res::ControlKind::DefPushButton) {
            return control.id;
        }
    }
    return kIdOk;
}

}  // namespace

std::optional<int> CommandForKey(DialogKey key, const ControlState* focused,
                                 const std::vector<ControlState>& controls) {
    const int command = key == DialogKey::Enter ? EnterCommand(focused, controls) : kIdCancel;
    // The first control of that ID decides, as GetDlgItem finds it; a command without a control
    // (IDOK in a dialog without an OK button) is given all the same.
    for (const ControlState& control : controls) {
        if (control.id == command) {
            return control.enabled ? std::optional<int>(command) : std::nullopt;
        }
    }
    return command;
}

}  // namespace pelldrake::ui
