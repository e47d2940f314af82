#!/bin/bash
# The sampled size estimate of the quality entries: the time from asking to
# the estimate and its error against the output the batch writes, on a
# 10-minute 1080p source (the moving test pattern with a light grain, and a
# tone) made with the ffmpeg program, and on the test fixtures with a
# picture lengthened to 30 seconds.
#
# usage: bench/estimate/sampled_size_bench.sh <build folder> [profile...]
# Without profiles: "MP4 Video (H.264)". SAMPLE_PRIORITY=idle samples at
# the program's idle priority (else normal, the work alone); FIXTURES=0
# skips the fixtures' table; ESTIMATE_ONLY=1 skips the real conversions.
set -eu
build=${1:?usage: sampled_size_bench.sh <build folder> [profile...]}
shift
profiles=("$@")
[ ${#profiles[@]} -gt 0 ] || profiles=("MP4 Video (H.264)")
tool="$build/bench/estimate/sampled_size_bench"
folder=$(mktemp -d "${TMPDIR:-/tmp}/sampled-size-bench.XXXXXX")
trap 'rm -rf "$folder"' EXIT
flags=()
[ "${SAMPLE_PRIORITY:-normal}" = idle ] && flags+=(--idle)
[ "${ESTIMATE_ONLY:-0}" = 1 ] && flags+=(--estimate-only)
entry="Quality: Good (CRF 22)"

source="$folder/source-600s-1080p.mp4"
/usr/bin/ffmpeg -v error -f lavfi -i "testsrc2=size=1920x1080:rate=25:duration=600,noise=alls=4:allf=t" \
    -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=600" \
    -c:v libx264 -preset veryfast -crf 20 -g 250 -c:a aac -b:a 128k -shortest "$source"

echo "10-minute 1080p source, $entry:"
for profile in "${profiles[@]}"; do
    "$tool" "${flags[@]}" "$build/program" "$folder/out" "$profile" "$entry" "$source" 2>/dev/null | sed '1,2d'
done
rm -f "$source"

if [ "${FIXTURES:-1}" != 0 ]; then
    echo "Test fixtures with a picture, 30 s, $entry:"
    for profile in "${profiles[@]}"; do
        "$tool" "${flags[@]}" --fixtures "$folder/fixtures" 30 "$build/program" "$folder/out" "$profile" "$entry" \
            2>/dev/null
    done
fi
