#!/bin/sh
# ini_diff.sh INI_CORPUS NATIVE_INI_PROBE WINDOWS_INI_PROBE
# Compares our own INI reader with the Windows profile reader byte for byte: lays out the corpus,
# asks both probes every lookup of it (the Windows one under Wine, through cmake/wine-run.sh) and
# fails on any difference. Both probes get the path as the launcher writes it, ".\NAME".
set -u
if [ $# -ne 3 ]; then
    echo "usage: $0 INI_CORPUS NATIVE_INI_PROBE WINDOWS_INI_PROBE" >&2
    exit 2
fi

absolute() {
    case $1 in
    /*) printf '%s\n' "$1" ;;
    *) printf '%s/%s\n' "$PWD" "$1" ;;
    esac
}
corpus_tool=$(absolute "$1")
native=$(absolute "$2")
windows=$(absolute "$3")
wine_run=$(cd "$(dirname "$0")/../../../cmake" && pwd)/wine-run.sh
for program in "$corpus_tool" "$native" "$windows" "$wine_run"; do
    if [ ! -f "$program" ]; then
        echo "ini_diff: $program is missing (build the linux and win64 presets first)" >&2
        exit 2
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/ini_diff.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
mkdir "$work/corpus"
"$corpus_tool" "$work/corpus" >"$work/queries" || exit 1
cd "$work/corpus" || exit 1

passed=0
failed=0
while IFS='|' read -r file section key; do
    nativeStatus=0
    "$native" ".\\$file" "$section" "$key" >"$work/native" 2>"$work/native.err" || nativeStatus=$?
    # wine-run.sh starts the probe again only where Wine failed to start it at all (a failure
    # without a word); any other failure is the probe's answer.
    windowsStatus=0
    "$wine_run" "$windows" ".\\$file" "$section" "$key" >"$work/windows" \
        2>"$work/windows.err" || windowsStatus=$?
    if [ "$nativeStatus" -eq 0 ] && [ "$windowsStatus" -eq 0 ] &&
        cmp -s "$work/native" "$work/windows"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "DIFFERENT: $file [$section] $key"
        echo "  native (exit $nativeStatus):"
        od -An -c "$work/native" | sed 's/^/   /'
        echo "  windows (exit $windowsStatus):"
        od -An -c "$work/windows" | sed 's/^/   /'
        cat "$work/native.err" "$work/windows.err" | sed 's/^/  | /'
    fi
done <"$work/queries"

echo "ini_diff: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
