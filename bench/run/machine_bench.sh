#!/bin/bash
# How well the whole machine is used, in one run: every figure is a median
# over the runs, and where two sides are compared they are pinned to the
# same processors (taskset) and run in turn, the first side alternating.
#
#   effects: a 720p conversion with all twelve effects against the same
#            conversion without effects, on 4 processors (target <= 1.5);
#            the pipeline per 720p frame on 1 and 4 threads (target <= 4 ms
#            on 4) and the effect window's preview tick (target <= 8 ms)
#   batch:   8 x 720p H.264 on 5 processors: --batch Auto against the best
#            of the ffmpeg program running the same encodes 1, 2, 4 and 8 at
#            a time with its default threads (target <= 0.90), and --batch 4
#   start:   a 4 s WAV to MP3 task, whole process, against the ffmpeg
#            program (target <= 1.05)
#
# usage: bench/run/machine_bench.sh <build folder> [runs] [first processor]
#   The processors used are first .. first + 4; say which are idle.
set -eu
build=${1:?usage: machine_bench.sh <build folder> [runs] [first processor]}
runs=${2:-5}
first=${3:-0}
four="$first-$((first + 3))"
five="$first-$((first + 4))"
convert="$build/program/tessaly-convert"
tool="$build/bench/convert/convert_bench_tool"
folder="$build/bench-machine-files"
rm -rf "$folder"
mkdir -p "$folder/sources" "$folder/out"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# Wall seconds of one command.
wall() {
    local start end
    rm -rf "$folder/out" && mkdir -p "$folder/out"
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
# Runs two labelled commands (functions) in turn, runs times, and prints
# their medians and ratio.
compare() {
    local label_a=$1 run_a=$2 label_b=$3 run_b=$4 a b as=() bs=()
    for i in $(seq "$runs"); do
        if [ $((i % 2)) -eq 1 ]; then a=$($run_a); b=$($run_b); else b=$($run_b); a=$($run_a); fi
        as+=("$a"); bs+=("$b")
    done
    a=$(printf '%s\n' "${as[@]}" | median); b=$(printf '%s\n' "${bs[@]}" | median)
    printf '  %s %.3f s, %s %.3f s, ratio %s\n' "$label_a" "$a" "$label_b" "$b" "$(ratio "$a" "$b")"
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc --all) processors; runs: $runs"

# Sources: one 4 s 720p clip under eight names, and a 4 s WAV.
"$tool" 'testsrc2=size=1280x720:rate=25:duration=4[out0];sine=frequency=440:sample_rate=44100:duration=4[out1]' \
    '-f lavfi' "$folder/sources/clip-1.avi" ' -c:v mpeg4 -b:v 5000k -c:a libmp3lame -b:a 128k -ac 2' 2>/dev/null
for i in 2 3 4 5 6 7 8; do cp "$folder/sources/clip-1.avi" "$folder/sources/clip-$i.avi"; done
ffmpeg -nostdin -v error -y -f lavfi -i 'sine=frequency=440:sample_rate=44100:duration=4' -ac 2 "$folder/sources/tone.wav"
clips=("$folder"/sources/clip-*.avi)
h264="HD MP4 720p (H.264)"

echo "effects (4 processors: $four)"
effects=(--effect Brightness=40 --effect Contrast=30 --effect Saturation=50 --effect Mosaic=4 --effect Blur=10
    --effect Sharpen=10 --effect Emboss=10 --effect Noise=20 --effect "Old Film=30" --effect Red=10
    --effect Green=-10 --effect Blue=5)
with_effects() { wall taskset -c "$four" "$convert" -p "$h264" -o "$folder/out" "${effects[@]}" "${clips[0]}"; }
without_effects() { wall taskset -c "$four" "$convert" -p "$h264" -o "$folder/out" "${clips[0]}"; }
compare "with all twelve effects" with_effects "without" without_effects
# The benchmarks need three repetitions at least for a median.
repetitions=$((runs < 3 ? 3 : runs))
for threads in 1 4; do
    ms=$(taskset -c "$four" "$build/bench/effects/effects_bench" \
        --benchmark_filter="BM_WholePipelineOnThreads/1280/720/$threads/" --benchmark_repetitions="$repetitions" \
        --benchmark_report_aggregates_only=true 2>/dev/null | awk '/_median/ { print $2 }')
    echo "  pipeline per 720p frame on $threads thread(s): $ms ms"
done
tick=$(QT_QPA_PLATFORM=offscreen taskset -c "$four" "$build/bench/effects/effect_preview_bench" \
    --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true 2>/dev/null | awk '/_median/ { print $2 }')
echo "  effect window preview tick: $tick ms"

echo "batch of 8 x 720p H.264 (5 processors: $five)"
# The ffmpeg program's commands from the dry run, without our -threads: it
# runs with its own default.
taskset -c "$five" "$convert" -p "$h264" -o "$folder/out" --dry-run "${clips[@]}" >"$folder/plan.txt"
mkdir -p "$folder/commands"
count=0
while IFS= read -r line; do
    case "$line" in
    "input: "*) input=${line#input: } ;;
    "input options: "*) inopts=${line#input options: } ;;
    "output options: "*) outopts=$(echo "${line#output options: }" | sed 's/ -threads [0-9]*//') ;;
    "target: "*)
        count=$((count + 1))
        echo "ffmpeg -nostdin -v error -y $inopts -i '$input' $outopts '$folder/out/ff-$(basename "${line#target: }")'" \
            >"$folder/commands/$count.sh"
        ;;
    esac
done <"$folder/plan.txt"
ffmpeg_at() {
    local n=$1
    wall taskset -c "$five" sh -c "ls '$folder'/commands/*.sh | xargs -P $n -n 1 sh"
}
ours() { wall taskset -c "$five" "$convert" -p "$h264" -o "$folder/out" --batch "$1" "${clips[@]}"; }
declare -A best_of
for i in $(seq "$runs"); do
    for who in Auto 4 ff1 ff2 ff4 ff8; do
        case "$who" in ff*) t=$(ffmpeg_at "${who#ff}") ;; *) t=$(ours "$who") ;; esac
        best_of[$who]="${best_of[$who]:-} $t"
    done
