#!/usr/bin/env bash
# End to end, a player's disc image: the sample compilation mastered by xorriso into an .iso, and
# written as a .bin with a .cue sheet whose FILE line names it in other case. The real Linux
# launcher opened on the image shows the sample's titles and picture; the real DOSBox mounts the
# image as its CD-ROM drive and runs the sample's DOS game from it; a stand-in DOSBox sees the
# exact imgmount start, and for the sheet a corrected copy in the cache folder that the real
# DOSBox reads too; a stand-in flatpak, the desktop's only DOSBox, is given the image's folder
# read-only; the sample's page and manual open from copies in the cache folder; an image without
# Pelldrake.ini, a damaged one and a .chd are refused with a message and status 2. Nothing is
# written into an image's folder.
# Usage: linux_image_e2e.sh PELLDRAKE SAMPLE_COMPILATION [SCREENSHOT_DIR]
set -euo pipefail
pelldrake=$1
sample=$2
shots=${3:-}
source "$(cd "$(dirname "$0")" && pwd)/e2e_common.sh"

begin_test launcher
master="$work/master"
prepare_compilation "$sample" "$master"
unset XDG_CACHE_HOME
rm -f "$master/Pelldrake" "$master"/*/PLAYED.TXT
# The DOS game's output goes to a drive of the test's, as DOSBox's own configuration mounts it
# before the launcher's commands: the disc itself cannot be written.
out="$work/out"
mkdir -p "$out" "$HOME/.dosbox"
# (Debian's DOSBox reads the file named after its package's version.)
for config in dosbox-0.74.conf dosbox-0.74-3.conf; do
    printf '[autoexec]\nmount E "%s"\n' "$out" >"$HOME/.dosbox/$config"
done
LC_ALL=C sed -i 's/^Game1Cmd=.*/Game1Cmd=\/schnell >E:\\RAN.TXT\r/' "$master/Pelldrake.ini"
LC_ALL=C grep -q '^Game1Cmd=/schnell >E:\\RAN.TXT' "$master/Pelldrake.ini" ||
    fail "the INI file does not send the game's output to E:"

discs="$work/Meine Discs"
iso="$discs/Thornquill Sammlung.iso"
mkdir -p "$discs"
master_image() {
    xorriso -outdev "$2" -volid THORNQUILL -joliet on -map "$1" / -commit >/dev/null 2>&1 ||
        fail "xorriso could not master $2"
}
master_image "$master" "$iso"
# The same disc as a ripper leaves it: a .bin of 2048-byte sectors and a sheet that names it in
# other case.
rip="$work/Rips"
mkdir -p "$rip"
cp "$iso" "$rip/Thornquill.bin"
printf 'FILE "THORNQUILL.BIN" BINARY\r\n  TRACK 01 MODE1/2048\r\n    INDEX 01 00:00:00\r\n' \
    >"$rip/Thornquill.cue"
snapshot() { (cd "$1" && find . -printf '%p %s %T@\n' | sort); }
discs_before=$(snapshot "$discs")
rip_before=$(snapshot "$rip")

echo "An image without Pelldrake.ini, a damaged one and a .chd are refused before any window."
mkdir -p "$work/other"
echo "nothing to play" >"$work/other/README.TXT"
master_image "$work/other" "$work/other.iso"
head -c 100000 /dev/urandom >"$work/broken.iso"
head -c 4096 /dev/urandom >"$work/game.chd"
refused() {
    local expected=$1 got
    shift
    got=$(env -u DISPLAY LANG=C.UTF-8 "$pelldrake" "$@" 2>&1 >/dev/null) && fail "$* was not refused"
    [ "$got" = "$expected" ] || fail "$* was refused otherwise: $got"
}
refused "pelldrake: there is no Pelldrake.ini in '$work/other.iso'" "$work/other.iso"
refused "pelldrake: cannot open the disc image '$work/game.chd': game.chd: Pelldrake reads .iso images and .cue sheets with their .bin files" "$work/game.chd"
got=$(env -u DISPLAY LANG=C.UTF-8 "$pelldrake" "$work/broken.iso" 2>&1 >/dev/null) &&
    fail "the damaged image was not refused"
[[ "$got" == "pelldrake: cannot open the disc image '$work/broken.iso': broken.iso: "* ]] ||
    fail "the damaged image was refused otherwise: $got"

