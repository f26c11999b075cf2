#!/usr/bin/env bash
# The Linux launcher's command line as a user meets it in a terminal: help and version on
# stdout with status 0; an unknown option, two folders, a folder that cannot be entered or holds
# no Pelldrake.ini said on stderr with status 2 - all before any window opens, so no display is
# needed; and without a display, one line that says so, with status 2. In the desktop's language:
# English, or German where LANGUAGE, LC_ALL or LANG ask for it.
# Usage: linux_command_line.sh PELLDRAKE
set -uo pipefail
pelldrake=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/a file"
mkdir "$work/disc"
printf '[Launcher]\r\nName=Disc\r\n' >"$work/disc/PELLDRAKE.INI"
failures=0
# The desktop's language of the runs below: English unless a run names another.
language=(LANG=C.UTF-8)

# expect STATUS STREAM PATTERN -- ARGUMENTS...: the run ends with STATUS, STREAM (stdout or
# stderr) matches PATTERN, and the other stream is empty; with -1 in place of --, STREAM is that
# one line.
expect() {
    local status=$1 stream=$2 pattern=$3 lines=$4
    shift 4
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        "${language[@]}" "$pelldrake" "$@" >"$work/stdout" 2>"$work/stderr"
    local got=$?
    local other=stderr
    [ "$stream" = stdout ] || other=stdout
    if [ $got -ne "$status" ] || ! grep -q -- "$pattern" "$work/$stream" || [ -s "$work/$other" ] ||
        { [ "$lines" = -1 ] && [ "$(wc -l <"$work/$stream")" -ne 1 ]; }; then
        echo "FAILED: ${language[*]} pelldrake $* ended with $got; stdout: $(cat "$work/stdout"); stderr: $(cat "$work/stderr")"
        failures=$((failures + 1))
    fi
}

expect 0 stdout '^Usage: pelldrake \[FOLDER | IMAGE\]' -- --help
expect 0 stdout '^Usage: pelldrake \[FOLDER | IMAGE\]' -- -h
expect 0 stdout '^pelldrake [0-9][0-9.]*$' -- --version
expect 2 stderr "unknown option '--bogus'" -- --bogus
expect 2 stderr 'only one folder' -- "$work" "$work"
expect 2 stderr "cannot open the folder '$work/missing'" -- "$work/missing"
# A file is taken for a disc image, and one of no kind Pelldrake reads is refused as such.
expect 2 stderr "^pelldrake: cannot open the disc image '$work/a file': a file: Pelldrake reads .iso images and .cue sheets with their .bin files$" -1 "$work/a file"
expect 2 stderr "^pelldrake: there is no Pelldrake.ini in '$work'$" -1 "$work"
expect 2 stderr '^pelldrake: no display: neither DISPLAY nor WAYLAND_DISPLAY is set$' -1 "$work/disc"


language=(LANGUAGE=de)
expect 0 stdout '^Aufruf: pelldrake \[ORDNER | ABBILD\]' -- --help
expect 0 stdout '^      --version  die Version anzeigen und beenden$' -- --help
expect 2 stderr "^pelldrake: unbekannte Option »--bogus«$" -- --bogus
expect 2 stderr '^pelldrake: es kann nur ein Ordner angegeben werden$' -- "$work" "$work"
expect 2 stderr "^pelldrake: der Ordner »$work/missing« kann nicht geöffnet werden: " -1 "$work/missing"
expect 2 stderr "^pelldrake: in »$work« gibt es keine Pelldrake.ini$" -1 "$work"
expect 2 stderr '^pelldrake: keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt$' -1 "$work/disc"
# Qt reads the language from the locale's variables too, a locale generated or not.
language=(LC_ALL=de_DE.UTF-8)
expect 0 stdout '^Aufruf: pelldrake \[ORDNER | ABBILD\]' -- --help
language=(LANG=de_AT.UTF-8)
expect 2 stderr "^pelldrake: in »$work« gibt es keine Pelldrake.ini$" -1 "$work"
# A user who puts English before German gets English.
language=(LANGUAGE=en:de LANG=de_DE.UTF-8)
expect 0 stdout '^Usage: pelldrake \[FOLDER | IMAGE\]' -- --help
# A language without a catalogue gets English.
language=(LANGUAGE=fr LANG=fr_FR.UTF-8)
expect 2 stderr "^pelldrake: there is no Pelldrake.ini in '$work'$" -1 "$work"

[ $failures -eq 0 ] && echo passed
exit $((failures > 0))
