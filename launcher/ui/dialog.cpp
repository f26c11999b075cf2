// The parts of the dialog framework that are the same on every platform: data exchange and
// the default handlers. Everything that touches a window is in the backends.
#include "ui/platform.h"

namespace pelldrake::ui {

void DDX_Check(DataExchange& dx, int id, int& value) {
    if (dx.saveAndValidate) {
        value = dx.dialog.IsItemChecked(id) ? 1 : 0;
    } else {
        dx.dialog.SetItemChecked(id, value != 0);
    }
}

Dialog* Dialog::Owner() const {
    // As the framework does it: the main window stays disabled while a dialog opened without
    // a parent is open.
    if (parent != nullptr) {
        return parent;
    }
    App* app = TheApp();
    return app != nullptr && app->MainWindow() != this ? app->MainWindow() : nullptr;
}

bool Dialog::UpdateData(bool saveAndValidate) {
    DataExchange dx{*this, saveAndValidate};
    DoDataExchange(dx);
    return true;
}

bool Dialog::OnInitDialog() {
    // The controls start out showing the fields.
    UpdateData(false);
    return true;
}

void Dialog::DoDataExchange(DataExchange&) {}

void Dialog::OnCommand(int id) {
    if (id == kIdOk) {
        OnOK();
    } else if (id == kIdCancel) {
        OnCancel();
    }
}

void Dialog::OnOK() {
    if (UpdateData(true)) {
        EndDialog(kIdOk);
    }
}

void Dialog::OnCancel() {
    EndDialog(kIdCancel);
}

bool Dialog::OnSysCommand(unsigned) {
    return false;
}

bool Dialog::OnPaint() {
    return false;
}

bool Dialog::OnEraseBkgnd(Canvas&) {
    return false;
}

const Icon* Dialog::OnQueryDragIcon() {
    return nullptr;
}

}  // namespace pelldrake::ui
