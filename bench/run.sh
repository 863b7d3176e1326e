#!/usr/bin/env bash
# Builds and runs the writer benchmark (release build in build-bench/), then
# the whole-process figures of the command-line program (bench/cli.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQEL_GUI=OFF -DQEL_TESTS=OFF \
  -DQEL_BENCH=ON >/dev/null
cmake --build "$build" --target gen_bench
"$build/bench/gen_bench" "$@"
echo
BUILD_DIR="$build" "$root/bench/cli.sh"
echo
BUILD_DIR="$build" "$root/bench/update.sh"
