#!/usr/bin/env bash
# End to end, as a publisher makes a compilation with the studio under a window manager (openbox
# on Xvfb), by keyboard and mouse: from nothing, a new compilation from the start page; the
# sample's DOS game and its browser game added from their folders; a PNG picture imported, then
# filled and dragged in the preview with the mouse; a manual chosen; saved. Then, as the player
# meets it:
# - pelldrake-check reports no error;
# - the preview showed, pixel for pixel, what the Linux launcher shows of the saved compilation;
# - the Linux launcher runs the DOS game in the real DOSBox;
# - the Windows launcher the studio laid out (the x86_64 build under Wine) shows the picture as
#   saved and starts the game with the line the check shows, its <base>, <short base> and
#   <drive> replaced by Wine's real folder; a stand-in records how DOSBox was started.
# Usage: studio_e2e.sh STUDIO PELLDRAKE CHECK SAMPLE WINDOWS_BUILD [SCREENSHOT_DIR]
# SAMPLE is the built sample compilation, WINDOWS_BUILD the x86_64 Windows build's folder.
set -euo pipefail
studio=$(realpath "$1")
pelldrake=$(realpath "$2")
check=$(realpath "$3")
sample=$(realpath "$4")
windows_build=$(realpath "$5")
shots=${6:-}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/launcher/ui/tests/e2e/e2e_common.sh"

begin_test manager studio launcher
# Wine runs in the caller's prefix, or in one of the test's own, whose server ends with it.
if [ -z "${WINEPREFIX:-}" ]; then
    export WINEPREFIX="$work/wine"
    trap 'wineserver -k 2>/dev/null || true; end_test' EXIT
fi
start_virtual_display
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config"
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# The Windows programs a new compilation takes: this build's.
export PELLDRAKE_WINDOWS_PROGRAMS="$windows_build/launcher/ui/win32"

# A German keyboard, which has the umlauts the sample's names are typed with: a character no key
# gives, xdotool types by remapping a key for a moment, which the studio may not see in time.
setxkbmap de
start_window_manager

# What the publisher brings: an empty folder, a picture (blue left of its middle, red right of
# it), a manual.
compilation="$work/Neue Sammlung"
mkdir "$compilation"
convert -size 400x600 xc:blue -size 400x600 xc:red +append "$work/Titelbild.png"
echo "<html>Anleitung</html>" >"$work/Anleitung.html"

# Waits for a window whose title matches PATTERN, makes it the active one and gives it KEYS.
keys_to() {
    local pattern=$1 window
    shift
    window=$(wait_for_window "$pattern") || fail "no window \"$pattern\""
    xdotool windowactivate --sync "$window" key --delay 50 "$@"
}
# Types TEXT into the window whose title matches PATTERN and presses Return, as in a file
# chooser; the window then goes.
type_to() {
    local pattern=$1 text=$2 window
    window=$(wait_for_window "$pattern") || fail "no window \"$pattern\""
    xdotool windowactivate --sync "$window" type --delay 20 "$text"
    xdotool key Return
    wait_for_no_window "$pattern" 10 || {
        [ -z "$shots" ] || screenshot "$shots/studio-e2e-failed.png"
        fail "\"$pattern\" did not take \"$text\""
    }
}
# Takes what the studio's question proposes.
accept_proposal() {
    keys_to "^Pelldrake Studio\$" Return
    wait_for_no_window "^Pelldrake Studio\$" 10 || fail "the studio's question stayed"
}
saved="^$compilation - Pelldrake Studio\$"
changed="^\\*$compilation - Pelldrake Studio\$"

