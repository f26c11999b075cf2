#include <windows.h>

#include "ui/platform.h"
#include "ui/win32/impl_win32.h"

namespace pelldrake::ui {

Icon::Icon() : impl(std::make_unique<Impl>()) {}

// Icons from LoadIconA are shared by the system and are never destroyed by their user.
Icon::~Icon() = default;

void Icon::LoadFromResource(int id) {
    impl->handle = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
}

}  // namespace pelldrake::ui
