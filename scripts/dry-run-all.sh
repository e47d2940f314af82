#!/usr/bin/env bash
# Prints tessaly-convert's --dry-run plan for every profile of the catalog
# over a few generated sources, so the option texts of two builds can be
# compared word for word:
#   scripts/dry-run-all.sh build/program > before.txt
#   ... change, rebuild ...
#   scripts/dry-run-all.sh build/program | diff before.txt -
# Paths of the temporary folder are printed as $WORK, so runs compare.
set -euo pipefail
program=$(cd "${1:?usage: dry-run-all.sh PROGRAM_FOLDER}" && pwd)
convert="$program/tessaly-convert"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/out"

make_source() {
    ffmpeg -nostdin -v error "$@"
}
make_source -f lavfi -i testsrc=size=320x240:rate=25:duration=2 \
    -f lavfi -i sine=frequency=440:sample_rate=44100:duration=2 \
    -c:v mpeg4 -c:a aac -ac 2 -shortest "$work/clip.mp4"
make_source -f lavfi -i sine=frequency=660:sample_rate=22050:duration=2 -ac 1 "$work/tone.wav"
make_source -f lavfi -i testsrc=size=317x191:rate=30000/1001:duration=1 -c:v mpeg4 "$work/odd.avi"

# Panel texts given on top of the profile for one more pass per profile.
panel_texts=(--video-bitrate "800 kbps" --audio-bitrate "96 kbps" --volume 200 --norm Pal --aspect 16:9)

count=$("$convert" --list-profiles | wc -l)
for ((index = 0; index < count; ++index)); do
    for source in clip.mp4 tone.wav odd.avi; do
        echo "=== profile $index, $source"
        status=0
        "$convert" --dry-run -p "$index" -o "$work/out" "$work/$source" 2>&1 || status=$?
        echo "exit $status"
    done
    echo "=== profile $index, clip.mp4 with panel texts"
    status=0
    "$convert" --dry-run -p "$index" -o "$work/out" "${panel_texts[@]}" "$work/clip.mp4" 2>&1 || status=$?
    echo "exit $status"
done | sed "s|$work|\$WORK|g"
