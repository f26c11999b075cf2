# Helpers for running the launcher and DOSBox on a virtual X display (sourced, not run).

# Starts Xvfb on a display number it picks itself and exports DISPLAY; stop_virtual_display
# ends it. -noreset keeps the server as it is when its last client leaves, so a program that
# connects at that moment is not refused.
start_virtual_display() {
    local number_file
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number_file" \
        >/dev/null 2>&1 &
    VIRTUAL_DISPLAY_PID=$!
    local tries=0
    until [ -s "$number_file" ]; do
        tries=$((tries + 1))
        [ $tries -lt 100 ] || { echo "Xvfb did not start" >&2; rm -f "$number_file"; return 1; }
        sleep 0.1
    done
    export DISPLAY=":$(tr -d '[:space:]' <"$number_file")"
    rm -f "$number_file"
}

stop_virtual_display() {
    [ -z "${VIRTUAL_DISPLAY_PID:-}" ] || kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
}

# Prints the id of a visible window whose title matches the pattern, waiting up to the given
# seconds (default 20); fails if none appears.
wait_for_window() {
    local pattern=$1 seconds=${2:-20} id
    local deadline=$((SECONDS + seconds))
    while [ $SECONDS -lt $deadline ]; do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.2
    done
    return 1
}

# Waits up to the given seconds (default 20) until no visible window's title matches.
wait_for_no_window() {
    local pattern=$1 seconds=${2:-20}
    local deadline=$((SECONDS + seconds))
    while [ $SECONDS -lt $deadline ]; do
        xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    return 1
}

# Saves the whole virtual screen as a PNG file.
screenshot() {
    import -window root "$1"
}
