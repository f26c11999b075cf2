#!/usr/bin/env bash
# The example Pelldrake.ini in the Windows zip's README.txt, built into the compilation it
# describes, passes the publisher's check without a finding: a publisher who copies it starts
# from a compilation that works.
#   check_readme_example.sh README.txt PELLDRAKE-CHECK
# The example is the block of lines indented by two blanks that starts with "  [Launcher]". The
# compilation is made as a publisher would make it: the INI file in Windows-1252 with Windows
# line ends, every game's folder and program it names (a DOS program for DOSBox games, a
# Windows program for the others), the manual, a picture of the frame's size, DOSBox 0.74
# with its licence, and the launcher.
set -euo pipefail

readme=$1
check=$2

example=$(awk '
    $0 == "  [Launcher]" { inside = 1; found++ }
    inside && !/^  / { inside = 0 }
    inside { print substr($0, 3) }
    END { if (found != 1) exit 1 }' "$readme") || {
    echo "$readme: no single example block starting with '  [Launcher]'" >&2
    exit 1
}

# The value of key as Windows reads it: the first line "key=...", blanks at either end dropped.
value() {
    printf '%s\n' "$example" | awk -v key="$1" '
        index($0, "=") && tolower(substr($0, 1, index($0, "=") - 1)) == tolower(key) {
            v = substr($0, index($0, "=") + 1)
            gsub(/^[ \t]+|[ \t]+$/, "", v)
            print v
            exit
        }'
}

# Writes a number as four bytes, little-endian.
le32() {
    printf '%b' "$(printf '\\x%02x' $(($1 & 255)) $((($1 >> 8) & 255)) \
        $((($1 >> 16) & 255)) $((($1 >> 24) & 255)))"
}

# A 24-bit BMP of width x height, all black: its rows padded to four bytes.
write_bmp() {
    local file=$1 width=$2 height=$3
    local row=$(((width * 3 + 3) / 4 * 4))
    local pixels=$((row * height))
    {
        printf 'BM'
        le32 $((54 + pixels))
        le32 0
        le32 54
        le32 40
        le32 "$width"
        le32 "$height"
        printf '\x01\0\x18\0'
        le32 0
        le32 "$pixels"
        le32 2835
        le32 2835
        le32 0
        le32 0
        head -c "$pixels" /dev/zero
    } >"$file"
}

# Writes standard input to the file of the compilation named with Windows' backslashes, in its
# folders. Nothing is made where the name names no file: the check then finds it missing.
put() {
    local file=$compilation/${1//\\//}
    case $1 in "" | *\\) cat >/dev/null && return ;; esac
    mkdir -p "$(dirname "$file")"
    cat >"$file"
}

compilation=$(mktemp -d)
trap 'rm -rf "$compilation"' EXIT

printf '%s\n' "$example" | iconv -f UTF-8 -t WINDOWS-1252 | sed 's/$/\r/' \
    >"$compilation/Pelldrake.ini"

# Read as the launcher reads a number: its leading digits.
slots=$(value NumButtons | sed -n 's/^\([0-9]*\).*/\1/p')
[ -n "$slots" ] || {
    echo "the example sets no number of slots (NumButtons)" >&2
    exit 1
}
for ((slot = 1; slot <= slots; slot++)); do
    folder=$(value "Game${slot}Path")
    # A DOSBox game's Exe is the command DOSBox runs: its program is the first word.
    program=$(value "Game${slot}Exe")
    [ -n "$program" ] || continue
    if [ "$(value "Game${slot}Prog")" = dosbox ]; then
        # mov ah, 4Ch; int 21h: ends at once.
        printf '\xB4\x4C\xCD\x21' | put "$folder\\${program%% *}"
    else
        # An "MZ" header that points at a "PE" header at 0x40.
        {
            printf 'MZ'
            head -c 58 /dev/zero
            printf '\x40\0\0\0PE\0\0'
        } | put "$folder\\$program"
    fi
done
echo "The manual." | put "Manuals\\$(value GameManual)"
write_bmp "$compilation/gameart.bmp" 401 473
printf 'MZ' | put 'dosbox-0.74\dosbox.exe'
# The launcher, which README.txt tells the publisher to put beside Pelldrake.ini.
printf 'MZ' | put 'Pelldrake.exe'
echo "GNU General Public License, version 2" | put 'dosbox-0.74\DosBoxEULA.txt'

status=0
output=$("$check" "$compilation") || status=$?
printf '%s\n' "$output"
if [ "$status" -ne 0 ] || printf '%s\n' "$output" | grep -q '^\(error\|warning\):'; then
    echo "the README's example does not pass the check cleanly (status $status)" >&2
    exit 1
fi
