#!/bin/bash
# The newer codecs' encoding time against H.264's on the same 1080p source:
# the option texts are what tessaly-convert --dry-run writes for the HD MP4
# 1080p (H.264) profile and for the HEVC, AV1 and VP9 profiles at 1080p,
# converted through the engine; prints the median wall and CPU times and
# their ratios to H.264 (the HEVC and AV1 presets aim at 3 or less).
#
# usage: bench/convert/codec_speed_bench.sh <build folder> [runs]
set -eu
build=${1:?usage: codec_speed_bench.sh <build folder> [runs]}
runs=${2:-3}
tool="$build/bench/convert/convert_bench_tool"
convert="$build/program/tessaly-convert"
folder="$build/bench-codec-files"
mkdir -p "$folder"
source="$folder/source-1080p.mp4"
if [ ! -s "$source" ]; then
    "$tool" 'testsrc2=size=1920x1080:rate=25:duration=10[out0];sine=frequency=440:sample_rate=48000:duration=10[out1]' \
        '-f lavfi' "$source" ' -c:v libx264 -b:v 8000k -c:a aac -b:a 128k -ac 2' 2>/dev/null
fi

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# "wall cpu" medians of the engine converting with one profile's options.
measure_profile() {
    local profile=$1 extension=$2
    local options
    options=$("$convert" --profile "$profile" --resolution 1920*1080 --dry-run "$source" | sed -n 's/^output options: //p')
    : > "$folder/times.txt"
    for _ in $(seq "$runs"); do
        /usr/bin/time -f '%e %U %S' -o "$folder/time.txt" "$tool" "$source" '' "$folder/out.$extension" "$options" \
            >/dev/null 2>&1
        awk '{ print $1, $2 + $3 }' "$folder/time.txt" >> "$folder/times.txt"
    done
    echo "$(awk '{ print $1 }' "$folder/times.txt" | median) $(awk '{ print $2 }' "$folder/times.txt" | median)"
}

base=$(measure_profile "HD MP4 1080p (H.264)" mp4)
echo "H.264: wall ${base% *} s, CPU ${base#* } s"
for entry in "MP4 Video (H.265/HEVC):mp4" "MP4 Video (AV1):mp4" "WebM Video (VP9):webm"; do
    times=$(measure_profile "${entry%:*}" "${entry##*:}")
    awk -v name="${entry%:*}" -v w="${times% *}" -v c="${times#* }" -v bw="${base% *}" -v bc="${base#* }" 'BEGIN {
        printf "%s: wall %.2f s (%.2f x H.264), CPU %.2f s (%.2f x H.264)\n", name, w, w / bw, c, c / bc }'
done
