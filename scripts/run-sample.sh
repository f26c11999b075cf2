#!/usr/bin/env bash
# Builds the Linux launcher (a release build, no tests, no Windows toolchains) and opens it on the
# sample compilation. On a desktop the launcher simply opens. With no display it runs on a virtual one: it starts the DOS game once from the
# keyboard, as a player would, and saves screenshots of the launcher, of the game in DOSBox and
# of the launcher back after the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh sample

cmake --preset linux-release >/dev/null
cmake --build --preset linux-release --target Pelldrake sample_compilation
compilation="$root/build/linux-release/examples/compilation"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    cd "$compilation"
    exec ./Pelldrake
fi

source "$root/scripts/lib/display.sh"
start_virtual_display
trap stop_virtual_display EXIT
shots="$root/build/screenshots"
mkdir -p "$shots"
# DOSBox writes its settings below HOME: keep them out of the user's home.
export HOME="$root/build/sample-home"
export SDL_AUDIODRIVER=dummy
mkdir -p "$HOME"
rm -f "$compilation/KROETE/PLAYED.TXT"

(cd "$compilation" && exec ./Pelldrake) &
launcher=$!
window=$(wait_for_window "Thornquill") || { echo "The launcher did not open." >&2; exit 1; }
sleep 1
screenshot "$shots/1-launcher.png"

# The first Start button has the focus: Space starts "Kröte im Nebel" in DOSBox.
xdotool windowfocus --sync "$window" key space
wait_for_window "DOSBox" 30 >/dev/null || { echo "DOSBox did not start." >&2; exit 1; }
sleep 2
screenshot "$shots/2-game-in-dosbox.png"

wait_for_window "Thornquill" 60 >/dev/null || { echo "The launcher did not come back." >&2; exit 1; }
sleep 1
screenshot "$shots/3-launcher-back.png"
echo "The game wrote: $(cat "$compilation/KROETE/PLAYED.TXT" 2>/dev/null || echo nothing)"

xdotool windowfocus --sync "$window" key Escape
wait "$launcher" || true
echo "Screenshots saved in $shots:"
ls -1 "$shots"
