#!/usr/bin/env bash
# Runs the readers on large generated inputs of 25, 50 and 100 MB and prints
# time and peak memory for each (one process per measurement, so the peak
# belongs to that read alone). Sizes and kinds may be given:
#   bench/large_inputs.sh [sizes...]      e.g. bench/large_inputs.sh 10 20
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target large_inputs_bench >/dev/null
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(25 50 100)
for kind in catalogue catalogue-wide config garbage-cfg garbage-dat line-cfg line-dat; do
  for mb in "${sizes[@]}"; do
    "$build/bench/large_inputs_bench" "$kind" "$mb"
  done
done
