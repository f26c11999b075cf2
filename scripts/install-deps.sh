#!/usr/bin/env bash
# Installs what building, running and testing Pelldrake and Plyshift need on Debian 12: the
# native toolchain and Qt 6, mingw-w64 for the Windows builds, 64-bit Wine to run them, Xvfb,
# DOSBox and nasm. Installs only what is missing; needs root (or sudo).
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config googletest libgtest-dev
    qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core fonts-liberation2
    g++-mingw-w64-i686-win32 g++-mingw-w64-x86-64-posix
    binutils-mingw-w64-i686 binutils-mingw-w64-x86-64
    wine wine64
    xvfb xauth x11-utils xdotool imagemagick
    dosbox nasm
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
