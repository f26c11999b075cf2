#!/usr/bin/env bash
# Builds the release packages and says where they are: the zip of the shipping 32-bit Windows
# programs (the win32 build), and the Debian package of the Linux programs (the linux-release
# build, with Debian's hardening flags), which also holds those Windows programs for the
# studio's new compilations; every program stripped.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh package

cmake --preset win32 >/dev/null
cmake --build --preset win32
(cd build/win32 && cpack -G ZIP >/dev/null)
windows_programs="$root/build/win32/programs"
rm -rf "$windows_programs"
cmake --install build/win32 --strip --prefix "$windows_programs" >/dev/null

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake --preset linux-release \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DPELLDRAKE_WINDOWS_PROGRAMS_DIR="$windows_programs" >/dev/null
cmake --build --preset linux-release
(cd build/linux-release && cpack -G DEB >/dev/null)

echo "The packages:"
ls -1 "$root"/build/linux-release/packages/*.deb "$root"/build/win32/packages/*.zip
