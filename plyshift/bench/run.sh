#!/bin/sh
# Plyshift against cp: wall time as a ratio to cp of the same file, for build and restore, with
# a 1 MiB and a 3-byte reference on a 256 MiB target, and Plyshift's peak memory.
#
#   plyshift/bench/run.sh [RUNS]
#
# Builds Plyshift with the "linux" preset unless PLYSHIFT names a binary to measure. Needs
# about 1 GiB of free space in TMPDIR (default /tmp).
set -eu

runs=${1:-7}
root=$(cd "$(dirname "$0")/../.." && pwd)

if [ -z "${PLYSHIFT:-}" ]; then
    (cd "$root" && cmake --preset linux >/dev/null && cmake --build --preset linux --target Plyshift >/dev/null)
    PLYSHIFT=$root/build/linux/plyshift/Plyshift
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/plyshift-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

${CXX:-c++} -O2 -std=c++17 -o "$work/bench_driver" "$root/plyshift/bench/bench_driver.cpp"
"$work/bench_driver" "$PLYSHIFT" "$work" "$runs"
