#!/usr/bin/env bash
# Holds the Windows programs' third-party notices to what the linker really put into them: every
# object and archive member their link maps show taken from outside the build is traced to the
# Debian package it came from, and so to the section of the notices that covers it. The notices
# must have the heading of each section the programs need, and of none they do not.
# Usage: check_third_party_notices.sh NOTICES BUILD_DIR MAP...
set -euo pipefail
notices=$1
build=$(realpath "$2")
shift 2
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The objects loaded whole (crt2.o, crtbegin.o, ...) and the archives that gave members.
files=$(sed -nE 's/^LOAD (\/[^ ]+\.o)$/\1/p; s/^(\/[^ (]+\.a)\(.*/\1/p' "$@" |
    xargs -r realpath | sort -u)
declare -A sections=()
for file in $files; do
    [[ "$file" != "$build"/* ]] || continue
    package=$(dpkg -S "$file" 2>/dev/null | head -n 1 | cut -d: -f1) ||
        fail "$file is in the programs, from no Debian package: no notice covers it"
    case "$package:${file##*/}" in
        mingw-w64-*-dev:lib*pthread*) section=winpthreads ;;
        mingw-w64-*-dev:*) section="mingw-w64 runtime" ;;
        gcc-mingw-w64-*:* | g++-mingw-w64-*:*) section="GCC runtime libraries" ;;
        *) fail "$file (of $package) is in the programs, and no section of the notices covers it" ;;
    esac
    sections[$section]+=" ${file##*/}"
done

for section in "mingw-w64 runtime" "GCC runtime libraries" winpthreads; do
    if [ -n "${sections[$section]:-}" ]; then
        grep -qx "$section" "$notices" ||
            fail "the notices lack $section, which is in the programs:${sections[$section]}"
        echo "$section:${sections[$section]}"
    else
        ! grep -qx "$section" "$notices" ||
            fail "the notices name $section, which is not in the programs"
    fi
done
