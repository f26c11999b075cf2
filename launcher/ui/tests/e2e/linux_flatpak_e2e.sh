#!/usr/bin/env bash
# A DOS game started through the real Linux launcher on a desktop whose only DOSBox is a Flatpak:
# no native DOSBox on PATH, DOSBox Staging installed for the user (its exported launcher in the
# home folder), and flatpak on PATH. No Flatpak store is reachable here, so flatpak is a stand-in
# that notes how it was run and stays until the test lets it end, as the emulator would: the
# launcher hides while it runs and comes back when it ends. The publisher's check on the same
# desktop shows the same flatpak line.
# Usage: linux_flatpak_e2e.sh PELLDRAKE PELLDRAKE_CHECK SAMPLE_COMPILATION
set -euo pipefail
pelldrake=$1
check=$2
sample=$3
source "$(cd "$(dirname "$0")" && pwd)/e2e_common.sh"

begin_test launcher
[ -n "${DISPLAY:-}" ] || start_virtual_display

compilation="$work/Flatpak Sammlung"
prepare_compilation "$sample" "$compilation"
unset XDG_CACHE_HOME

# flatpak notes its working folder and arguments, one a line, and ends once allowed to.
ran="$work/flatpak-ran"
release="$work/release"
mkdir -p "$work/bin"
cat >"$work/bin/flatpak" <<EOF
#!/bin/sh
{ pwd; for argument in "\$@"; do printf '%s\n' "\$argument"; done; } >"$ran.part"
/bin/mv "$ran.part" "$ran"
while [ ! -e "$release" ]; do /bin/sleep 0.1; done
EOF
chmod +x "$work/bin/flatpak"
exported="$HOME/.local/share/flatpak/exports/bin/io.github.dosbox-staging"
mkdir -p "$(dirname "$exported")"
printf '#!/bin/sh\nexec flatpak run io.github.dosbox-staging "$@"\n' >"$exported"
chmod +x "$exported"
# PATH holds flatpak and nothing else: none of the host's own DOSBoxes is found.
desktop_path="$work/bin"

export QT_QPA_PLATFORM=xcb
title="Thornquill Klassiker-Sammlung"

(cd "$HOME" && PATH="$desktop_path" exec "$pelldrake" "$compilation") &
launcher=$!
window=$(wait_for_window "$title") || fail "the launcher did not open"

echo "Space on the first Start button runs the DOS game in DOSBox Staging from Flatpak."
xdotool windowfocus --sync "$window" key space
wait_until 30 test -s "$ran" || fail "flatpak was not run"
wait_for_no_window "$title" 10 || fail "the launcher stayed visible while the Flatpak ran"
expected=$(
    cat <<EOF
$compilation/dosbox-0.74
run
--filesystem=$compilation:ro
--filesystem=$HOME/.cache/pelldrake
--cwd=$compilation/dosbox-0.74
io.github.dosbox-staging
-c
mount C "$compilation"
-c
C:
-c
cd \\KROETE
-c
KROETE.COM /schnell
-c
exit
-fullscreen
-noconsole
EOF
)
[ "$(cat "$ran")" = "$expected" ] ||
    fail "flatpak was run otherwise:
$(cat "$ran")
and not:
$expected"

echo "When the Flatpak ends, the launcher is back."
touch "$release"
wait_for_window "$title" 30 >/dev/null || fail "the launcher did not come back"
xdotool windowfocus --sync "$window" key Escape
wait_for_exit "$launcher" || fail "the launcher did not end"

echo "The check on this desktop shows the flatpak line the launcher runs."
report=$(cd "$HOME" && PATH="$desktop_path" LANGUAGE=en "$check" "$compilation" 2>&1) || true
line="  Linux runs:         $work/bin/flatpak run '--filesystem=$compilation:ro' --filesystem=$HOME/.cache/pelldrake '--cwd=$compilation/dosbox-0.74' io.github.dosbox-staging -c 'mount C \"$compilation\"' -c C: -c 'cd \\KROETE' -c 'KROETE.COM /schnell' -c exit -fullscreen -noconsole"
grep -qxF -- "$line" <<<"$report" || fail "the check did not show the flatpak line:
$report
and not:
$line"
echo "passed"
