#include <windows.h>

#include "ui/platform.h"
#include "ui/win32/impl_win32.h"

namespace pelldrake::ui {

Bitmap::Bitmap() : impl(std::make_unique<Impl>()) {}

Bitmap::~Bitmap() {
    Clear();
}

void Bitmap::LoadChecked(const std::string& path, const std::string& /*bytes*/) {
    // From the file, as the launcher has always loaded its picture: in its own size, as a
    // device-independent section.
    impl->handle =
        static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0,
                                        LR_CREATEDIBSECTION | LR_DEFAULTSIZE | LR_LOADFROMFILE));
}

void Bitmap::Clear() {
    if (impl->handle != nullptr) {
        DeleteObject(impl->handle);
        impl->handle = nullptr;
    }
}

bool Bitmap::IsEmpty() const {
    return impl->handle == nullptr;
}

}  // namespace pelldrake::ui