echo "The studio opens without a folder on its start page, whose New compilation makes one from"
echo "nothing."
"$studio" &
studio=$!
keys_to "^no compilation - Pelldrake Studio\$" alt+n
type_to "^A folder for the new compilation\$" "$compilation"
type_to "^Pelldrake Studio\$" "Studio Sammlung"
wait_for_window "$saved" >/dev/null || fail "the new compilation did not open"
[ -f "$compilation/Pelldrake.exe" ] || fail "the new compilation has no Pelldrake.exe"
# As dosbox-0.74/README.txt asks, the publisher puts DOSBox for Windows there: in this test the
# stand-in, which records how it was started.
grep -q "DosBoxEULA.txt" "$compilation/dosbox-0.74/README.txt" || fail "no README.txt for DOSBox"
cp "$windows_build/launcher/ui/tests/stand_in.exe" "$compilation/dosbox-0.74/dosbox.exe"
echo "DOSBox's licence" >"$compilation/dosbox-0.74/DosBoxEULA.txt"

echo "The sample's DOS game and its browser game are added from their folders and copied in."
keys_to "$saved" alt+g
type_to "^The game's folder\$" "$sample/KROETE"
accept_proposal
keys_to "$changed" alt+g
type_to "^The game's folder\$" "$sample/Sternenfänger"
accept_proposal
[ -f "$compilation/KROETE/KROETE.COM" ] || fail "the DOS game was not copied in"
[ -f "$compilation/Sternenfänger/Sternenfänger.html" ] || fail "the browser game was not copied in"

echo "A PNG picture is imported, and the manual chosen and copied into Manuals."
keys_to "$changed" alt+i
type_to "^Import a picture\$" "$work/Titelbild.png"
keys_to "$changed" alt+m Tab space
type_to "^The compilation's manual\$" "$work/Anleitung.html"
accept_proposal
[ -f "$compilation/Manuals/Anleitung.html" ] || fail "the manual was not copied in"

echo "Saved: no error to warn of, so no question."
keys_to "$changed" ctrl+s
studio_window=$(wait_for_window "$saved" 10) || fail "the compilation was not saved"
# The launcher opens with the keyboard on its first Start button, which shows it: the preview
# shows it while the keyboard is there too. From the manual's field back past the compilation's
# name into the preview: its check box, Beenden, Handbuch, the second and the first Start button.
keys_to "$saved" alt+m shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
import -window "$studio_window" "$work/studio.png"
[ -z "$shots" ] || cp "$work/studio.png" "$shots/studio.png"

echo "pelldrake-check reports no error."
"$check" "$compilation" >"$work/check.txt" 2>&1 || fail "the check failed: $(cat "$work/check.txt")"
grep -q "^0 errors" "$work/check.txt" || fail "the check found errors: $(cat "$work/check.txt")"

echo "The Linux launcher shows what the preview showed, pixel for pixel."
(cd "$compilation" && exec "$pelldrake" 2>"$work/launcher.log") &
launcher=$!
window=$(wait_for_window "^Studio Sammlung$") || fail "the Linux launcher did not open"
# Where the launcher's pixels stand, every row of them, in the studio's window; prints the
# position, or fails.
find_within() {
    python3 - "$1" "$2" <<'EOF'
import subprocess, sys

def pixels(path):
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True,
                          check=True).stdout
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    width, height = int(fields[1]), int(fields[2])
    body = data[at + 1:]
    return width, height, [body[y * width * 3:(y + 1) * width * 3] for y in range(height)]

part_w, part_h, part = pixels(sys.argv[1])
whole_w, whole_h, whole = pixels(sys.argv[2])
for y in range(whole_h - part_h + 1):
    start = 0
    while True:
        x = whole[y].find(part[0], start)
        if x < 0:
            break
        if x % 3 == 0 and all(whole[y + r][x:x + part_w * 3] == part[r] for r in range(part_h)):
            print(x // 3, y)
            sys.exit(0)
        start = x + 1
sys.exit(1)
EOF
}
# The launcher is painted a moment after its window shows: it is looked at until it shows what
# the preview showed, for up to ten seconds.
launcher_in_studio() {
    import -window "$window" "$work/launcher.png" &&
        at=$(find_within "$work/launcher.png" "$work/studio.png")
}
wait_until 10 launcher_in_studio ||
    fail "the studio's window does not show the launcher's pixels"
read -r preview_x preview_y <<<"$at"

