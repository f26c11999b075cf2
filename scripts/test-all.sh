#!/usr/bin/env bash
# Builds everything - Linux (Qt launcher), Linux under sanitizers, Windows x86_64, the fuzz
# targets under libFuzzer, and the release packages from the Linux release build and Windows i686
# (the shipping build) - and runs every test: the native ones, the Windows ones under 64-bit Wine,
# all on a virtual display, the fuzzing from a fixed seed, and the checks of the packages.
# A step that fails does not stop the run: every suite whose build succeeded runs, the summary
# names what failed, and the script ends with a failure if anything did.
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

# The steps that failed, each with why where it was not run at all; and the presets built.
failed=()
declare -A built=()

step() { printf '\n==== %s\n' "$*"; }

# Runs a step; a failure is recorded and the run goes on. COMMAND runs as a condition, where
# errexit does not hold: a shell function given as COMMAND chains its commands with &&.
# Usage: run_step NAME COMMAND [ARGUMENT...]
run_step() {
    local name=$1
    shift
    step "$name"
    "$@" || failed+=("$name")
}

# Whether every preset named was built; if one was not, the step NAME is recorded as failed,
# not run, since what it tests does not exist.
# Usage: needs NAME PRESET...
needs() {
    local name=$1 preset
    shift
    for preset; do
        if [ -z "${built[$preset]:-}" ]; then
            step "$name"
            echo "Not run: the $preset build failed."
            failed+=("$name (not run: the $preset build failed)")
            return 1
        fi
    done
}

build() {
    cmake --preset "$1" >/dev/null && cmake --build --preset "$1" && built[$1]=yes
}

# At the end, passed or not: what Wine failed to start, what ran, and what failed.
summary() {
    local status=$1 retries label line="" name
    retries=$(wc -l <"$PELLDRAKE_RETRY_LOG")
    printf '\n==== summary\nWine start retries: %s\n' "$retries"
    [ "$retries" -eq 0 ] || sed 's/^/  /' "$PELLDRAKE_RETRY_LOG"
    for label in $(printf '%s\n' "${!suite_tests[@]}" | sort); do
        line+="${line:+, }$label ${suite_tests[$label]}"
    done
    echo "Tests run per suite (label): ${line:-none}"
    if [ ${#failed[@]} -gt 0 ]; then
        echo "Failed:"
        for name in "${failed[@]}"; do
            echo "  $name"
        done
    elif [ "$status" -ne 0 ]; then
        echo "Failed: the run itself (status $status), before its steps ended"
    fi
}
cleanup() {
    summary "$1"
    WINEPREFIX="$WINEPREFIX" wineserver -k 2>/dev/null || true
    stop_virtual_display
    rm -rf "$scratch"
}
trap 'cleanup $?' EXIT
cmake/wine-run.sh wineboot --init >/dev/null 2>&1 || true
# Without a window manager, Wine's managed windows make every dialog close wait about two
# seconds; unmanaged ones do not.
cmake/wine-run.sh reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
# One Wine server for the whole run: a server that ends as soon as no program needs it may be
# ending just as the next program connects, which that program does not survive ("wine client
# error: recvmsg: Connection reset by peer"). The one that set the prefix up goes first.
wineserver -w
wineserver -p

for preset in linux linux-asan win64; do
    run_step "build $preset" build "$preset"
    if needs "test $preset" "$preset"; then
        run_step "test $preset" ctest --preset "$preset"
        count_suites "$preset"
    fi
done

# The suites outside ctest, added to their labels' counts where they run: the studio end to
# end, which needs the Linux and the Windows builds, the fuzz targets, one test each, and two
# checks of one test each.
name="the studio end to end: a compilation made by keyboard and mouse, run by both launchers"
if needs "$name" linux win64; then
    suite_tests[e2e-studio]=$((${suite_tests[e2e-studio]:-0} + 1))
    run_step "$name" studio/tests/studio_e2e.sh build/linux/studio/pelldrake-studio \
        build/linux/launcher/ui/qt/Pelldrake build/linux/launcher/check/pelldrake-check \
        build/linux/examples/compilation build/win64
fi

suite_tests[fuzz]=$((${suite_tests[fuzz]:-0} + $(scripts/fuzz.sh --list | wc -l)))
run_step "fuzzing: every target under libFuzzer and the sanitizers, a fixed number of runs each" \
    scripts/fuzz.sh --ci

name="INI readers: ours against Windows' GetPrivateProfileStringA (Wine) over the corpus"
if needs "$name" linux win64; then
    suite_tests[ini-diff]=$((${suite_tests[ini-diff]:-0} + 1))
    run_step "$name" sh launcher/host/tools/ini_diff.sh build/linux/launcher/host/tools/ini_corpus \
        build/linux/launcher/host/tools/ini_probe build/win64/launcher/host/tools/ini_probe.exe
fi

suite_tests[packages]=$((${suite_tests[packages]:-0} + 1))
packages() {
    scripts/package.sh &&
        packaging/check_packages.sh build/linux-release/packages/pelldrake_*_amd64.deb \
            build/win32/packages/pelldrake-*-windows-i686.zip build/linux-release/examples/compilation
}
run_step "release packages (the Debian package and the i686 Windows zip), checked" packages

[ ${#failed[@]} -eq 0 ] || exit 1
step "all builds and tests passed"
