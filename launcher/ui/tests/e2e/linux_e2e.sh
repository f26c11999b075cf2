#!/usr/bin/env bash
# End to end, as a player meets the Linux launcher: the real Pelldrake on an X display, driven
# from the keyboard; the real DOSBox running the sample's nasm-built game from a compilation
# folder whose path has blanks and mixed case; a second launcher of the same compilation
# refused while the first runs.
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
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../scripts/lib/display.sh"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

work=$(mktemp -d)
cleanup() {
    kill "${first:-}" "${second:-}" 2>/dev/null || true
    stop_virtual_display
    rm -rf "$work"
}
trap cleanup EXIT
[ -n "${DISPLAY:-}" ] || start_virtual_display

compilation="$work/Thornquill Test Sammlung/Mixed Case Root"
mkdir -p "$compilation"
cp -r "$sample"/. "$compilation"/
rm -f "$compilation/KROETE/PLAYED.TXT"

# Everything the launcher and DOSBox keep per user stays in this run's folder.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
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

echo "A second launcher of the same compilation is refused with its message and ends."
start_launcher &
second=$!
refusal=$(wait_for_window "^Error$") || fail "the second launcher showed no message"
[ -z "$shots" ] || screenshot "$shots/linux-already-running.png"
xdotool windowfocus --sync "$refusal" key Return
for _ in $(seq 100); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$second" 2>/dev/null || fail "the second launcher did not end"
kill -0 "$first" 2>/dev/null || fail "the first launcher ended too"

echo "Space on the first Start button runs the DOS game in DOSBox while the launcher hides."
xdotool windowfocus --sync "$window" key space
wait_for_window "DOSBox" 30 >/dev/null || fail "DOSBox did not start"
wait_for_no_window "$title" 10 || fail "the launcher stayed visible while DOSBox ran"
[ -z "$shots" ] || screenshot "$shots/linux-dosbox.png"
for _ in $(seq 300); do [ -s "$compilation/KROETE/PLAYED.TXT" ] && break; sleep 0.1; done
grep -q "KROETE ran with: /schnell" "$compilation/KROETE/PLAYED.TXT" ||
    fail "the game did not run with its parameters"

echo "When DOSBox ends, the launcher is back."
wait_for_window "$title" 60 >/dev/null || fail "the launcher did not come back"
wait_for_no_window "DOSBox" 10 || fail "DOSBox did not end"

echo "Escape ends the launcher."
xdotool windowfocus --sync "$window" key Escape
for _ in $(seq 100); do kill -0 "$first" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$first" 2>/dev/null || fail "the launcher did not end"
echo "passed"
