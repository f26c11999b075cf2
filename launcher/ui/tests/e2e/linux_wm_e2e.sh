#!/usr/bin/env bash
# End to end under a window manager (openbox on Xvfb), as a player meets the Linux launcher on a
# desktop where another program's window is open too: the window frames of the launcher and of
# its About box ask for what the Windows dialogs' frames offer, and after a game in DOSBox the
# launcher is back where the player had put it and is the active window again. Saves the
# launcher, the About box and the game in DOSBox, each cropped to its frame, as the README
# shows them.
# Usage: linux_wm_e2e.sh PELLDRAKE SAMPLE_COMPILATION [SCREENSHOT_DIR]
set -euo pipefail
pelldrake=$1
sample=$2
shots=${3:-}
source "$(cd "$(dirname "$0")" && pwd)/e2e_common.sh"

begin_test launcher other manager
start_virtual_display
compilation="$work/compilation"
prepare_compilation "$sample" "$compilation" "$pelldrake"
rm -f "$compilation/KROETE/PLAYED.TXT"
# openbox runs with its default configuration.
export XDG_CONFIG_HOME="$HOME/.config" QT_QPA_PLATFORM=xcb
title="Thornquill Klassiker-Sammlung"

start_window_manager

# Another program's window, as a terminal or a file manager would be.
xmessage -geometry 320x120+0+0 "Another program" >/dev/null 2>&1 &
other=$!
wait_for_window "^xmessage$" >/dev/null || fail "the other program's window did not open"

active_window() {
    printf '%d' "$(xprop -root _NET_ACTIVE_WINDOW | awk '{print $NF}')"
}

# Whether the window is the active one.
is_active() {
    [ "$(active_window)" = "$1" ]
}

# Whether openbox has taken the window into its care: framed it and said what it offers.
is_managed() {
    xprop -id "$1" _NET_FRAME_EXTENTS | grep -q "= " &&
        xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -q "= "
}

# What the window asks of the window manager, and what openbox then offers: a fixed size; a
# caption with the system menu and a close box, and neither a minimise nor a maximise box.
# (openbox gives every window a minimise button whatever it asks, so that one is not checked of
# openbox.)
check_frame() {
    local window=$1 name=$2
    local size hints actions flags functions decorations
    size=$(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w " by " h}')
    hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    grep -q "minimum size: $size" <<<"$hints" || fail "$name: no fixed minimum size"
    grep -q "maximum size: $size" <<<"$hints" || fail "$name: no fixed maximum size"
    read -r flags functions decorations _ <<<"$(xprop -id "$window" _MOTIF_WM_HINTS |
        sed 's/.*= //; s/,//g')"
    # MWM_HINTS_FUNCTIONS and MWM_HINTS_DECORATIONS set; the functions MINIMIZE (8), MAXIMIZE
    # (16) and CLOSE (32); the decorations TITLE (8), MENU (16), MINIMIZE (32), MAXIMIZE (64).
    [ $((flags & 3)) -eq 3 ] || fail "$name: asks nothing of the frame"
    [ $((functions & 8)) -eq 0 ] || fail "$name: can be minimised"
    [ $((functions & 16)) -eq 0 ] || fail "$name: can be maximised"
    [ $((functions & 32)) -ne 0 ] || fail "$name: cannot be closed"
    [ $((decorations & 8)) -ne 0 ] || fail "$name: has no caption"
    [ $((decorations & 16)) -ne 0 ] || fail "$name: has no system menu"
    [ $((decorations & 96)) -eq 0 ] || fail "$name: has a minimise or maximise box"
    actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
    grep -q "_NET_WM_ACTION_CLOSE" <<<"$actions" || fail "$name: openbox offers no close"
    ! grep -q "_NET_WM_ACTION_MAXIMIZE" <<<"$actions" || fail "$name: openbox offers maximise"
    ! grep -q "_NET_WM_ACTION_RESIZE" <<<"$actions" || fail "$name: openbox offers resizing"
}

# Where the window's client area lies on the screen: "X,Y".
client_position() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $NF} /Absolute upper-left Y:/ {y = $NF}
        END {print x "," y}'
}

# Saves the window as the user sees it on the screen, with the frame openbox gives it (unless
# the third argument is "bare").
window_screenshot() {
    local window=$1 file=$2 left=0 right=0 top=0 bottom=0 x y width height
    if [ "${3:-}" != bare ]; then
        read -r left right top bottom <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS |
            sed 's/.*= //; s/,//g')"
    fi
    IFS=, read -r x y <<<"$(client_position "$window")"
    width=$(xwininfo -id "$window" | awk '/Width:/ {print $NF}')
    height=$(xwininfo -id "$window" | awk '/Height:/ {print $NF}')
    import -window root -crop "$((width + left + right))x$((height + top + bottom))+$((x - left))+$((y - top))" \
        +repage "$file"
}

(cd "$compilation" && exec ./Pelldrake) &
launcher=$!
window=$(wait_for_window "$title") || fail "the launcher did not open"
wait_until 10 is_managed "$window" || fail "openbox did not frame the launcher"
check_frame "$window" "the launcher"

echo "The player moves the launcher and works with it."
xdotool windowmove --sync "$window" 150 100
xdotool windowactivate --sync "$window"
wait_until 5 is_active "$window" || fail "the launcher is not active after a click"
placed=$(client_position "$window")
[ -z "$shots" ] || window_screenshot "$window" "$shots/linux-launcher-openbox.png"

echo "The About box, from the system menu, asks for the frame of the Windows one."
# The context menu is the launcher's second window. It gets the keys that reach the launcher
# as soon as Qt opens it, before its window is mapped.
has_context_menu() {
    local windows
    windows=$(xdotool search --onlyvisible --pid "$launcher" 2>/dev/null) || return 1
    grep -qvx "$window" <<<"$windows"
}
xdotool mousemove --window "$window" 400 300 click 3
wait_until 10 has_context_menu || fail "the context menu did not open"
xdotool key Down Return
about=$(wait_for_window "^About Pelldrake$") || fail "the About box did not open"
wait_until 10 is_managed "$about" || fail "openbox did not frame the About box"
wait_until 5 is_active "$about" || fail "the About box is not the active window"
check_frame "$about" "the About box"
[ -z "$shots" ] || window_screenshot "$about" "$shots/linux-about-openbox.png"
xdotool key Return
wait_for_no_window "^About Pelldrake$" 10 || fail "the About box did not close"

echo "A game in DOSBox: the launcher steps aside and comes back where it was, active again."
xdotool windowactivate --sync "$window" key space
emulator=$(wait_for_window "DOSBox" 30) || fail "DOSBox did not start"
wait_for_no_window "$title" 10 || fail "the launcher stayed visible while DOSBox ran"
# The game has printed its line by the time it has written its file. DOSBox blacks out the
# whole screen, its window's frame too.
wait_until 30 test -s "$compilation/KROETE/PLAYED.TXT" || fail "the game wrote no PLAYED.TXT"
[ -z "$shots" ] || window_screenshot "$emulator" "$shots/linux-dosbox-openbox.png" bare
wait_for_window "$title" 60 >/dev/null || fail "the launcher did not come back"
wait_for_no_window "DOSBox" 10 || fail "DOSBox did not end"
wait_until 5 is_active "$window" || fail "the launcher is not the active window again"
back=$(client_position "$window")
[ "$back" = "$placed" ] || fail "the launcher came back at $back, not at $placed"

echo "Escape ends the launcher."
xdotool key Escape
wait_for_exit "$launcher" || fail "the launcher did not end"
echo "passed"
