#!/usr/bin/env bash
# Checks the release packages as a player's and a publisher's machine would meet them: the
# Debian package's files, its dependencies, its copyright file, lintian, desktop-file-validate and
# appstreamcli; the launcher run from the unpacked package with a compilation folder as its
# argument, and speaking German where the desktop does; the Windows zip's files, that they are
# the stripped i686 programs, that they import only what Windows XP has, and that the licence and
# the third-party notices go with them.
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

echo "The Debian package holds the commands, the desktop entries, their icons and AppStream"
echo "metadata, man pages, docs and the launcher's and the studio's German texts."
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./||' >"$work/files"
for file in usr/bin/pelldrake usr/bin/pelldrake-check usr/bin/pelldrake-studio usr/bin/plyshift \
    usr/share/applications/pelldrake.desktop usr/share/applications/pelldrake-studio.desktop \
    usr/share/icons/hicolor/48x48/apps/pelldrake.png \
    usr/share/icons/hicolor/48x48/apps/pelldrake-studio.png \
    usr/share/metainfo/invalid.pelldrake.launcher.metainfo.xml \
    usr/share/metainfo/invalid.pelldrake.studio.metainfo.xml \
    usr/share/man/man1/pelldrake.1.gz usr/share/man/man1/pelldrake-check.1.gz \
    usr/share/man/man1/pelldrake-studio.1.gz usr/share/man/man1/plyshift.1.gz \
    usr/share/pelldrake/windows/Pelldrake.exe usr/share/pelldrake/windows/PelldrakeCheck.exe \
    usr/share/pelldrake/windows/Plyshift.exe usr/share/doc/pelldrake/copyright \
    usr/share/doc/pelldrake/THIRD-PARTY-NOTICES.txt usr/share/doc/pelldrake/changelog.Debian.gz \
    usr/share/doc/pelldrake/README usr/share/pelldrake/translations/pelldrake_de.qm \
    usr/share/pelldrake/translations/pelldrake-studio_de.qm \
    usr/share/pelldrake/translations/pelldrake-check_de.qm; do
    grep -qx "$file" "$work/files" || fail "$file is not in the package"
done

