#!/bin/bash
# Converts a generated 1080p 10-second MPEG-4/MP3 AVI with the option text
# the option builder writes for its padded widescreen test's profile (1280 x 720
# H.264/AAC MP4; a 16:9 source needs no padding, so the chain is the scale
# alone), through the engine and through the ffmpeg program, in pairs, and
# prints the ratios of wall time and peak memory (medians over the runs).
#
# usage: bench/convert/convert_bench.sh <build folder> [runs] [--hook]
#   --hook adds engine runs with a do-nothing frame hook at 720p and
#   compares them with the same engine runs without the hook.
set -eu
build=${1:?usage: convert_bench.sh <build folder> [runs] [--hook]}
runs=${2:-3}
mode=${3:-}
tool="$build/bench/convert/convert_bench_tool"
folder="$build/bench-convert-files"
mkdir -p "$folder"
source="$folder/source-1080p.avi"
options=' -b:v 2000k -b:a 160k -ac 2 -ar 48000 -r 25 -c:a aac -astrict experimental -c:v libx264 -aspect 1.77777777777778 -vf "scale=1280:720" -threads 4'

if [ ! -s "$source" ]; then
    "$tool" 'testsrc2=size=1920x1080:rate=25:duration=10[out0];sine=frequency=440:sample_rate=44100:duration=10[out1]' \
        '-f lavfi' "$source" ' -c:v mpeg4 -b:v 8000k -c:a libmp3lame -b:a 128k -ac 2' 2>/dev/null
fi

# Prints "seconds kilobytes" for one command, and appends its CPU seconds
# (user + system) to cpu.txt: on a busy machine wall time mostly measures
# the waiting, CPU time the work.
measure() {
    /usr/bin/time -f '%e %M %U %S' -o "$folder/time.txt" "$@" >/dev/null 2>&1
    awk '{ print $1, $2 }' "$folder/time.txt"
    awk -v who="$who" '{ print who, $3 + $4 }' "$folder/time.txt" >> "$folder/cpu.txt"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

engine_times=() ; engine_mem=() ; ref_times=() ; ref_mem=()
rm -f "$folder/cpu.txt"
if [ "$mode" = "--hook" ]; then
    label_a="engine, hook on"; label_b="engine, hook off"
    run_a() { who=a measure "$tool" --hook "$source" '' "$folder/hook.mp4" "$options"; }
    run_b() { who=b measure "$tool" "$source" '' "$folder/nohook.mp4" "$options"; }
else
    label_a="engine"; label_b="ffmpeg program"
    run_a() { who=a measure "$tool" "$source" '' "$folder/engine.mp4" "$options"; }
    run_b() { who=b eval measure ffmpeg -nostdin -v error -y -i "'$source'" "$options" "'$folder/ffmpeg.mp4'"; }
fi
for i in $(seq "$runs"); do
    # Alternate which goes first so a warm cache favours neither.
    if [ $((i % 2)) -eq 1 ]; then a=$(run_a); b=$(run_b); else b=$(run_b); a=$(run_a); fi
    engine_times+=("${a% *}"); engine_mem+=("${a#* }"); ref_times+=("${b% *}"); ref_mem+=("${b#* }")
    echo "run $i: $label_a ${a% *} s ${a#* } kB, $label_b ${b% *} s ${b#* } kB"
done
at=$(printf '%s\n' "${engine_times[@]}" | median); am=$(printf '%s\n' "${engine_mem[@]}" | median)
bt=$(printf '%s\n' "${ref_times[@]}" | median); bm=$(printf '%s\n' "${ref_mem[@]}" | median)
awk -v at="$at" -v am="$am" -v bt="$bt" -v bm="$bm" -v a="$label_a" -v b="$label_b" 'BEGIN {
    printf "median wall time: %s %.2f s, %s %.2f s, ratio %.3f\n", a, at, b, bt, at / bt
    printf "median peak memory: %s %d kB, %s %d kB, ratio %.3f\n", a, am, b, bm, am / bm }'
ac=$(awk '$1 == "a" { print $2 }' "$folder/cpu.txt" | median); bc=$(awk '$1 == "b" { print $2 }' "$folder/cpu.txt" | median)
awk -v ac="$ac" -v bc="$bc" -v a="$label_a" -v b="$label_b" 'BEGIN {
    printf "median CPU time: %s %.2f s, %s %.2f s, ratio %.3f\n", a, ac, b, bc, ac / bc }'
