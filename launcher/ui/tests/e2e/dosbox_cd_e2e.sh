#!/usr/bin/env bash
# The real DOSBox with the sample compilation's disc image mounted as a CD-ROM drive, as the
# launcher mounts it: a DOS program (TRACKS.COM) asks MSCDEX what a game that looks for its CD
# sees, and DOS lists and copies the disc's files. The raw .bin with its .cue shows drive D with
# a data track and an audio track that plays, read through the sheet as a ripper wrote it and
# through one elsewhere naming the .bin by its absolute path (as a corrected sheet in the cache
# does); the .iso alone shows one data track. The images lie in a folder whose name has spaces
# and umlauts.
# Usage: dosbox_cd_e2e.sh TRACKS_COM SAMPLE_COMPILATION
set -euo pipefail
tracks_com=$1
sample=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_common.sh"

begin_test
# DOSBox writes its configuration in the home folder; no window and no sound are needed.
export HOME="$work/home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
mkdir -p "$HOME"

images="$work/Sammlung für Groß"
"$here/make_disc_images.sh" --name Sammlung "$sample" "$images"
cache="$work/cache dir/pelldrake"
mkdir -p "$cache"
sed "s|^FILE \"Sammlung.bin\"|FILE \"$images/Sammlung.bin\"|" "$images/Sammlung.cue" \
    >"$cache/Sammlung.cue"
grep -q "^FILE \"$images/Sammlung.bin\" BINARY" "$cache/Sammlung.cue" ||
    fail "the sheet in the cache does not name the .bin by its absolute path"

# Where a track starts, as MSCDEX gives it: minutes:seconds:frames from the start of the disc,
# 75 frames a second, the first track 2 seconds in.
time_at() {
    local sector=$(($1 + 150))
    printf '%02d:%02d:%02d' $((sector / 75 / 60)) $((sector / 75 % 60)) $((sector % 75))
}
data_sectors=$(($(stat -c %s "$images/Sammlung.iso") / 2048))
bin_sectors=$(($(stat -c %s "$images/Sammlung.bin") / 2352))
with_audio="DRIVES 1
DRIVE D
TRACKS 1 2
LEADOUT $(time_at "$bin_sectors")
TRACK 1 DATA 00:02:00
TRACK 2 AUDIO $(time_at $((data_sectors + 150)))
PLAY 2 PLAYING AT TRACK 2"
data_only="DRIVES 1
DRIVE D
TRACKS 1 1
LEADOUT $(time_at "$data_sectors")
TRACK 1 DATA 00:02:00"

# Runs DOSBox with IMAGE mounted as drive D, and checks what TRACKS.COM wrote against EXPECTED,
# that DOS lists the compilation's folders on D:, and that a file copied from D: has the sample's
# bytes.
# Usage: check_image IMAGE EXPECTED
check_image() {
    local image=$1 expected=$2 c="$work/c" status=0
    rm -rf "$c"
    mkdir -p "$c"
    cp "$tracks_com" "$c/TRACKS.COM"
    echo "DOSBox with $image as drive D."
    timeout 60 dosbox -c "mount C \"$c\"" -c "imgmount D \"$image\" -t iso > C:\\MOUNT.TXT" \
        -c 'C:\TRACKS.COM' -c 'dir D:\ > C:\DIR.TXT' \
        -c 'copy D:\KROETE\KROETE.COM C:\COPY.COM > NUL' -c exit >"$work/dosbox.log" 2>&1 ||
        status=$?
    [ "$status" -ne 124 ] || fail "DOSBox did not end within a minute"
    [ "$status" -eq 0 ] || { cat "$work/dosbox.log" >&2; fail "DOSBox failed (status $status)"; }
    local found
    found=$(tr -d '\r' <"$c/TRACKS.TXT" 2>/dev/null) || found="(no TRACKS.TXT)"
    if [ "$found" != "$expected" ]; then
        printf 'imgmount said:\n%s\nexpected:\n%s\nTRACKS.COM found:\n%s\n' \
            "$(tr -d '\r' <"$c/MOUNT.TXT" 2>/dev/null)" "$expected" "$found" >&2
        fail "MSCDEX did not show $image as expected"
    fi
    local folder
    for folder in KROETE NEBEL MANUALS; do
        grep -Eq "^$folder +<DIR>" "$c/DIR.TXT" || { cat "$c/DIR.TXT" >&2; fail "no $folder on D:"; }
    done
    grep -Eq '^GAMEART +BMP' "$c/DIR.TXT" || { cat "$c/DIR.TXT" >&2; fail "no GAMEART.BMP on D:"; }
    cmp -s "$c/COPY.COM" "$sample/KROETE/KROETE.COM" ||
        fail "KROETE.COM copied from D: is not the sample's"
}

check_image "$images/Sammlung.cue" "$with_audio"
check_image "$cache/Sammlung.cue" "$with_audio"
check_image "$images/Sammlung.iso" "$data_only"
echo "DOSBox's MSCDEX shows the disc's data and audio tracks."
