#!/bin/bash
# A batch of 8 short 720p tasks with the batch size Auto through
# tessaly-convert, against the ffmpeg program started for the same tasks with
# the same option texts (taken from tessaly-convert --dry-run), run in
# parallel the same way (Auto runs all 8 at once). Prints both wall times and
# their ratio; the target is a ratio of at most 1.0.
#
# usage: bench/run/run_bench.sh <build folder> [profile] [seconds]
set -eu
build=${1:?usage: run_bench.sh <build folder> [profile] [seconds]}
profile=${2:-MP4 Video (H.264)}
seconds=${3:-4}
convert="$build/program/tessaly-convert"
tool="$build/bench/convert/convert_bench_tool"
folder="$build/bench-run-files"
rm -rf "$folder"
mkdir -p "$folder/sources" "$folder/engine" "$folder/ffmpeg"

# One generated 720p source, copied under eight names.
"$tool" "testsrc2=size=1280x720:rate=25:duration=$seconds[out0];sine=frequency=440:sample_rate=44100:duration=$seconds[out1]" \
    '-f lavfi' "$folder/sources/source-1.avi" ' -c:v mpeg4 -b:v 5000k -c:a libmp3lame -b:a 128k -ac 2' 2>/dev/null
for i in 2 3 4 5 6 7 8; do
    cp "$folder/sources/source-1.avi" "$folder/sources/source-$i.avi"
done
sources=("$folder"/sources/source-*.avi)

# The ffmpeg commands, one per task, from the dry run's four lines.
"$convert" --profile "$profile" -o "$folder/ffmpeg" --dry-run "${sources[@]}" >"$folder/plan.txt"
commands=()
while IFS= read -r line; do
    case "$line" in
    "input: "*) input=${line#input: } ;;
    "input options: "*) inopts=${line#input options: } ;;
    "output options: "*) outopts=${line#output options: } ;;
    "target: "*)
        target=${line#target: }
        commands+=("ffmpeg -nostdin -v error -y $inopts -i '$input' $outopts '$target'")
        ;;
    esac
done <"$folder/plan.txt"

start=$(date +%s.%N)
"$convert" --profile "$profile" -o "$folder/engine" --batch Auto "${sources[@]}" >/dev/null 2>&1
engine=$(echo "$(date +%s.%N) - $start" | bc -l)

start=$(date +%s.%N)
for command in "${commands[@]}"; do
    eval "$command" &
done
wait
ffmpeg=$(echo "$(date +%s.%N) - $start" | bc -l)

printf 'tasks: %d x %s s 720p, profile "%s"\n' "${#sources[@]}" "$seconds" "$profile"
printf 'tessaly-convert: %.2f s\n' "$engine"
printf 'ffmpeg program:  %.2f s\n' "$ffmpeg"
printf 'ratio (tessaly-convert / ffmpeg): %.2f\n' "$(echo "$engine / $ffmpeg" | bc -l)"
