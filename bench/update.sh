#!/usr/bin/env bash
# "qelinfo update" with five outputs of a 512-area catalogue against the five
# "generate" commands one after another, as whole processes (release build in
# build-bench/, without Qt).
# Usage: bench/update.sh [rounds]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQEL_GUI=OFF -DQEL_TESTS=OFF \
  -DQEL_BENCH=ON >/dev/null
cmake --build "$build" --target qelinfo update_bench >/dev/null
"$build/bench/update_bench" "$build/qelinfo" --rounds "${1:-21}"
