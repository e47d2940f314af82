#!/bin/bash
# Probing speed of the engine side by side with ffprobe on the same
# generated files.
#
# usage: bench/probe/probe_bench.sh <build folder> [count]
set -eu
build=${1:?usage: probe_bench.sh <build folder> [count]}
count=${2:-100}
folder="$build/bench-probe-files"

if ! command -v ffprobe >/dev/null 2>&1; then
    apt-get install -y ffmpeg
fi

"$build/bench/probe/probe_bench" "$folder" "$count" 2>/dev/null

# The engine probes inside one process; ffprobe starts a process per file,
# so its figures include start-up. The second ffprobe run prints nothing;
# the third only starts ffprobe, which shows the start-up share. Wall and CPU (user + system) time are
# given: on a busy machine the wall time mostly measures waiting.
files=$(ls "$folder" | wc -l)
TIMEFORMAT='%R %U %S'
report() {
    awk -v label="$1" -v n="$files" '{ cpu = $2 + $3;
        printf "%s: %d files in %.1f ms wall, %.1f ms CPU: %.0f files/s wall, %.0f files/s CPU (a process per file)\n",
            label, n, $1 * 1000, cpu * 1000, n / $1, n / cpu }'
}
{ time (for file in "$folder"/*; do ffprobe -v error -show_format -show_streams "$file" >/dev/null; done) ; } 2>&1 \
    | report "ffprobe -show_format -show_streams"
{ time (for file in "$folder"/*; do ffprobe -v quiet "$file"; done) ; } 2>&1 | report "ffprobe -v quiet"
{ time (for file in "$folder"/*; do ffprobe -version >/dev/null; done) ; } 2>&1 | report "ffprobe -version (start-up only)"
