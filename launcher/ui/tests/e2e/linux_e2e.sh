#!/usr/bin/env bash
# End to end, as a player meets the Linux launcher: the real Pelldrake on an X display, driven
# from the keyboard, in the Windows dialog's size with the sample's picture whole in its frame;
# the real DOSBox running the sample's nasm-built game from a compilation folder whose path has
# blanks and mixed case, and again from a game folder named with umlauts; a second launcher of
# the same compilation refused while the first runs; the sample's game and manual named with
# umlauts opened from its Windows-1252 INI file.
# Usage: linux_e2e.sh [--folder-argument] PELLDRAKE SAMPLE_COMPILATION [SCREENSHOT_DIR]
# The launcher is started inside the compilation, as on Windows, or with --folder-argument from
# elsewhere with the compilation's folder as its argument, as a player starts an installed one.
set -euo pipefail
by_argument=false
if [ "${1:-}" = --folder-argument ]; then
    by_argument=true
    shift
fi
pelldrake=$1
sample=$2
shots=${3:-}
source "$(cd "$(dirname "$0")" && pwd)/e2e_common.sh"

begin_test first second
[ -n "${DISPLAY:-}" ] || start_virtual_display

compilation="$work/Thornquill Test Sammlung/Mixed Case Root"
prepare_compilation "$sample" "$compilation"
rm -f "$compilation/KROETE/PLAYED.TXT"
# The second DOS game moves to a folder named with umlauts, which the INI file names in
# Windows-1252 like the sample's other names.
umlaut_game="$compilation/Nebel für Große"
mv "$compilation/NEBEL" "$umlaut_game"
rm -f "$umlaut_game/PLAYED.TXT"
LC_ALL=C sed -i $'s/^Game3Path=NEBEL/Game3Path=Nebel f\xfcr Gro\xdfe/' "$compilation/Pelldrake.ini"
LC_ALL=C grep -q $'^Game3Path=Nebel f\xfcr Gro\xdfe' "$compilation/Pelldrake.ini" ||
    fail "the INI file does not name the umlaut folder"

# The desktop's opener stands in for the browser: it notes what it was asked to open.
opened="$work/opened"
mkdir -p "$work/bin"
cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$1" >>"$opened"
EOF
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

export QT_QPA_PLATFORM=xcb
title="Thornquill Klassiker-Sammlung"

$by_argument || cp "$pelldrake" "$compilation/Pelldrake"
start_launcher() {
    if $by_argument; then
        (cd "$HOME" && exec "$pelldrake" "$compilation")
    else
        (cd "$compilation" && exec ./Pelldrake)
    fi
}

start_launcher &
first=$!
window=$(wait_for_window "$title") || fail "the launcher did not open"
[ -z "$shots" ] || screenshot "$shots/linux-launcher.png"

echo "The window has the Windows dialog's client area, and the picture drawn for its frame shows"
echo "there whole, to its last row and column."
xwininfo -id "$window" | grep -q "Width: 618" || fail "the launcher is not 618 pixels wide"
xwininfo -id "$window" | grep -q "Height: 496" || fail "the launcher is not 496 pixels high"
import -window "$window" "$work/launcher.png"
convert "$work/launcher.png" -crop 401x473+207+11 +repage "$work/frame.png"
differing=$(compare -metric AE "$work/frame.png" "$compilation/gameart.bmp" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "the frame differs from the picture in $differing pixels"

echo "A second launcher of the same compilation is refused with its message and ends."
start_launcher &
second=$!
refusal=$(wait_for_window "^Error$") || fail "the second launcher showed no message"
[ -z "$shots" ] || screenshot "$shots/linux-already-running.png"
xdotool windowfocus --sync "$refusal" key Return
wait_for_exit "$second" || fail "the second launcher did not end"
kill -0 "$first" 2>/dev/null || fail "the first launcher ended too"

echo "Space on the first Start button runs the DOS game in DOSBox while the launcher hides."
xdotool windowfocus --sync "$window" key space
wait_for_window "DOSBox" 30 >/dev/null || fail "DOSBox did not start"
wait_for_no_window "$title" 10 || fail "the launcher stayed visible while DOSBox ran"
wait_until 30 test -s "$compilation/KROETE/PLAYED.TXT" || fail "the game wrote no PLAYED.TXT"
[ -z "$shots" ] || screenshot "$shots/linux-dosbox.png"
grep -q "KROETE ran with: /schnell" "$compilation/KROETE/PLAYED.TXT" ||
    fail "the game did not run with its parameters"

echo "When DOSBox ends, the launcher is back."
wait_for_window "$title" 60 >/dev/null || fail "the launcher did not come back"
wait_for_no_window "DOSBox" 10 || fail "DOSBox did not end"

echo "Escape ends the launcher."
xdotool windowfocus --sync "$window" key Escape
wait_for_exit "$first" || fail "the launcher did not end"
echo "From the Windows-1252 INI file, the game and the manual named with umlauts open."
start_launcher &
first=$!
window=$(wait_for_window "$title") || fail "the launcher did not open again"
# One at a time: two openers running at once may record in either order.
opened_at_least() {
    [ "$(wc -l 2>/dev/null <"$opened" || echo 0)" -ge "$1" ]
}
xdotool windowfocus --sync "$window" key Tab space
wait_until 10 opened_at_least 1 || fail "nothing was opened for the game named with umlauts"
xdotool windowfocus --sync "$window" key Tab Tab space
wait_until 10 opened_at_least 2 || fail "nothing was opened for the manual named with umlauts"
[ "$(sed -n 1p "$opened")" = "$compilation/Sternenfänger/Sternenfänger.html" ] ||
    fail "the game named with umlauts did not open: $(cat "$opened" 2>/dev/null)"
[ "$(sed -n 2p "$opened")" = "$compilation/Manuals/Handbuch für Groß und Klein.html" ] ||
    fail "the manual named with umlauts did not open: $(cat "$opened" 2>/dev/null)"

echo "The DOS game in the folder named with umlauts runs in DOSBox."
xdotool windowfocus --sync "$window" key shift+Tab space
wait_for_window "DOSBox" 30 >/dev/null || fail "DOSBox did not start the umlaut folder's game"
wait_until 30 test -s "$umlaut_game/PLAYED.TXT" ||
    fail "the game in the umlaut folder wrote no PLAYED.TXT"
grep -q "KROETE ran with: /gross" "$umlaut_game/PLAYED.TXT" ||
    fail "the game in the umlaut folder did not run with its parameters"
wait_for_window "$title" 60 >/dev/null || fail "the launcher did not come back"
wait_for_no_window "DOSBox" 10 || fail "DOSBox did not end"
xdotool windowfocus --sync "$window" key Escape
wait_for_exit "$first" || fail "the launcher did not end"
echo "passed"
