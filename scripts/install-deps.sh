#!/usr/bin/env bash
# Installs from Debian 12's packages what a job needs, and only what is missing; needs root (or
# sudo).
#   install-deps.sh sample    building the Linux launcher and running it on the sample
#   install-deps.sh package   also the i686 Windows toolchain and Debian's packaging checks
#   install-deps.sh all       everything: also the tests (with a window manager, a Wayland
#                             compositor and the Windows dialog font for Wine), the x86_64
#                             toolchain and Wine, and clang's libFuzzer for the fuzz targets
set -euo pipefail

sample=(
    cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-dejavu-core fonts-liberation2 dosbox
    nasm xdg-utils libarchive-dev
    xvfb xauth x11-utils xdotool imagemagick
)
package=(
    "${sample[@]}"
    g++-mingw-w64-i686-win32 binutils-mingw-w64-i686 dpkg-dev lintian desktop-file-utils
    appstream
)
all=(
    "${package[@]}"
    googletest libgtest-dev g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64
    fonts-wine openbox x11-xkb-utils python3 weston xwayland qt6-wayland groff-base
    clang libclang-rt-14-dev llvm-14 nlohmann-json3-dev xorriso
)

case "${1:-all}" in
    sample) wanted=("${sample[@]}") ;;
    package) wanted=("${package[@]}") ;;
    all) wanted=("${all[@]}") ;;
    *)
        echo "Usage: $0 [sample|package|all]" >&2
        exit 2
        ;;
esac

missing=()
for name in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$name")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
