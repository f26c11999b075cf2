#include <windows.h>

#include <utility>

#include "ui/platform.h"
#include "ui/win32/impl_win32.h"

namespace pelldrake::ui {

NamedMutex::NamedMutex() = default;

NamedMutex::NamedMutex(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}

NamedMutex::~NamedMutex() {
    Close();
}

NamedMutex::NamedMutex(NamedMutex&& other) noexcept = default;

NamedMutex& NamedMutex::operator=(NamedMutex&& other) noexcept {
    if (this != &other) {
        Close();
        impl = std::move(other.impl);
    }
    return *this;
}

bool NamedMutex::IsValid() const {
    return impl && impl->handle != nullptr;
}

bool NamedMutex::AlreadyExisted() const {
    return impl && impl->alreadyExisted;
}

void NamedMutex::Close() {
    if (impl && impl->handle != nullptr) {
        CloseHandle(impl->handle);
        impl->handle = nullptr;
    }
}

namespace platform {

NamedMutex CreateNamedMutex(const std::string& name) {
    auto impl = std::make_unique<NamedMutex::Impl>();
    // Passed as read, also when empty: the kernel then makes an unnamed mutex, which never
    // already exists.
    impl->handle = CreateMutexA(nullptr, FALSE, name.c_str());
    impl->alreadyExisted = impl->handle != nullptr && GetLastError() == ERROR_ALREADY_EXISTS;
    return NamedMutex(std::move(impl));
}

}  // namespace platform

}  // namespace pelldrake::ui
