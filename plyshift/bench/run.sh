#!/bin/sh
# Plyshift against the copies it is measured by - a plain read/write loop with blocks of 64 KiB
# to 1 MiB (the floor for any program that looks at every byte), cat and cp - for build and
# restore with a 1 MiB and a 3-byte reference on a 256 MiB target, in tmpfs and in the build
# folder (page cache warm); minimum and median of every command, ratios run by run, and
# Plyshift's peak memory.
#
#   plyshift/bench/run.sh [RUNS]      (default 15)
#
# Builds Plyshift with the "linux" preset unless PLYSHIFT names a binary to measure. Needs
# about 1 GiB free in each folder: TMPFS (default /dev/shm) and the build folder.
set -eu

runs=${1:-15}
root=$(cd "$(dirname "$0")/../.." && pwd)
tmpfs=${TMPFS:-/dev/shm}

if [ -z "${PLYSHIFT:-}" ]; then
    (cd "$root" && cmake --preset linux >/dev/null && cmake --build --preset linux --target Plyshift >/dev/null)
    PLYSHIFT=$root/build/linux/plyshift/Plyshift
fi

if [ "$(stat -f -c %T "$tmpfs")" != tmpfs ]; then
    echo "run.sh: $tmpfs is not a tmpfs; name one in TMPFS" >&2
    exit 1
fi
mkdir -p "$root/build"
memory=$(mktemp -d "$tmpfs/plyshift-bench.XXXXXX")
disk=$(mktemp -d "$root/build/plyshift-bench.XXXXXX")
trap 'rm -rf "$memory" "$disk"' EXIT INT TERM

${CXX:-c++} -O2 -std=c++17 -o "$disk/bench_driver" "$root/plyshift/bench/bench_driver.cpp"
echo "$(uname -m), $(nproc) processors; load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
"$disk/bench_driver" "$PLYSHIFT" "$runs" "tmpfs=$memory" "build folder=$disk"
echo "load average $(cut -d' ' -f1-3 /proc/loadavg) at the end"
