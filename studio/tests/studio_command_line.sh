#!/usr/bin/env bash
# The studio's command line as a user meets it in a terminal: help and version on stdout with
# status 0; an unknown option, two folders or a folder that cannot be opened said on stderr with
# status 2, before any window; and without a display, one line that says so, with status 2; in
# German where the desktop speaks it.
# Usage: studio_command_line.sh PELLDRAKE_STUDIO
set -uo pipefail
studio=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/a file"
failures=0

# expect STATUS STREAM PATTERN -- ARGUMENTS...: the run ends with STATUS, STREAM (stdout or
# stderr) matches PATTERN and is one line where -1 stands in place of --, the other stream empty.
expect() {
    local status=$1 stream=$2 pattern=$3 lines=$4
    shift 4
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$studio" "$@" >"$work/stdout" \
        2>"$work/stderr"
    local got=$?
    local other=stderr
    [ "$stream" = stdout ] || other=stdout
    if [ $got -ne "$status" ] || ! grep -q -- "$pattern" "$work/$stream" || [ -s "$work/$other" ] ||
        { [ "$lines" = -1 ] && [ "$(wc -l <"$work/$stream")" -ne 1 ]; }; then
        echo "FAILED: pelldrake-studio $* ended with $got; stdout: $(cat "$work/stdout"); stderr: $(cat "$work/stderr")"
        failures=$((failures + 1))
    fi
}

expect 0 stdout '^Usage: pelldrake-studio \[FOLDER\]' -- --help
expect 0 stdout '^pelldrake-studio [0-9][0-9.]*$' -- --version
expect 2 stderr "unknown option '--bogus'" -- --bogus
expect 2 stderr 'only one folder' -- "$work" "$work"
expect 2 stderr "^pelldrake-studio: cannot open the folder '$work/missing'" -1 "$work/missing"
expect 2 stderr "^pelldrake-studio: cannot open the folder '$work/a file'" -1 "$work/a file"
expect 2 stderr '^pelldrake-studio: no display: neither DISPLAY nor WAYLAND_DISPLAY is set$' -1 "$work"

# The same in German where the desktop speaks it, the launcher's words where it shares them.
export LANGUAGE=de
expect 0 stdout '^Aufruf: pelldrake-studio \[ORDNER\]' -- --help
expect 0 stdout '^pelldrake-studio [0-9][0-9.]*$' -- --version
expect 2 stderr "unbekannte Option »--bogus«" -- --bogus
expect 2 stderr 'es kann nur ein Ordner angegeben werden' -- "$work" "$work"
expect 2 stderr "^pelldrake-studio: der Ordner »$work/missing« kann nicht geöffnet werden" -1 \
    "$work/missing"
expect 2 stderr '^pelldrake-studio: keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt$' \
    -1 "$work"
unset LANGUAGE

[ $failures -eq 0 ] && echo passed
exit $((failures > 0))
