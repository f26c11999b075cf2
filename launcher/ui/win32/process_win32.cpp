#include <windows.h>

#include <utility>

#include "ui/platform.h"
#include "ui/win32/impl_win32.h"

namespace pelldrake::ui {

Process::Process() = default;

Process::Process(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}

// Every start hands back its process handle; closing it here keeps a long session of clicks
// from piling up handles to games that ended long ago.
Process::~Process() {
    if (impl && impl->handle != nullptr) {
        CloseHandle(impl->handle);
    }
}

Process::Process(Process&& other) noexcept = default;

Process& Process::operator=(Process&& other) noexcept {
    if (this != &other) {
        Process discarded(std::move(*this));
        impl = std::move(other.impl);
    }
    return *this;
}

bool Process::IsValid() const {
    return impl && impl->handle != nullptr;
}

void Process::Wait() {
    if (IsValid()) {
        WaitForSingleObject(impl->handle, INFINITE);
    }
}

}  // namespace pelldrake::ui
