#!/usr/bin/env bash
# Fuzzes the targets of fuzz/ under libFuzzer with the address and undefined-behaviour
# sanitizers (the fuzz preset, built here first).
#   fuzz.sh [TARGET] [SECONDS]  fuzzes TARGET (default: every target, one after the other) for
#                               SECONDS each (default 600), from its corpus in fuzz/corpus;
#                               what it learns stays in build/fuzz/work/TARGET
#   fuzz.sh --merge TARGET      minimises fuzz/corpus/TARGET together with that work folder
#   fuzz.sh --ci                every target for a fixed number of runs from a fixed seed, as
#                               the test run does (reproducible, no time limit)
#   fuzz.sh --list              the targets' names, one a line
# A finding ends the run with a failure and its input in base64, which turned into a file of
# fuzz/corpus/TARGET replays in every test run (see the README, "Fuzzing").
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

targets=(ini ini_writer text bitmap picture_writer start command_line check plyshift studio_model
    disc_image)
# Runs per target in --ci: each target half a minute to a minute on two cores, the whole step
# four to six minutes (220 and 332 s in two CI runs on machines of one kind).
declare -A ci_runs=(
    [ini]=15000 [ini_writer]=15000 [text]=120000 [bitmap]=200000 [picture_writer]=20000
    [start]=180000 [command_line]=1500000 [check]=15000 [plyshift]=60000 [studio_model]=15000
    [disc_image]=120000
)
# Inputs of the INI file's targets are read whole for every key looked up: longer ones say no
# more and slow every run.
declare -A max_len=([ini]=2048 [ini_writer]=2048 [check]=2048 [studio_model]=2048)
# A disc's volume descriptors and directories take a few sectors: room for its seeds and a little
# more, which the target reads from sector 16 on.
max_len[disc_image]=49152
build=build/fuzz
work=$build/work
findings=$build/findings

usage() {
    echo "Usage: $0 [TARGET] [SECONDS] | --merge TARGET | --ci | --list" >&2
    exit 2
}
known() {
    local target
    for target in "${targets[@]}"; do
        [ "$target" = "$1" ] && return 0
    done
    echo "$0: no fuzz target $1 (targets: ${targets[*]})" >&2
    exit 2
}

build_targets() {
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz
}

# libFuzzer's options for TARGET: its dictionary, its longest input, where it keeps a finding,
# and its statistics.
options() {
    local target=$1
    printf '%s\n' -artifact_prefix="$findings/$1-" -print_final_stats=1 -timeout=30
    [ -z "${max_len[$target]:-}" ] || printf '%s\n' -max_len="${max_len[$target]}"
    [ ! -f "fuzz/dict/$target.dict" ] || printf '%s\n' -dict="fuzz/dict/$target.dict"
}

# The findings of TARGET's last run: its crashes, leaks, timeouts and runs out of memory.
findings_of() {
    find "$findings" -maxdepth 1 -type f \( -name "$1-crash-*" -o -name "$1-leak-*" \
        -o -name "$1-timeout-*" -o -name "$1-oom-*" \) | sort
}

# Runs TARGET with the extra libFuzzer options given, its new inputs in the folder new and the
# corpus in the repository read only; fails on a finding, showing its input in base64.
fuzz() {
    local target=$1 new=$2 status=0 file
    shift 2
    mkdir -p "$new" "$findings"
    find "$findings" -maxdepth 1 -type f -name "$target-*" -delete
    mapfile -t extra < <(options "$target")
    "$build/fuzz/${target}_fuzz" "${extra[@]}" "$@" "$new" "fuzz/corpus/$target" || status=$?
    if [ "$status" -eq 0 ] && [ -z "$(findings_of "$target")" ]; then
        return 0
    fi
    for file in $(findings_of "$target"); do
        echo "==== finding of $target: $file, in base64:"
        base64 "$file"
    done
    echo "==== $target: finding (exit status $status)" >&2
    return 1
}

# The files of folder $1 and their bytes, checked against the corpus's limits.
within_limits() {
    local files bytes
    files=$(find "$1" -type f | wc -l)
    bytes=$(find "$1" -type f -printf '%s\n' | awk '{ sum += $1 } END { print sum + 0 }')
    echo "$2: $files files, $bytes bytes"
    [ "$files" -le 200 ] && [ "$bytes" -le $((256 * 1024)) ]
}

# The smallest set of inputs of the corpus and the work folder that reaches all they reach: every
# feature libFuzzer counts, or where that needs more than the corpus may hold (200 files, 256 KiB),
# every edge of the code. Findings (finding-*) are kept.
merge() {
    local target=$1 merged
    mkdir -p "$work/$target" "fuzz/corpus/$target"
    for counters in 1 0; do
        merged=$(mktemp -d)
        "$build/fuzz/${target}_fuzz" -merge=1 -use_counters=$counters "$merged" \
            "fuzz/corpus/$target" "$work/$target" 2>&1 | grep 'MERGE-OUTER: .* new' || true
        # The inputs of past findings stay under their own names, whatever they still add.
        find "fuzz/corpus/$target" -maxdepth 1 -type f -name 'finding-*' -exec cp {} "$merged" \;
        if within_limits "$merged" "fuzz/corpus/$target"; then
            rm -rf "fuzz/corpus/$target"
            mv "$merged" "fuzz/corpus/$target"
            chmod 755 "fuzz/corpus/$target"
            return 0
        fi
        rm -rf "$merged"
    done
    echo "$0: the corpus of $target does not fit in 200 files and 256 KiB" >&2
    return 1
}

case "${1:-}" in
    --list)
        [ $# -eq 1 ] || usage
        printf '%s\n' "${targets[@]}"
        ;;
    --merge)
        [ $# -eq 2 ] || usage
        known "$2"
        build_targets
        merge "$2"
        ;;
    --ci)
        [ $# -eq 1 ] || usage
        build_targets
        failed=()
        for target in "${targets[@]}"; do
            echo "==== fuzz $target: ${ci_runs[$target]} runs"
            start=$SECONDS
            # A scratch folder takes the new inputs, so that every run starts from the corpus.
            rm -rf "${work:?}/ci"
            fuzz "$target" "$work/ci" -runs="${ci_runs[$target]}" -seed=1 || failed+=("$target")
            echo "==== fuzz $target: $((SECONDS - start)) s"
        done
        rm -rf "${work:?}/ci"
        [ ${#failed[@]} -eq 0 ] || {
            echo "Fuzz targets with findings: ${failed[*]}" >&2
            exit 1
        }
        ;;
    -*) usage ;;
    *)
        [ $# -le 2 ] || usage
        seconds=${2:-600}
        if [ $# -ge 1 ]; then
            known "$1"
            chosen=("$1")
        else
            chosen=("${targets[@]}")
        fi
        build_targets
        for target in "${chosen[@]}"; do
            echo "==== fuzz $target for $seconds s"
            fuzz "$target" "$work/$target" -max_total_time="$seconds"
        done
        ;;
esac
