#!/usr/bin/env bash
# Checks the release packages as a player's and a publisher's machine would meet them: the
# Debian package's files, its dependencies, lintian and desktop-file-validate; the launcher run
# from the unpacked package with a compilation folder as its argument; the Windows zip's files,
# that they are the stripped i686 programs and that they import only what Windows XP has.
# Usage: check_packages.sh DEB ZIP SAMPLE_COMPILATION
set -euo pipefail
deb=$(realpath "$1")
zip=$(realpath "$2")
sample=$(realpath "$3")
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

echo "The Debian package holds the commands, the desktop entries, their icons, man pages and docs."
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./||' >"$work/files"
for file in usr/bin/pelldrake usr/bin/pelldrake-check usr/bin/pelldrake-studio usr/bin/plyshift \
    usr/share/applications/pelldrake.desktop usr/share/applications/pelldrake-studio.desktop \
    usr/share/icons/hicolor/48x48/apps/pelldrake.png \
    usr/share/icons/hicolor/48x48/apps/pelldrake-studio.png \
    usr/share/man/man1/pelldrake.1.gz usr/share/man/man1/pelldrake-check.1.gz \
    usr/share/man/man1/pelldrake-studio.1.gz usr/share/man/man1/plyshift.1.gz \
    usr/share/pelldrake/windows/Pelldrake.exe usr/share/pelldrake/windows/PelldrakeCheck.exe \
    usr/share/pelldrake/windows/Plyshift.exe usr/share/doc/pelldrake/copyright \
    usr/share/doc/pelldrake/changelog.Debian.gz; do
    grep -qx "$file" "$work/files" || fail "$file is not in the package"
done

echo "It depends on what the programs load, recommends DOSBox and xdg-utils, suggests Wine."
depends=$(dpkg-deb -f "$deb" Depends)
for needed in qt6-qpa-plugins libqt6widgets6 libc6; do
    [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
[[ "$depends" != *wine* ]] || fail "Depends pulls Wine in: $depends"
[ "$(dpkg-deb -f "$deb" Recommends)" = "dosbox, xdg-utils" ] || fail "Recommends"
[ "$(dpkg-deb -f "$deb" Suggests)" = "wine" ] || fail "Suggests"

echo "lintian finds no error; the desktop entry is valid."
lintian --fail-on error "$deb"
dpkg -x "$deb" "$work/tree"
for entry in pelldrake pelldrake-studio; do
    desktop-file-validate "$work/tree/usr/share/applications/$entry.desktop"
done
for program in "$work"/tree/usr/share/pelldrake/windows/*; do
    [ ! -x "$program" ] || fail "$program is executable on Linux"
    i686-w64-mingw32-objdump -f "$program" | grep -q 'file format pei-i386' ||
        fail "$program is no i686 Windows program"
done
for program in pelldrake pelldrake-check pelldrake-studio plyshift; do
    ! readelf --section-headers "$work/tree/usr/bin/$program" | grep -qE '\.symtab|\.debug_' ||
        fail "$program is not stripped"
done

echo "The unpacked launcher runs the sample's DOS game from its folder argument."
"$root/launcher/ui/tests/e2e/linux_e2e.sh" --folder-argument "$work/tree/usr/bin/pelldrake" "$sample"

echo "The Windows zip holds the stripped i686 programs and the publishers' README."
cmake -E tar tf "$zip" | sort >"$work/zip-files"
printf '%s\n' Pelldrake.exe PelldrakeCheck.exe Plyshift.exe README.txt | sort | diff - "$work/zip-files" ||
    fail "the zip holds other files"
mkdir "$work/zip" && (cd "$work/zip" && cmake -E tar xf "$zip")
for program in "$work"/zip/*.exe; do
    i686-w64-mingw32-objdump -f "$program" | grep -q 'file format pei-i386' ||
        fail "$(basename "$program") is not an i686 program"
    ! i686-w64-mingw32-objdump -h "$program" | grep -qE '\.debug_' ||
        fail "$(basename "$program") keeps its debug sections"
done
"$root/cmake/check_pe_imports.sh" i686-w64-mingw32-objdump --windows-xp "$work"/zip/*.exe
grep -q $'\r$' "$work/zip/README.txt" || fail "README.txt lacks Windows line ends"
echo "passed"