echo "It depends on what the programs load, recommends DOSBox, xdg-utils and Qt's own"
echo "translations, suggests Wine."
depends=$(dpkg-deb -f "$deb" Depends)
for needed in qt6-qpa-plugins libqt6widgets6 libarchive13 libc6; do
    [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
[[ "$depends" != *wine* ]] || fail "Depends pulls Wine in: $depends"
[ "$(dpkg-deb -f "$deb" Recommends)" = "dosbox, xdg-utils, qt6-translations-l10n" ] ||
    fail "Recommends"
[ "$(dpkg-deb -f "$deb" Suggests)" = "wine" ] || fail "Suggests"

echo "lintian finds no error; the desktop entries and their AppStream metadata are valid."
lintian --fail-on error "$deb"
dpkg -x "$deb" "$work/tree"
changelog=$(gzip -dc "$work/tree/usr/share/doc/pelldrake/changelog.Debian.gz")
[[ "$changelog" == *pelldrake-studio* ]] || fail "the changelog does not name the studio"
for entry in pelldrake pelldrake-studio; do
    desktop-file-validate "$work/tree/usr/share/applications/$entry.desktop"
done
# The launcher opens a disc image the desktop hands it, as well as a folder.
launcher_entry="$work/tree/usr/share/applications/pelldrake.desktop"
grep -qx 'Exec=pelldrake %f' "$launcher_entry" || fail "the launcher's entry takes no file"
grep -qx 'MimeType=application/x-cd-image;application/x-iso9660-image;application/x-cue;' \
    "$launcher_entry" || fail "the launcher's entry lists not the disc images' types"
# appstreamcli validate on each metainfo file, and also: each is named after its id, and the
# desktop entry each launches is in the package.
appstreamcli validate-tree --no-net "$work/tree"
for program in "$work"/tree/usr/share/pelldrake/windows/*; do
    [ ! -x "$program" ] || fail "$program is executable on Linux"
    i686-w64-mingw32-objdump -f "$program" | grep -q 'file format pei-i386' ||
        fail "$program is no i686 Windows program"
done
for program in pelldrake pelldrake-check pelldrake-studio plyshift; do
    ! readelf --section-headers "$work/tree/usr/bin/$program" | grep -qE '\.symtab|\.debug_' ||
        fail "$program is not stripped"
done

echo "The copyright file holds the MIT licence word for word and the licences of the runtime in"
echo "the Windows programs, whose notices ship beside it."
copyright="$work/tree/usr/share/doc/pelldrake/copyright"
format='Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/'
head -n 1 "$copyright" | grep -qxF "$format" || fail "the copyright file is not machine-readable"
# The paragraph that starts with the line given, up to the next blank line.
paragraph() {
    awk -v first="$1" 'prev == "" && $0 == first { inside = 1 } inside && $0 == "" { exit }
        inside { print } { prev = $0 }' "$copyright"
}
paragraph 'Files: *' | grep -qx 'License: Expat' ||
    fail "the package's own files are not under Expat"
# The Expat text as Debian keeps it, against LICENSE below its title and copyright lines.
paragraph 'License: Expat' | tail -n +2 | sed 's/^ //; s/^\.$//' >"$work/expat"
tail -n +5 "$root/LICENSE" | diff - "$work/expat" || fail "the Expat text differs from LICENSE"
exes=$(paragraph 'Files: usr/share/pelldrake/windows/*.exe' | grep '^License:') ||
    fail "no paragraph covers the Windows programs"
for license in Expat ZPL-2.1 Lucent Keith-Marshall "GCC-exception-3.1"; do
    [[ "$exes" == *"$license"* ]] || fail "the Windows programs' licences lack $license: $exes"
done
cmp "$root/packaging/windows/THIRD-PARTY-NOTICES.txt" \
    "$work/tree/usr/share/doc/pelldrake/THIRD-PARTY-NOTICES.txt" ||
    fail "the package's THIRD-PARTY-NOTICES.txt is not the one of the sources"

echo "The unpacked launcher, studio and check find their German texts where the package puts them."
LANGUAGE=de "$work/tree/usr/bin/pelldrake" --help | grep -q '^Aufruf: pelldrake \[ORDNER | ABBILD\]$' ||
    fail "the unpacked launcher's help is not German under LANGUAGE=de"
LANGUAGE=de "$work/tree/usr/bin/pelldrake-studio" --help |
    grep -q '^Aufruf: pelldrake-studio \[ORDNER\]$' ||
    fail "the unpacked studio's help is not German under LANGUAGE=de"
# The launcher's texts the studio shows, from the launcher's catalogue.
# (Each answer is taken whole before it is searched: the program ends with a status of its own,
# and grep -q may stop reading early.)
said=$(LANGUAGE=de "$work/tree/usr/bin/pelldrake-studio" --bogus 2>&1 || true)
grep -q '^pelldrake-studio: unbekannte Option' <<<"$said" ||
    fail "the unpacked studio's command-line errors are not German under LANGUAGE=de"
# The check's report, with the launcher's words for what it would show.
said=$(LANGUAGE=de "$work/tree/usr/bin/pelldrake-check" "$sample" || true)
grep -q '^Platz 1: ' <<<"$said" || fail "the unpacked check's report is not German under LANGUAGE=de"

echo "The unpacked launcher runs the sample's DOS game from its folder argument."
"$root/launcher/ui/tests/e2e/linux_e2e.sh" --folder-argument "$work/tree/usr/bin/pelldrake" "$sample"

echo "The Windows zip holds the stripped i686 programs, the publishers' README, the licence and"
echo "the third-party notices."
cmake -E tar tf "$zip" | sort >"$work/zip-files"
printf '%s\n' Pelldrake.exe PelldrakeCheck.exe Plyshift.exe README.txt LICENSE.txt \
    THIRD-PARTY-NOTICES.txt | sort | diff - "$work/zip-files" || fail "the zip holds other files"
mkdir "$work/zip" && (cd "$work/zip" && cmake -E tar xf "$zip")
for program in "$work"/zip/*.exe; do
    i686-w64-mingw32-objdump -f "$program" | grep -q 'file format pei-i386' ||
        fail "$(basename "$program") is not an i686 program"
    ! i686-w64-mingw32-objdump -h "$program" | grep -qE '\.debug_' ||
        fail "$(basename "$program") keeps its debug sections"
done
"$root/cmake/check_pe_imports.sh" i686-w64-mingw32-objdump --windows-xp "$work"/zip/*.exe
for text in README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    ! grep -qv $'\r$' "$work/zip/$text" || fail "$text lacks Windows line ends"
done
tr -d '\r' <"$work/zip/LICENSE.txt" | cmp - "$root/LICENSE" || fail "LICENSE.txt is not LICENSE"
tr -d '\r' <"$work/zip/THIRD-PARTY-NOTICES.txt" |
    cmp - "$work/tree/usr/share/doc/pelldrake/THIRD-PARTY-NOTICES.txt" ||
    fail "the zip's and the Debian package's third-party notices differ"
echo "passed"