done
for who in Auto 4 ff1 ff2 ff4 ff8; do
    best_of[$who]=$(printf '%s\n' ${best_of[$who]} | median)
done
best=ff1
for who in ff2 ff4 ff8; do
    if awk -v a="${best_of[$who]}" -v b="${best_of[$best]}" 'BEGIN { exit !(a < b) }'; then best=$who; fi
done
printf '  ffmpeg program 1/2/4/8 at a time: %.2f / %.2f / %.2f / %.2f s (best: %s at a time)\n' \
    "${best_of[ff1]}" "${best_of[ff2]}" "${best_of[ff4]}" "${best_of[ff8]}" "${best#ff}"
printf '  --batch Auto %.2f s, ratio to the best %s\n' "${best_of[Auto]}" "$(ratio "${best_of[Auto]}" "${best_of[$best]}")"
printf '  --batch 4    %.2f s, ratio to the best %s; its plan: %s\n' "${best_of[4]}" \
    "$(ratio "${best_of[4]}" "${best_of[$best]}")" \
    "$(taskset -c "$five" "$convert" -p "$h264" -o "$folder/out" --batch 4 --dry-run "${clips[@]}" \
        | grep -o -- '-threads [0-9]*' | sort | uniq -c | sed 's/^ *//')"

echo "start-up: a 4 s WAV to MP3 task, whole process (1 processor: $first)"
ours_mp3() { wall taskset -c "$first" "$convert" -p "MP3 Audio" -o "$folder/out" "$folder/sources/tone.wav"; }
ffmpeg_mp3() {
    local opts
    opts=$("$convert" -p "MP3 Audio" -o "$folder/out" --dry-run "$folder/sources/tone.wav" | sed -n 's/^output options: //p')
    eval wall taskset -c "$first" ffmpeg -nostdin -v error -y -i "'$folder/sources/tone.wav'" "$opts" "'$folder/out/ff-tone.mp3'"
}
compare "tessaly-convert" ours_mp3 "ffmpeg program" ffmpeg_mp3

echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
