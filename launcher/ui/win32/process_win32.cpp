#include <windows.h>

#include "ui/platform.h"
#include "ui/win32/impl_win32.h"

namespace pelldrake::ui {

// Every start hands back its process handle; closing it here keeps a long session of clicks
// from piling up handles to games that ended long ago.
void Process::Release::operator()(Impl* impl) const {
    CloseHandle(impl->handle);
    delete impl;
}

void Process::Wait() {
    if (IsValid()) {
        WaitForSingleObject(handle->handle, INFINITE);
    }
}

}  // namespace pelldrake::ui
