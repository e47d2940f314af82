#!/bin/bash
# Peak memory of one conversion of files whose H.264 header claims large
# pictures (the data codes only their first macroblocks, so the decoder
# conceals the rest): each is converted to H.264 in MP4 at its own size, the
# heaviest case for the encoder, by a child process whose peak resident
# size (ru_maxrss) is read back. A task must stay below 1500 MB; a size
# that cannot is refused up front, and the refusal's own peak is measured
# too.
#
# usage: bench/memory/memory_bench.sh <build folder>
set -eu
build=${1:?usage: memory_bench.sh <build folder>}
craft="$build/bench/memory/crafted_file_tool"
convert="$build/bench/convert/convert_bench_tool"
folder="$build/bench-memory-files"
budget_mb=1500
mkdir -p "$folder"

status=0
printf '%-12s %-9s %8s  %s\n' size outcome "peak MB" message
for size in 1920x1088 3840x2160 4256x4224 4608x4608 8192x8192; do
    width=${size%x*}
    height=${size#*x}
    input="$folder/claims-$size.h264"
    output="$folder/out-$size.mp4"
    "$craft" h264 "$width" "$height" "$input"
    rm -f "$output"
    if /usr/bin/time -f '%M' -o "$folder/peak.txt" "$convert" "$input" '' "$output" ' -c:v libx264 -b:v 2000k' \
        >/dev/null 2>"$folder/err.txt"; then
        outcome=converted
        message=
    else
        outcome=refused
        message=$(grep -v '^\[' "$folder/err.txt" | grep -v 'exited with' | tail -1)
    fi
    peak_mb=$(( $(tail -1 "$folder/peak.txt") / 1024 ))
    printf '%-12s %-9s %8d  %s\n' "$size" "$outcome" "$peak_mb" "$message"
    if [ "$peak_mb" -ge "$budget_mb" ]; then
        echo "  over the budget of $budget_mb MB" >&2
        status=1
    fi
    rm -f "$output"
done
exit $status
