#!/bin/bash
# The player's figures: A/V sync over a 60 s 720p H.264 + AAC clip, CPU time
# of playing a 20 s 720p H.264 clip beside ffplay under one Xvfb display,
# seek latency on a 1080p clip with a key frame every 2 s, and resident
# memory over 60 s of 1080p. The clips are generated into the build folder.
#
# usage: bench/player/player_bench.sh <build folder>
set -eu
build=${1:?usage: player_bench.sh <build folder>}
tool="$build/bench/player/player_bench"
folder="$build/bench-player-clips"
mkdir -p "$folder"

# SDL's dummy driver takes the samples at the real rate without a sound card.
export SDL_AUDIODRIVER=dummy

clip() {
    local name=$1
    shift
    [ -s "$folder/$name" ] || ffmpeg -v error -y "$@" "$folder/$name"
}
clip sync-720p-60s.mp4 -f lavfi -i testsrc2=size=1280x720:rate=25 -f lavfi -i sine=frequency=440:sample_rate=48000 \
    -t 60 -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac -ac 2
clip cpu-720p-20s.mp4 -f lavfi -i testsrc2=size=1280x720:rate=25 -t 20 -c:v libx264 -preset veryfast -pix_fmt yuv420p
clip gop2s-1080p-60s.mp4 -f lavfi -i testsrc2=size=1920x1080:rate=25 -f lavfi -i sine=frequency=440:sample_rate=48000 \
    -t 60 -c:v libx264 -preset veryfast -pix_fmt yuv420p -g 50 -keyint_min 50 -sc_threshold 0 -c:a aac -ac 2

status=0
"$tool" sync "$folder/sync-720p-60s.mp4" 2>/dev/null || status=1
"$tool" seek "$folder/gop2s-1080p-60s.mp4" 2>/dev/null || status=1
"$tool" memory "$folder/gop2s-1080p-60s.mp4" 2>/dev/null || status=1

# CPU: both players side by side under the same Xvfb display. The engine
# hands its pictures (scaled to the 280x209 panel) to the program instead
# of drawing them; ffplay draws its window, once at the clip's size and
# once at the panel's.
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY=$display
TIMEFORMAT='%U %S'
cpu() { { time "$@" >/dev/null 2>&1; } 2>&1 | awk '{ printf "%.2f", $1 + $2 }'; }
clip20="$folder/cpu-720p-20s.mp4"
engine=$(cpu "$tool" play "$clip20")
ffplay=$(cpu ffplay -autoexit -loglevel error "$clip20")
ffplaySmall=$(cpu ffplay -autoexit -loglevel error -x 280 -y 209 "$clip20")
awk -v e="$engine" -v f="$ffplay" -v s="$ffplaySmall" 'BEGIN {
    printf "cpu: 20 s of 1280x720 H.264: engine %.2f s, ffplay -autoexit %.2f s (ratio %.2f -> %s), ffplay -x 280 -y 209 %.2f s (ratio %.2f)\n",
        e, f, e / f, e / f <= 1.0 ? "PASS" : "FAIL", s, e / s }'
awk -v e="$engine" -v f="$ffplay" 'BEGIN { exit !(e / f <= 1.0) }' || status=1
exit $status
