#!/usr/bin/env bash
# Masters a compilation folder into the disc images players keep, for tests: NAME.iso (ISO 9660
# with Joliet and Rock Ridge, as xorriso writes it), and the same disc ripped raw as NAME.bin
# with its sheet NAME.cue: the data track as 2352-byte MODE1 sectors (sync, header, the 2048
# bytes, error codes left zero: readers and DOSBox do not check them), then, as on a mixed-mode
# CD, two seconds of pregap and an audio track of silence. The sheet names the .bin as a ripper
# does, by its name beside the sheet.
# Usage: make_disc_images.sh [--name NAME] [--volid LABEL] [--audio-seconds SECONDS]
#                            COMPILATION FOLDER
#   --name           the images' name without extension (default: set)
#   --volid          the volume label (default: PELLDRAKE)
#   --audio-seconds  the audio track's length; 0 leaves it out: data track only (default: 4)
set -euo pipefail

name="set"
volid=PELLDRAKE
audio_seconds=4
while [ $# -gt 2 ]; do
    case $1 in
        --name) name=$2 ;;
        --volid) volid=$2 ;;
        --audio-seconds) audio_seconds=$2 ;;
        *) break ;;
    esac
    shift 2
done
if [ $# -ne 2 ] || [ ! -d "$1" ] || ! [[ $audio_seconds =~ ^[0-9]+$ ]]; then
    sed -n '/^# Usage:/,/^set -/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
    exit 2
fi
compilation=$1
folder=$2
mkdir -p "$folder"

xorriso -outdev "$folder/$name.iso" -blank as_needed -volid "$volid" -joliet on -rockridge on \
    -map "$compilation" / -commit >/dev/null 2>&1 ||
    { echo "xorriso could not master $compilation" >&2; exit 1; }

# Sectors as they lie on a CD: 75 a second, the first one 2 seconds (150 sectors) in, headers
# in BCD minutes:seconds:frames.
python3 - "$folder/$name.iso" "$folder/$name.bin" "$folder/$name.cue" "$audio_seconds" <<'EOF'
import os, sys

iso_path, bin_path, cue_path, audio_seconds = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
SYNC = b"\x00" + b"\xff" * 10 + b"\x00"
PREGAP = 150

def msf(sector):
    return sector // 75 // 60, sector // 75 % 60, sector % 75

def bcd(value):
    return (value // 10) << 4 | value % 10

def time(sector):
    return "%02d:%02d:%02d" % msf(sector)

with open(iso_path, "rb") as iso, open(bin_path + ".part", "wb") as raw:
    sectors = 0
    while True:
        user = iso.read(2048)
        if not user:
            break
        header = bytes(bcd(part) for part in msf(sectors + PREGAP)) + b"\x01"
        raw.write(SYNC + header + user.ljust(2048, b"\0") + bytes(288))
        sectors += 1
    if audio_seconds:
        raw.write(bytes(2352 * 75 * (2 + audio_seconds)))
os.replace(bin_path + ".part", bin_path)

cue = 'FILE "%s" BINARY\r\n  TRACK 01 MODE1/2352\r\n    INDEX 01 00:00:00\r\n' % (
    os.path.basename(bin_path))
if audio_seconds:
    cue += "  TRACK 02 AUDIO\r\n    INDEX 00 %s\r\n    INDEX 01 %s\r\n" % (
        time(sectors), time(sectors + PREGAP))
with open(cue_path, "w", newline="") as sheet:
    sheet.write(cue)
EOF