[ -n "${DISPLAY:-}" ] || start_virtual_display
export QT_QPA_PLATFORM=xcb
title="Thornquill Klassiker-Sammlung"
start_launcher() {
    (cd "$HOME" && exec "$pelldrake" "$1") &
    launcher=$!
    window=$(wait_for_window "$title") || fail "the launcher did not open on $1"
}

echo "Opened on the image, the launcher shows the sample's titles and its picture whole: the"
echo "window is the one the launcher shows on the sample's folder, pixel for pixel."
start_launcher "$master"
import -window "$window" "$work/from-folder.png"
xdotool windowfocus --sync "$window" key Escape
wait_for_exit "$launcher" || fail "the launcher did not end"
start_launcher "$iso"
import -window "$window" "$work/from-image.png"
[ -z "$shots" ] || cp "$work/from-image.png" "$shots/screenshot-linux-image.png"
differing=$(compare -metric AE "$work/from-image.png" "$work/from-folder.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "the window on the image differs from the one on the folder in $differing pixels"
convert "$work/from-image.png" -crop 401x473+207+11 +repage "$work/frame.png"
differing=$(compare -metric AE "$work/frame.png" "$master/gameart.bmp" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "the frame differs from the picture in $differing pixels"

echo "A second launcher of the same image is refused with its message."
(cd "$HOME" && exec "$pelldrake" "$iso") &
second=$!
refusal=$(wait_for_window "^Error$") || fail "the second launcher showed no message"
xdotool windowfocus --sync "$refusal" key Return
wait_for_exit "$second" || fail "the second launcher did not end"

echo "Space on the first Start button runs the DOS game from the image in the real DOSBox."
xdotool windowfocus --sync "$window" key space
wait_for_window "DOSBox" 30 >/dev/null || fail "DOSBox did not start"
wait_until 30 test -s "$out/RAN.TXT" || fail "the game's output was not written"
grep -q "Kroete im Nebel" "$out/RAN.TXT" || fail "the game did not run: $(cat "$out/RAN.TXT")"
wait_for_window "$title" 60 >/dev/null || fail "the launcher did not come back"
xdotool windowfocus --sync "$window" key Escape
wait_for_exit "$launcher" || fail "the launcher did not end"

echo "A stand-in DOSBox sees the image mounted as the CD-ROM drive, the game's folder entered."
ran="$work/dosbox-ran"
release="$work/release"
mkdir -p "$work/bin"
cat >"$work/bin/dosbox" <<EOF
#!/bin/sh
{ pwd; for argument in "\$@"; do printf '%s\n' "\$argument"; done; } >"$ran.part"
/bin/mv "$ran.part" "$ran"
while [ ! -e "$release" ]; do /bin/sleep 0.1; done
EOF
chmod +x "$work/bin/dosbox"
real_path=$PATH
export PATH="$work/bin:$PATH"
start_launcher "$iso"
xdotool windowfocus --sync "$window" key Tab Tab space
wait_until 30 test -s "$ran" || fail "the stand-in DOSBox was not run"
expected=$(
    cat <<EOF
$HOME/.cache/pelldrake
-c
imgmount D "$iso" -t iso
-c
D:
-c
cd \\NEBEL
-c
KROETE.COM /gross
-c
exit
-fullscreen
-noconsole
EOF
)
[ "$(cat "$ran")" = "$expected" ] || fail "DOSBox was run otherwise:
$(cat "$ran")
and not:
$expected"
touch "$release"
wait_for_window "$title" 30 >/dev/null || fail "the launcher did not come back"
xdotool windowfocus --sync "$window" key Escape
wait_for_exit "$launcher" || fail "the launcher did not end"

echo "The page and the manual open from copies in the cache folder, the second time too."
opened="$work/opened"
cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$1" >>"$opened"
EOF
chmod +x "$work/bin/xdg-open"
opened_at_least() {
    [ "$(wc -l 2>/dev/null <"$opened" || echo 0)" -ge "$1" ]
}
start_launcher "$iso"
xdotool windowfocus --sync "$window" key Tab space
wait_until 20 opened_at_least 1 || fail "nothing was opened for the page"
xdotool windowfocus --sync "$window" key Tab Tab space
wait_until 20 opened_at_least 2 || fail "nothing was opened for the manual"
xdotool windowfocus --sync "$window" key shift+Tab shift+Tab space
wait_until 20 opened_at_least 3 || fail "nothing was opened for the page the second time"
page=$(sed -n 1p "$opened")
manual=$(sed -n 2p "$opened")
[[ "$page" == "$HOME/.cache/pelldrake/"*"/Sternenfänger/Sternenfänger.html" ]] ||
    fail "the page did not open from a copy: $page"
cmp -s "$page" "$master/Sternenfänger/Sternenfänger.html" || fail "the page's copy differs"
[[ "$manual" == "$HOME/.cache/pelldrake/"*"/Handbuch für Groß und Klein.html" ]] ||
    fail "the manual did not open from a copy: $manual"
cmp -s "$manual" "$master/Manuals/Handbuch für Groß und Klein.html" ||
    fail "the manual's copy differs"
[ "$(sed -n 3p "$opened")" = "$page" ] || fail "the page's copy was not used again"
xdotool windowfocus --sync "$window" key Escape
wait_for_exit "$launcher" || fail "the launcher did not end"

echo "Given the .bin, the launcher plays through its sheet, corrected in the cache folder."
rm -f "$ran" "$release"
start_launcher "$rip/Thornquill.bin"
xdotool windowfocus --sync "$window" key Tab Tab space
wait_until 30 test -s "$ran" || fail "the stand-in DOSBox was not run for the sheet"
mounted=$(sed -n 3p "$ran")
[[ "$mounted" =~ ^imgmount\ D\ \"$HOME/.cache/pelldrake/Thornquill-[0-9a-f]{16}\.cue\"\ -t\ iso$ ]] ||
    fail "DOSBox was not given a corrected sheet: $mounted"
corrected=${mounted#imgmount D \"}
corrected=${corrected%\" -t iso}
[ "$(head -n 1 "$corrected")" = "FILE \"$rip/Thornquill.bin\" BINARY"$'\r' ] ||
    fail "the corrected sheet names its file otherwise: $(head -n 1 "$corrected")"
touch "$release"
wait_for_window "$title" 30 >/dev/null || fail "the launcher did not come back"
xdotool windowfocus --sync "$window" key Escape
wait_for_exit "$launcher" || fail "the launcher did not end"

echo "The real DOSBox reads the corrected sheet and runs the game from it."
export PATH=$real_path
rm -f "$out/RAN.TXT"
start_launcher "$rip/Thornquill.cue"
xdotool windowfocus --sync "$window" key space
wait_for_window "DOSBox" 30 >/dev/null || fail "DOSBox did not start from the sheet"
wait_until 30 test -s "$out/RAN.TXT" || fail "the game's output was not written from the sheet"
grep -q "Kroete im Nebel" "$out/RAN.TXT" || fail "the game did not run from the sheet"
wait_for_window "$title" 60 >/dev/null || fail "the launcher did not come back"
xdotool windowfocus --sync "$window" key Escape
wait_for_exit "$launcher" || fail "the launcher did not end"

echo "A Flatpak DOSBox, the desktop's only one, is given the image's folder to read."
rm -f "$ran" "$release"
mkdir -p "$work/flatpak-bin"
cp "$work/bin/dosbox" "$work/flatpak-bin/flatpak"
exported="$HOME/.local/share/flatpak/exports/bin/io.github.dosbox-staging"
mkdir -p "$(dirname "$exported")"
printf '#!/bin/sh\nexec flatpak run io.github.dosbox-staging "$@"\n' >"$exported"
chmod +x "$exported"
(cd "$HOME" && PATH="$work/flatpak-bin" exec "$pelldrake" "$iso") &
launcher=$!
window=$(wait_for_window "$title") || fail "the launcher did not open for the Flatpak"
xdotool windowfocus --sync "$window" key Tab Tab space
wait_until 30 test -s "$ran" || fail "flatpak was not run"
expected=$(
    cat <<EOF
$HOME/.cache/pelldrake
run
--filesystem=$discs:ro
--filesystem=$HOME/.cache/pelldrake
--cwd=$HOME/.cache/pelldrake
io.github.dosbox-staging
-c
imgmount D "$iso" -t iso
-c
D:
-c
cd \\NEBEL
-c
KROETE.COM /gross
-c
exit
-fullscreen
-noconsole
EOF
)
[ "$(cat "$ran")" = "$expected" ] || fail "flatpak was run otherwise:
$(cat "$ran")
and not:
$expected"
touch "$release"
wait_for_window "$title" 30 >/dev/null || fail "the launcher did not come back"
xdotool windowfocus --sync "$window" key Escape
wait_for_exit "$launcher" || fail "the launcher did not end"

echo "Nothing was written into the images' folders."
[ "$(snapshot "$discs")" = "$discs_before" ] || fail "the .iso's folder changed"
[ "$(snapshot "$rip")" = "$rip_before" ] || fail "the sheet's folder changed"
echo "passed"