echo "Space on the first Start button runs the DOS game in the real DOSBox."
rm -f "$compilation/KROETE/PLAYED.TXT"
xdotool windowactivate --sync "$window" key space
wait_until 60 test -s "$compilation/KROETE/PLAYED.TXT" || fail "the game wrote no PLAYED.TXT"
grep -q "KROETE ran with:" "$compilation/KROETE/PLAYED.TXT" || fail "the game did not run"
window=$(wait_for_window "^Studio Sammlung$" 60) || fail "the launcher did not come back"
xdotool windowactivate --sync "$window" key Escape
wait_for_exit "$launcher" || fail "the launcher did not end"

echo "The picture, filled, is dragged 40 pixels right with the mouse in the preview, and saved."
keys_to "$saved" alt+r Down
read -r frame_x frame_y < <(xwininfo -id "$studio_window" |
    awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}')
# The frame's middle: the frame lies at 207, 11 in the dialog and is 401 x 473.
press_x=$((frame_x + preview_x + 207 + 200))
press_y=$((frame_y + preview_y + 11 + 236))
xdotool mousemove --sync "$press_x" "$press_y" mousedown 1
for step in 10 20 30 40; do
    xdotool mousemove --sync $((press_x + step)) "$press_y"
done
xdotool mouseup 1
keys_to "$changed" ctrl+s
wait_for_window "$saved" 10 >/dev/null || fail "the picture was not saved"
# Filled, 509 of the picture's 800 columns show; 40 pixels of the frame are 51 of them. Blue
# meets red at the frame's column 201 before the drag and at 241 after it.
colour=$(convert "$compilation/gameart.bmp" -format '%[fx:p{220,100}.r*255],%[fx:p{220,100}.b*255]' info:)
[ "$colour" = 0,255 ] || fail "the picture did not follow the mouse: red, blue $colour at column 220"

echo "The studio closes without a question: everything is saved."
keys_to "$saved" ctrl+q
wait_for_exit "$studio" || fail "the studio did not close"

echo "The Windows launcher under Wine shows the picture and starts the DOS game with the line"
echo "the check shows."
# A prefix of the test's own is made before the launcher runs in it, so that Wine's Tahoma, which
# Windows lays the dialog out in, is there from the launcher's start (see cmake/wine-run.sh).
[ -d "$WINEPREFIX/drive_c" ] || "$root/cmake/wine-run.sh" wineboot --init >/dev/null 2>&1 || true
record="$compilation/dosbox-0.74/dosbox.exe.record"
probe=$(cd "$compilation" &&
    "$root/cmake/wine-run.sh" "$windows_build/launcher/ui/win32/e2e/launcher_probe.exe" 1 \
        'dosbox-0.74\dosbox.exe.record' | tr -d '\r') || fail "the Windows launcher: $probe"
grep -qx "picture=as gameart.bmp" <<<"$probe" || fail "the Windows launcher: $probe"
grep -qx "title=KROETE" <<<"$probe" || fail "the Windows launcher's titles: $probe"
base=$(sed -n 's/^base=//p' <<<"$probe")
short_base=$(sed -n 's/^short base=//p' <<<"$probe")
# The check's Windows file, directory and parameters of slot 1, each with <short base> (before
# <base>, which it holds) and <drive> replaced.
windows_value() {
    sed -n "/^Slot 1:/,/^\$/ s/^  Windows $1: *//p" "$work/check.txt" |
        sed -e "s|<short base>|${short_base//\\/\\\\}|g" -e "s|<base>|${base//\\/\\\\}|g" \
            -e "s|<drive>|${base:0:1}|g"
}
expected="\"$(windows_value file)\" $(windows_value parameters)"
started=$(sed -n 's/^cmdline=//p' "$record" | tr -d '\r')
[ "$started" = "$expected" ] ||
    fail "DOSBox was started with: $started; the check shows: $expected"
directory=$(sed -n 's/^cwd=//p' "$record" | tr -d '\r')
[ "$directory" = "$(windows_value directory)" ] ||
    fail "DOSBox was started in $directory; the check shows $(windows_value directory)"
echo "passed"
