#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in their own folder,
# writes the seed corpus with our own fixture generators, and runs every
# target for a fixed number of inputs. Needs, besides the normal build's
# packages:
#   apt-get install clang libclang-rt-14-dev
#
#   scripts/fuzz.sh [RUNS] [BUILD FOLDER]    (default: 20000 runs, build-fuzz)
#
# Findings (crash-*, leak-*, timeout-* files) land in BUILD/fuzz-findings/
# and end the script with a non-zero status.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-20000}
build=${2:-$root/build-fuzz}
jobs=${TESSALY_FUZZ_JOBS:-2}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSALY_FUZZ=ON -DTESSALY_BUILD_BENCH=OFF \
  ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER} >/dev/null
targets=(probe_fuzzer convert_fuzzer catalog_fuzzer ini_fuzzer)
ninja -C "$build" -j "$jobs" "${targets[@]}" tessaly_fuzz_seeds

work=$build/fuzz-run
findings=$build/fuzz-findings
rm -rf "$work"
mkdir -p "$work/tmp" "$findings"
"$build/fuzz/tessaly_fuzz_seeds" "$work/seeds"
declare -A seeds=([probe_fuzzer]=media [convert_fuzzer]=media [catalog_fuzzer]=catalog [ini_fuzzer]=ini)
# The conversion decodes and encodes: fewer inputs in the same time.
declare -A share=([probe_fuzzer]=1 [convert_fuzzer]=10 [catalog_fuzzer]=1 [ini_fuzzer]=1)

status=0
for target in "${targets[@]}"; do
  corpus=$work/corpus-$target
  cp -r "$work/seeds/${seeds[$target]}" "$corpus"
  target_runs=$((runs / ${share[$target]}))
  echo "== $target: $target_runs runs"
  if ! TMPDIR=$work/tmp "$build/fuzz/$target" -runs="$target_runs" -timeout=60 \
      -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$findings/$target-" "$corpus" \
      2>"$work/$target.log"; then
    status=1
  fi
  grep -E "^(stat::|Done|==[0-9]+==ERROR|SUMMARY)" "$work/$target.log" || true
done
ls -1 "$findings"
exit $status
