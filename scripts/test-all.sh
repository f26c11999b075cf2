#!/usr/bin/env bash
# Builds everything - Linux (Qt launcher), Linux under sanitizers, Windows i686 (the shipping
# build) and Windows x86_64 - and runs every test: the native ones, and the Windows ones under
# 64-bit Wine, all on a virtual display.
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
sh launcher/core/tools/ini_diff.sh build/linux/launcher/core/tools/ini_corpus \
    build/linux/launcher/core/tools/ini_probe build/win64/launcher/core/tools/ini_probe.exe

step "build win32 (i686, the shipping build)"
cmake --preset win32 >/dev/null
cmake --build --preset win32

step "all builds and tests passed"
