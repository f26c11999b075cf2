#include <windows.h>

#include <utility>

#include "ui/platform.h"
#include "ui/win32/impl_win32.h"

namespace pelldrake::ui {

void NamedMutex::Release::operator()(Impl* impl) const {
    CloseHandle(impl->handle);
    delete impl;
}

namespace platform {

NamedMutex CreateNamedMutex(const std::string& name) {
    // Passed as read, also when empty: the kernel then makes an unnamed mutex, which never
    // already exists.
    HANDLE handle = CreateMutexA(nullptr, FALSE, name.c_str());
    if (handle == nullptr) {
        return NamedMutex();
    }
    const bool alreadyExisted = GetLastError() == ERROR_ALREADY_EXISTS;
    return NamedMutex(NamedMutex::Handle(new NamedMutex::Impl{handle}), alreadyExisted);
}

}  // namespace platform

}  // namespace pelldrake::ui
