#!/usr/bin/env bash
# Configures and builds the project into ./build (or $TESSALY_BUILD_DIR).
# Extra arguments are passed to CMake at configure time, e.g. -DTESSALY_SANITIZE=ON.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TESSALY_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja "$@"
cmake --build "$build" --parallel "$(nproc)"
