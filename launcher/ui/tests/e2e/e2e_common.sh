# What the Linux end-to-end tests share (sourced, not run), the virtual display's helpers
# among it.

source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/../../../../scripts/lib/display.sh"

# Ends the test with its reason on stderr.
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Waits up to the given seconds (default 10) until the process PID has ended; fails if it has
# not.
# Usage: wait_for_exit PID [SECONDS]
wait_for_exit() {
    local pid=$1 seconds=${2:-10}
    for _ in $(seq $((seconds * 10))); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    ! kill -0 "$pid" 2>/dev/null
}

# Copies the sample compilation SAMPLE to the folder COMPILATION, and gives everything the
# launcher, DOSBox and a window manager keep per user a home in the run's folder WORK.
# Usage: prepare_compilation SAMPLE COMPILATION WORK
prepare_compilation() {
    local sample=$1 compilation=$2 work=$3
    mkdir -p "$compilation"
    cp -r "$sample"/. "$compilation"/
    export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" SDL_AUDIODRIVER=dummy
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
}
