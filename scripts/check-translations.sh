#!/usr/bin/env bash
# Holds the catalogues of translations/ to the sources: every text the sources mark for
# translation is in each catalogue, none the sources no longer have, and every one is translated.
# lupdate runs as update_translations runs it, on copies, and the copies must come out unchanged.
# Usage: check-translations.sh LUPDATE GENERATE_LUPDATE_PROJECT PROJECT_CMAKE "OPTIONS" TS...
set -euo pipefail
lupdate=$1
generate=$2
project=$3
read -r -a options <<<"$4"
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

copies=()
for catalogue in "$@"; do
    cp "$catalogue" "$work/"
    copies+=("$work/$(basename "$catalogue")")
done
# The build's lupdate project, writing into the copies.
{
    echo "include(\"$project\")"
    echo "set(lupdate_translations \"$(IFS=';'; echo "${copies[*]}")\")"
} >"$work/project.cmake"
cmake -DIN_FILE="$work/project.cmake" -DOUT_FILE="$work/project.json" -P "$generate"
"$lupdate" -silent "${options[@]}" -project "$work/project.json" >"$work/lupdate.log" 2>&1 || {
    cat "$work/lupdate.log"
    exit 1
}

failures=0
for catalogue in "$@"; do
    copy="$work/$(basename "$catalogue")"
    if ! cmp -s "$catalogue" "$copy"; then
        echo "FAILED: $catalogue is not in step with the sources; run" \
            "'cmake --build --preset linux --target update_translations' and translate what it adds:"
        diff -u "$catalogue" "$copy" || true
        failures=$((failures + 1))
    fi
    if grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"' "$catalogue"; then
        echo "FAILED: $catalogue has texts without a translation (above)"
        failures=$((failures + 1))
    fi
done
[ $failures -eq 0 ] && echo "passed"
exit $((failures > 0))
