# What the Linux end-to-end tests share (sourced, not run), the virtual display's helpers
# among it.

source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/../../../../scripts/lib/display.sh"

# Ends the test with its reason on stderr.
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Asks COMMAND every tenth of a second until it succeeds, for up to SECONDS; fails if it never
# does, for the caller to say what did not come.
# Usage: wait_until SECONDS COMMAND [ARGUMENT...] || fail "..."
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}

# Whether the process PID has ended.
process_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# Waits up to the given seconds (default 10) until the process PID has ended; fails if it has
# not.
# Usage: wait_for_exit PID [SECONDS]
wait_for_exit() {
    wait_until "${2:-10}" process_ended "$1"
}

# Begins the test: makes its folder, WORK, and at its end, however it ends, ends the processes
# whose PIDs the variables NAME... then hold (what it started in the background), stops the
# virtual display, if one was started, and removes WORK.
# Usage: begin_test NAME...
begin_test() {
    work=$(mktemp -d)
    background_variables=("$@")
    trap end_test EXIT
}

end_test() {
    local name pids=()
    for name in "${background_variables[@]}"; do
        [ -z "${!name:-}" ] || pids+=("${!name}")
    done
    if [ ${#pids[@]} -gt 0 ]; then
        kill "${pids[@]}" 2>/dev/null || true
        wait "${pids[@]}" 2>/dev/null || true
    fi
    stop_virtual_display
    rm -rf "$work"
}

# Copies the sample compilation SAMPLE to the folder COMPILATION, with the launcher LAUNCHER in
# its root if one is given, and gives everything the launcher, DOSBox and a window manager keep
# per user a home in the test's folder.
# Usage: prepare_compilation SAMPLE COMPILATION [LAUNCHER]
prepare_compilation() {
    local sample=$1 compilation=$2 launcher=${3:-}
    mkdir -p "$compilation"
    cp -r "$sample"/. "$compilation"/
    [ -z "$launcher" ] || cp "$launcher" "$compilation/Pelldrake"
    export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" SDL_AUDIODRIVER=dummy
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
}

# Starts openbox with its default configuration on the display, its PID in the variable manager
# (for begin_test to end it), and waits until it manages windows.
start_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 &
    manager=$!
    wait_until 10 window_manager_running || fail "openbox did not start"
}

window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}
