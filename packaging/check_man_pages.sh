#!/usr/bin/env bash
# The man pages render as man renders them without a single warning from groff, and quote the
# texts the programs show as the programs show them.
#   check_man_pages.sh PAGE...
set -euo pipefail

export LC_ALL=C.UTF-8

# The texts a page quotes from a program, by the page's file name: "page|text".
quoted=(
    'pelldrake.1|"Launcher beim Starten schließen"'
)

failed=0
for entry in "${quoted[@]}"; do
    if ! printf '%s\n' "$@" | grep -q "/${entry%%|*}\$"; then
        echo "no page ${entry%%|*} to look for ${entry#*|} in" >&2
        failed=1
    fi
done
for page in "$@"; do
    errors=$(groff -ww -man -Tutf8 "$page" 2>&1 >/dev/null) || {
        echo "$page: groff ended with status $?" >&2
        failed=1
    }
    if [ -n "$errors" ]; then
        printf '%s: groff warns:\n%s\n' "$page" "$errors" >&2
        failed=1
    fi
    # The page as plain text, a paragraph to a line and never hyphenated, with single blanks,
    # so a quoted text is found whole wherever the page would break it.
    text=$(groff -man -Tutf8 -rLL=5000n -P-cbou "$page" 2>/dev/null | tr -s ' \n' '  ')
    for entry in "${quoted[@]}"; do
        if [ "${entry%%|*}" = "$(basename "$page")" ] && [[ $text != *"${entry#*|}"* ]]; then
            echo "$page: does not show ${entry#*|}" >&2
            failed=1
        fi
    done
done
exit "$failed"
