#!/usr/bin/env bash
# How long a direct start and the manual wait for their copy out of a disc image: the sample
# compilation mastered by xorriso (with Joliet, as a publisher masters it), then for its
# direct-start slot's folder and its manual: the image opened, the first copy into an empty cache
# (the first start from the image) and the same copy asked for again (every later start). The
# image lies in the build folder and the page cache holds it after the first run: the figures are
# the copy's own, not a disc drive's. Then the same with 100 MiB more in the slot's folder, for
# what a real game's size costs.
# Not a test: figures for the README.
# Usage: image_cache_bench.sh [BUILD_DIR (default build/linux)] [RUNS (default 15)]
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
build=${1:-$root/build/linux}
runs=${2:-15}
cmake --build "$build" --target image_cache_bench >/dev/null
command -v xorriso >/dev/null || {
    echo "image_cache_bench.sh: xorriso is needed (apt-get install xorriso)" >&2
    exit 1
}

mkdir -p "$root/build"
work=$(mktemp -d "$root/build/image-cache-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

slot="Sternenfänger"
manual="Manuals/Handbuch für Groß und Klein.html"
master() {
    xorriso -outdev "$2" -volid THORNQUILL -joliet on -map "$1" / -commit >/dev/null 2>&1
}

echo "$(uname -m), $(nproc) processors; load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
echo "== the sample compilation"
master "$root/examples/compilation" "$work/Sammlung.iso"
"$build/launcher/host/image_cache_bench" "$work/Sammlung.iso" "$work/cache/pelldrake" "$runs" \
    "$slot" "$manual"

echo "== the sample with 100 MiB more in the slot's folder"
cp -r "$root/examples/compilation" "$work/large"
head -c $((100 << 20)) /dev/urandom >"$work/large/$slot/daten.bin"
master "$work/large" "$work/Gross.iso"
"$build/launcher/host/image_cache_bench" "$work/Gross.iso" "$work/cache/pelldrake" \
    "$(((runs + 2) / 3))" "$slot"
echo "load average $(cut -d' ' -f1-3 /proc/loadavg) at the end"
