#!/bin/sh
# Runs a 64-bit Windows program under Wine, quietly, in the prefix of this test run.
# The caller may set WINEPREFIX; otherwise one private prefix per user and build is used.
: "${WINEPREFIX:=${TMPDIR:-/tmp}/pelldrake-wine-$(id -u)}"
export WINEPREFIX
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine picks the ANSI code page from the locale: Windows-1252, as the launcher's texts are, for
# C as for English. The locale's UTF-8 is how Wine names files beyond ASCII on the host; without
# it a name with an umlaut cannot be made at all. C.UTF-8 comes with every Debian system, where
# en_US.UTF-8 exists only if it was generated.
export LC_ALL=C.UTF-8
# Windows sets its dialogs in Tahoma (MS Shell Dlg). Wine has its own Tahoma (fonts-wine) but
# looks for it in the prefix only; without it, it lays dialogs out in a substitute of other
# metrics, unlike Windows. Copied in once the prefix exists, whole, as tests run side by side.
tahoma=/usr/share/wine/fonts/tahoma.ttf
fonts=$WINEPREFIX/drive_c/windows/Fonts
if [ -f "$tahoma" ] && [ -d "$fonts" ] && [ ! -f "$fonts/tahoma.ttf" ]; then
    cp "$tahoma" "$fonts/tahoma.ttf.$$" && mv "$fonts/tahoma.ttf.$$" "$fonts/tahoma.ttf"
fi

# Now and then, more often on a busy machine, Wine fails to start a program at all: it ends at
# once with a failure and has written nothing. That start, and only that, is tried again, at
# most twice, each time noted in PELLDRAKE_RETRY_LOG (the time, the status, the command). A run
# that failed and said anything is the program's own result and stands. The output is kept
# aside to tell the two apart, and then passed on, stdout before stderr.
: "${PELLDRAKE_RETRY_LOG:=${TMPDIR:-/tmp}/pelldrake-wine-retries-$(id -u).log}"
out=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX") || exit 1
err=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX") || { rm -f "$out"; exit 1; }
trap 'rm -f "$out" "$err"' EXIT
trap 'exit 1' HUP INT TERM
retries=0
while :; do
    status=0
    wine "$@" >"$out" 2>"$err" || status=$?
    if [ "$status" -eq 0 ] || [ -s "$out" ] || [ -s "$err" ] || [ "$retries" -ge 2 ]; then
        break
    fi
    retries=$((retries + 1))
    printf '%s wine-run: status %s without output, started again (%s of 2): %s\n' \
        "$(date '+%Y-%m-%d %H:%M:%S')" "$status" "$retries" "$*" >>"$PELLDRAKE_RETRY_LOG"
done
cat "$out"
cat "$err" >&2
exit "$status"
