#!/usr/bin/env bash
# Builds everything - Linux (Qt launcher), Linux under sanitizers, Windows x86_64, the fuzz
# targets under libFuzzer, and the release packages from the Linux release build and Windows i686
# (the shipping build) - and runs every test: the native ones, the Windows ones under 64-bit Wine,
# all on a virtual display, the fuzzing from a fixed seed, and the checks of the packages.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh

source scripts/lib/display.sh
start_virtual_display
# A private Wine prefix for this run, made once before tests run side by side in it, and the
# log of the starts that Wine failed and cmake/wine-run.sh made again.
scratch=$(mktemp -d)
export WINEPREFIX="$scratch/wine" PELLDRAKE_RETRY_LOG="$scratch/wine-retries.log"
touch "$PELLDRAKE_RETRY_LOG"

# How many tests of each suite ran: the ctest labels of each preset's tests, and the suites
# that run outside ctest.
declare -A suite_tests=()
count_suites() {
    local label count
    while read -r label count; do
        suite_tests[$label]=$((${suite_tests[$label]:-0} + count))
    done < <(ctest --preset "$1" --show-only=json-v1 | python3 -c '
import collections, json, sys
counts = collections.Counter()
for test in json.load(sys.stdin)["tests"]:
    labels = [p["value"] for p in test.get("properties", []) if p["name"] == "LABELS"]
    counts.update(labels[0] if labels else ["(none)"])
for label, count in counts.items():
    print(label, count)')
}

# At the end, passed or not: what Wine failed to start, and what ran.
summary() {
    local retries label line=""
    retries=$(wc -l <"$PELLDRAKE_RETRY_LOG")
    printf '\n==== summary\nWine start retries: %s\n' "$retries"
    [ "$retries" -eq 0 ] || sed 's/^/  /' "$PELLDRAKE_RETRY_LOG"
    for label in $(printf '%s\n' "${!suite_tests[@]}" | sort); do
        line+="${line:+, }$label ${suite_tests[$label]}"
    done
    echo "Tests run per suite (label): ${line:-none}"
}
cleanup() {
    summary
    WINEPREFIX="$WINEPREFIX" wineserver -k 2>/dev/null || true
    stop_virtual_display
    rm -rf "$scratch"
}
trap cleanup EXIT
cmake/wine-run.sh wineboot --init >/dev/null 2>&1 || true
# Without a window manager, Wine's managed windows make every dialog close wait about two
# seconds; unmanaged ones do not.
cmake/wine-run.sh reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
# One Wine server for the whole run: a server that ends as soon as no program needs it may be
# ending just as the next program connects, which that program does not survive ("wine client
# error: recvmsg: Connection reset by peer"). The one that set the prefix up goes first.
wineserver -w
wineserver -p

step() { printf '\n==== %s\n' "$*"; }

for preset in linux linux-asan win64; do
    step "build $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    step "test $preset"
    status=0
    ctest --preset "$preset" || status=$?
    count_suites "$preset"
    [ "$status" -eq 0 ] || exit "$status"
done

# The suites outside ctest, added to their labels' counts: the studio end to end, which needs
# the Linux and the Windows builds, the fuzz targets, one test each, and two checks of one test
# each.
suite_tests[e2e-studio]=$((${suite_tests[e2e-studio]:-0} + 1))
step "the studio end to end: a compilation made by keyboard and mouse, run by both launchers"
studio/tests/studio_e2e.sh build/linux/studio/pelldrake-studio \
    build/linux/launcher/ui/qt/Pelldrake build/linux/launcher/check/pelldrake-check \
    build/linux/examples/compilation build/win64


suite_tests[fuzz]=$((${suite_tests[fuzz]:-0} + $(scripts/fuzz.sh --list | wc -l)))
step "fuzzing: every target under libFuzzer and the sanitizers, a fixed number of runs each"
scripts/fuzz.sh --ci

suite_tests[ini-diff]=$((${suite_tests[ini-diff]:-0} + 1))
step "INI readers: ours against Windows' GetPrivateProfileStringA (Wine) over the corpus"
sh launcher/host/tools/ini_diff.sh build/linux/launcher/host/tools/ini_corpus \
    build/linux/launcher/host/tools/ini_probe build/win64/launcher/host/tools/ini_probe.exe

suite_tests[packages]=$((${suite_tests[packages]:-0} + 1))
step "release packages (the Debian package and the i686 Windows zip), checked"
scripts/package.sh
packaging/check_packages.sh build/linux-release/packages/pelldrake_*_amd64.deb \
    build/win32/packages/pelldrake-*-windows-i686.zip build/linux-release/examples/compilation

step "all builds and tests passed"
