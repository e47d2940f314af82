#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program from its program folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
build=${TESSALY_BUILD_DIR:-$root/build}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display is available (neither DISPLAY nor WAYLAND_DISPLAY is set)."
  echo "The program was built in $build/program; start it from a desktop session,"
  echo "or use the command-line converter $build/program/tessaly-convert."
  exit 1
fi
exec "$build/program/TessalyPro"
