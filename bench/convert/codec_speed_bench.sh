#!/bin/bash
# The newer codecs' encoding time against H.264's on the same 1080p source:
# the option texts are what tessaly-convert --dry-run writes for the HD MP4
# 1080p (H.264) profile and for the HEVC, AV1 and VP9 profiles at 1080p,
# converted through the engine; prints the median wall and CPU times and
# their ratios to H.264 (the presets aim at 3 or less).
#
# The profiles take turns, one encode each per round, so that a change in
# the machine's load falls on all of them alike. CORES pins every encode
# (and the dry runs, whose thread counts follow the usable processors) to
# the same processors, e.g. CORES=6-9.
#
# usage: [CORES=list] bench/convert/codec_speed_bench.sh <build folder> [runs, default 5]
set -eu
build=${1:?usage: codec_speed_bench.sh <build folder> [runs]}
runs=${2:-5}
tool="$build/bench/convert/convert_bench_tool"
convert="$build/program/tessaly-convert"
folder="$build/bench-codec-files"
pin=()
[ -n "${CORES:-}" ] && pin=(taskset -c "$CORES")
mkdir -p "$folder"
source="$folder/source-1080p.mp4"
if [ ! -s "$source" ]; then
    "$tool" 'testsrc2=size=1920x1080:rate=25:duration=10[out0];sine=frequency=440:sample_rate=48000:duration=10[out1]' \
        '-f lavfi' "$source" ' -c:v libx264 -b:v 8000k -c:a aac -b:a 128k -ac 2' 2>/dev/null
fi

names=("HD MP4 1080p (H.264)" "MP4 Video (H.265/HEVC)" "MP4 Video (AV1)" "WebM Video (VP9)")
extensions=(mp4 mp4 mp4 webm)
options=()
for i in "${!names[@]}"; do
    options[i]=$("${pin[@]}" "$convert" --profile "${names[i]}" --resolution 1920*1080 --dry-run "$source" |
        sed -n 's/^output options: //p')
    echo "${names[i]}:${options[i]}"
    : > "$folder/times-$i.txt"
done

for _ in $(seq "$runs"); do
    for i in "${!names[@]}"; do
        "${pin[@]}" /usr/bin/time -f '%e %U %S' -o "$folder/time.txt" \
            "$tool" "$source" '' "$folder/out.${extensions[i]}" "${options[i]}" >/dev/null 2>&1
        awk '{ print $1, $2 + $3 }' "$folder/time.txt" >> "$folder/times-$i.txt"
    done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
wall() { awk '{ print $1 }' "$folder/times-$1.txt" | median; }
cpu() { awk '{ print $2 }' "$folder/times-$1.txt" | median; }

echo "H.264: wall $(wall 0) s, CPU $(cpu 0) s (medians of $runs)"
for i in 1 2 3; do
    awk -v name="${names[i]}" -v w="$(wall "$i")" -v c="$(cpu "$i")" -v bw="$(wall 0)" -v bc="$(cpu 0)" 'BEGIN {
        printf "%s: wall %.2f s (%.2f x H.264), CPU %.2f s (%.2f x H.264)\n", name, w, w / bw, c, c / bc }'
done
