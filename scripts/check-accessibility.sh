#!/usr/bin/env bash
# Starts the built program on a private X display with its own session and
# accessibility bus, opens the main window and each tool window from the
# keyboard (with two generated clips on the command line, so the tools
# have tasks), and asks the bus, as a screen reader would, for every control
# without a name (scripts/atspi_unnamed.py). Writes one dump per window.
#
#   scripts/check-accessibility.sh <built program folder> <display number> <output folder>
#
# Needs xvfb, xdotool, dbus, at-spi2-core, python3-pyatspi and ffmpeg
# (scripts/install-deps.sh). Exit code 1 when a window has an unnamed
# control.
set -euo pipefail

if [ "$#" -ne 3 ]; then
  echo "usage: $0 <built program folder> <display number> <output folder>" >&2
  exit 2
fi
program=$(realpath "$1")
display=":$2"
out=$(realpath -m "$3")
here=$(dirname "$(realpath "$0")")
mkdir -p "$out"

work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cp -a "$program" "$work/app"
mkdir -p "$work/run" && chmod 700 "$work/run"
ffmpeg -loglevel error -f lavfi -i testsrc=size=320x240:rate=25:duration=3 \
  -f lavfi -i sine=frequency=440:duration=3 -c:v mpeg4 -c:a aac "$work/clip.mp4"
cp "$work/clip.mp4" "$work/second.mp4"

Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1

export DISPLAY="$display" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
dbus-run-session -- bash -s "$work" "$out" "$here" <<'INNER'
set -u
work=$1 out=$2 here=$3
/usr/libexec/at-spi-bus-launcher --launch-immediately &
sleep 2
(cd "$work/app" && exec ./TessalyPro "$work/clip.mp4" "$work/second.mp4" >"$work/program.log" 2>&1) &
app=$!
sleep "${A11Y_WAIT:-10}"
status=0
check() {
  local name=$1 rc=0
  /usr/bin/python3 "$here/atspi_unnamed.py" "HD Tessaly Pro" "$out/atspi-$name.txt" >"$out/unnamed-$name.txt" 2>&1 || rc=$?
  sed "s/^/$name: /" "$out/unnamed-$name.txt"
  [ "$rc" -eq 0 ] || status=1
}
# Each tool window from its menu's mnemonics, then closed with Esc.
check main
for window in "preferences:alt+f p" "clip:alt+t l" "crop:alt+t r" "effects:alt+t e" "about:alt+h a" "merge:alt+t m" \
              "information:alt+f i" "profile-settings:alt+e s"; do
  name=${window%%:*}
  # No window manager runs: the keys go to the main window once it has
  # the input focus.
  xdotool search --onlyvisible --name '^HD Tessaly Pro$' windowfocus --sync 2>/dev/null || true
  xdotool key ${window#*:}
  sleep 3
  check "$name"
  xdotool key Escape
  sleep 2
done
cp "$work/program.log" "$out/program.log" 2>/dev/null
kill "$app" 2>/dev/null
wait "$app" 2>/dev/null
exit $status
INNER
