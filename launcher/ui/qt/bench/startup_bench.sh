#!/usr/bin/env bash
# Startup time (process start to the dialog's window shown on the X server) and peak memory
# (maximum resident set size) of the Linux launcher on the sample compilation, next to an empty
# Qt dialog, and one with a line of text, on the same display. Uses the running X display, else
# a virtual one (Xvfb).
# Usage: startup_bench.sh [BUILD_DIR (default build/linux)] [RUNS (default 10)]
set -euo pipefail
root=$(cd "$(dirname "$0")/../../../.." && pwd)
build=${1:-$root/build/linux}
runs=${2:-10}
cmake --build "$build" --target Pelldrake empty_qt_dialog >/dev/null

. "$root/scripts/lib/display.sh"
work=$(mktemp -d)
cleanup() {
    stop_virtual_display
    rm -rf "$work"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
    start_virtual_display
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

compilation="$work/compilation"
cp -r "$root/examples/compilation" "$compilation"
cp "$build/launcher/ui/qt/Pelldrake" "$compilation/"
cp "$build/launcher/ui/qt/empty_qt_dialog" "$work/"
launcher_title="Thornquill Klassiker-Sammlung"

# One run: prints "<milliseconds until shown> <peak KiB>".
measure() {
    local title=$1
    shift
    local start end window
    start=$(date +%s%N)
    (cd "$compilation" && exec /usr/bin/time -f "%M" -o "$work/rss" "$@") &
    local pid=$!
    # Polled gently: a busy poll would take the CPU from the program being measured.
    until window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1) &&
        [ -n "$window" ]; do
        kill -0 "$pid" 2>/dev/null || {
            echo "$* ended without showing its window" >&2
            exit 1
        }
        sleep 0.01
    done
    end=$(date +%s%N)
    sleep 0.3
    xdotool windowfocus --sync "$window" key Escape
    wait "$pid"
    echo "$(((end - start) / 1000000)) $(cat "$work/rss")"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The three programs take turns, run after run, so that a change in the machine's load meets
# them alike.
programs=(
    "Pelldrake|$launcher_title|./Pelldrake"
    "empty Qt dialog|Empty Qt Dialog|$work/empty_qt_dialog"
    "  with a label|Empty Qt Dialog|$work/empty_qt_dialog --text"
)
for index in "${!programs[@]}"; do
    IFS='|' read -r _ title command <<<"${programs[$index]}"
    measure "$title" $command >/dev/null # warm the caches
    : >"$work/results-$index"
done
for _ in $(seq "$runs"); do
    for index in "${!programs[@]}"; do
        IFS='|' read -r _ title command <<<"${programs[$index]}"
        measure "$title" $command >>"$work/results-$index"
    done
done
for index in "${!programs[@]}"; do
    IFS='|' read -r name _ _ <<<"${programs[$index]}"
    printf "%-16s startup %6s ms   peak memory %7s KiB   (median of %d runs)\n" "$name" \
        "$(cut -d' ' -f1 "$work/results-$index" | median)" \
        "$(cut -d' ' -f2 "$work/results-$index" | median)" "$runs"
done
# Each run's programs ran one right after the other, under nearly the same load: their ratio
# within a run varies less than the times themselves.
ratio() {
    paste -d' ' "$work/results-$1" "$work/results-$2" | awk '{ printf "%.3f\n", $1 / $3 }' |
        median
}
printf "Pelldrake's startup in times that of the empty dialog: %s, of the one with a label: %s\n" \
    "$(ratio 0 1)" "$(ratio 0 2)"
