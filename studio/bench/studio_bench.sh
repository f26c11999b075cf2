#!/usr/bin/env bash
# The studio's speed as a publisher meets it, on a virtual display (Xvfb) unless one is running:
#   - start: process start to the studio's window shown (its preview painted), against the
#     launcher's own start on the same compilation - the goal is at most 1.5 times the launcher's;
#   - typing: a key in a slot's title to the end of the preview's and the findings' repaint, on a
#     compilation of seven slots, and on the same with a [Notizen] section of 500, 2,000 and
#     10,000 lines (the key's cost must not grow with the file);
#   - undo: ten steps after a 2000 x 2000 photo is imported, their time and the memory they take.
# Not a test: figures for the README and the release notes.
# Usage: studio_bench.sh [BUILD_DIR (default build/linux)] [RUNS (default 10)]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/linux}" && pwd)
runs=${2:-10}
cmake --build "$build" --target Pelldrake pelldrake-studio key_latency_bench undo_bench >/dev/null

. "$root/scripts/lib/display.sh"
work=$(mktemp -d)
cleanup() {
    stop_virtual_display
    rm -rf "$work"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
    start_virtual_display
fi
# The studio's settings (the compilations it opened last) are the run's own, never the user's.
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# The sample, with seven slots: its three and four more of the same games.
compilation="$work/compilation"
cp -r "$root/examples/compilation" "$compilation"
{
    sed '/^NumButtons=/d' "$root/examples/compilation/Pelldrake.ini"
    printf 'NumButtons=7\r\n'
    for slot in 4 5 6 7; do
        printf 'Game%sName=Spiel %s\r\nGame%sProg=dosbox\r\nGame%sPath=KROETE\r\nGame%sExe=KROETE.COM\r\n' \
            "$slot" "$slot" "$slot" "$slot" "$slot"
    done
} >"$compilation/Pelldrake.ini"

# One start: milliseconds from the start until a window named title shows.
measure() {
    local title=$1
    shift
    local start end pid window
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    pid=$!
    until window=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1) &&
        [ -n "$window" ]; do
        kill -0 "$pid" 2>/dev/null || { echo "$* ended without showing its window" >&2; exit 1; }
        sleep 0.01
    done
    end=$(date +%s%N)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

: >"$work/launcher"
: >"$work/studio"
for _ in $(seq "$runs"); do
    # Taking turns, so that a slower moment of the machine falls on both.
    (cd "$compilation" && measure '^Thornquill Klassiker-Sammlung$' "$build/launcher/ui/qt/Pelldrake") >>"$work/launcher"
    measure 'Pelldrake Studio$' "$build/studio/pelldrake-studio" "$compilation" >>"$work/studio"
done
launcher=$(median <"$work/launcher")
studio=$(median <"$work/studio")
echo "start to window shown: launcher median $launcher ms, studio median $studio ms," \
    "ratio $(awk -v s="$studio" -v l="$launcher" 'BEGIN { printf "%.2f", s / l }') (goal: at most 1.50)"
"$build/studio/key_latency_bench" "$compilation" 60
for lines in 500 2000 10000; do
    noted="$work/notes-$lines"
    cp -r "$compilation" "$noted"
    {
        printf '\r\n[Notizen]\r\n'
        for line in $(seq "$lines"); do
            printf 'Notiz%s=Eine Zeile der Notizen des Herausgebers, Nummer %s\r\n' "$line" "$line"
        done
    } >>"$noted/Pelldrake.ini"
    printf '%s lines of notes (%s bytes): ' "$lines" "$(stat -c %s "$noted/Pelldrake.ini")"
    "$build/studio/key_latency_bench" "$noted" 30
done
"$build/studio/undo_bench" "$compilation" "$work"
