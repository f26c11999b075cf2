#!/usr/bin/env bash
# A smoke test of the Linux launcher under Wayland, on weston's headless compositor with Xwayland
# for DOSBox (an X11 program): the launcher's behaviour cases pass on Qt's Wayland platform; the
# real launcher shows the sample's picture whole and pixel for pixel, on an output of scale 1
# and of scale 2; and DOSBox runs the sample's game on Xwayland. Where Wayland differs (placing
# a window, activating it) is in the README.
# Usage: wayland_smoke.sh LAUNCHER_TEST PELLDRAKE SAMPLE_COMPILATION
set -euo pipefail
launcher_test=$1
pelldrake=$2
sample=$3
source "$(cd "$(dirname "$0")" && pwd)/e2e_common.sh"

begin_test launcher compositor
compilation="$work/compilation"
prepare_compilation "$sample" "$compilation" "$pelldrake"
mkdir -p "$work/screens"
unset DISPLAY

# Starts weston with an output of the given scale; sets WAYLAND_DISPLAY, and DISPLAY for
# Xwayland. --debug lets weston-screenshooter take the screen.
start_compositor() {
    local scale=$1
    local socket="pelldrake-$$-$scale"
    weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
        --scale="$scale" --socket="$socket" --xwayland --debug --no-config \
        --log="$work/weston-$scale.log" >/dev/null 2>&1 &
    compositor=$!
    wait_until 10 test -S "$XDG_RUNTIME_DIR/$socket" || fail "weston did not start"
    wait_until 10 grep -q "xserver listening" "$work/weston-$scale.log" ||
        fail "weston started no Xwayland"
    export WAYLAND_DISPLAY=$socket
    DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' \
        "$work/weston-$scale.log" | head -n 1)
    [ -n "$DISPLAY" ] || fail "weston started no Xwayland"
    export DISPLAY
}

stop_compositor() {
    kill "$compositor" 2>/dev/null || true
    wait "$compositor" 2>/dev/null || true
    compositor=""
}

# Whether the latest screen shows the picture, each of its pixels as a square of scale x scale,
# found by the colour of its bottom row, which nothing else on the screen has.
screen_shows_picture() {
    local scale=$1 screen
    (cd "$work/screens" && rm -f ./*.png && weston-screenshooter >/dev/null 2>&1) || return 1
    screen=$(ls "$work/screens"/*.png 2>/dev/null | head -n 1)
    [ -n "$screen" ] || return 1
    convert "$compilation/gameart.bmp" -sample "$((scale * 100))%" "$work/picture.png"
    local bottom width height x y
    bottom=$(convert "$compilation/gameart.bmp" -crop 1x1+0+472 -depth 8 -format '%[hex:p{0,0}]' info:)
    read -r width height x y <<<"$(convert "$screen" -fill black +opaque "#$bottom" \
        -fill white -opaque "#$bottom" -trim -format '%w %h %X %Y' info: 2>/dev/null)"
    [ "${width:-0}" -eq $((401 * scale)) ] || return 1
    x=${x#+}
    y=$((${y#+} + height - 473 * scale))
    convert "$screen" -crop "$((401 * scale))x$((473 * scale))+$x+$y" +repage "$work/frame.png"
    [ "$(compare -metric AE "$work/frame.png" "$work/picture.png" null: 2>&1 || true)" = 0 ]
}

start_compositor 1
echo "The launcher's behaviour cases pass on Qt's Wayland platform."
# Under the sanitizers: what the Wayland client library and D-Bus (for Qt's platform theme)
# keep until the process ends is theirs, not the launcher's. What the graphics driver keeps,
# the test program holds in reach by never unloading the driver (see test_main_qt.cpp).
printf 'leak:libwayland-client.so\nleak:libdbus-1.so\n' >"$work/leaks.supp"
export LSAN_OPTIONS="suppressions=$work/leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
QT_QPA_PLATFORM=wayland "$launcher_test" --gtest_brief=1 || fail "a behaviour case failed on Wayland"

echo "DOSBox runs the sample's game on Xwayland."
rm -f "$compilation/KROETE/PLAYED.TXT"
(cd "$compilation" && dosbox -c "mount C \"$compilation\"" -c "C:" -c "cd \\KROETE" \
    -c "KROETE.COM /wayland" -c "exit" -noconsole >/dev/null 2>&1) ||
    fail "DOSBox did not run on Xwayland"
grep -q "/wayland" "$compilation/KROETE/PLAYED.TXT" || fail "the game did not run in DOSBox"

for scale in 1 2; do
    [ "$scale" = 1 ] || start_compositor "$scale"
    echo "The launcher shows the sample's picture whole on an output of scale $scale."
    (cd "$compilation" && QT_QPA_PLATFORM=wayland exec ./Pelldrake) &
    launcher=$!
    shown=no
    for _ in $(seq 30); do
        kill -0 "$launcher" 2>/dev/null || fail "the launcher ended"
        if screen_shows_picture "$scale"; then
            shown=yes
            break
        fi
        sleep 0.5
    done
    [ "$shown" = yes ] || fail "the screen does not show the picture whole at scale $scale"
    kill "$launcher"
    wait "$launcher" 2>/dev/null || true
    launcher=""
    stop_compositor
done
echo "passed"
