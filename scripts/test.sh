#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test. Extra arguments are
# passed to CMake at configure time, e.g. -DTESSALY_WARNINGS_AS_ERRORS=ON.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$@"
build=${TESSALY_BUILD_DIR:-$root/build}
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
