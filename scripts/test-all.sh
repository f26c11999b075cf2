#!/usr/bin/env bash
# Builds everything - Linux (Qt launcher), Linux under sanitizers, Windows x86_64, and the
# release packages from the Linux release build and Windows i686 (the shipping build) - and runs
# every test: the native ones, the Windows ones under 64-bit Wine, all on a virtual display, and
# the checks of the packages.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh

source scripts/lib/display.sh
start_virtual_display
# A private Wine prefix for this run, made once before tests run side by side in it.
scratch=$(mktemp -d)
export WINEPREFIX="$scratch/wine"
cleanup() {
    WINEPREFIX="$WINEPREFIX" wineserver -k 2>/dev/null || true
    stop_virtual_display
    rm -rf "$scratch"
}
trap cleanup EXIT
cmake/wine-run.sh wineboot --init >/dev/null 2>&1 || true
# Without a window manager, Wine's managed windows make every dialog close wait about two
# seconds; unmanaged ones do not.
cmake/wine-run.sh reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true

step() { printf '\n==== %s\n' "$*"; }

for preset in linux linux-asan win64; do
    step "build $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    step "test $preset"
    ctest --preset "$preset"
done

step "INI readers: ours against Windows' GetPrivateProfileStringA (Wine) over the corpus"
sh launcher/host/tools/ini_diff.sh build/linux/launcher/host/tools/ini_corpus \
    build/linux/launcher/host/tools/ini_probe build/win64/launcher/host/tools/ini_probe.exe

step "release packages (the Debian package and the i686 Windows zip), checked"
scripts/package.sh
packaging/check_packages.sh build/linux-release/packages/pelldrake_*_amd64.deb \
    build/win32/packages/pelldrake-*-windows-i686.zip build/linux-release/examples/compilation

step "all builds and tests passed"
