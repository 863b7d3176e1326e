#!/usr/bin/env bash
# Builds and runs one libFuzzer target.
#   scripts/fuzz.sh <target> <seconds> [--ci] [libFuzzer options...]
#   scripts/fuzz.sh --list            names of the targets
# Targets: cfg (VuzEduv.CFG reader), catalogue (QelAreas.DAT reader), ipf
# (help library parser) and packet (the waiting netmail packet's check and
# the join); the program is build-fuzz/fuzz/<target>_fuzz.
# The seeds in fuzz/corpus/<target>/ are read; new inputs go to
# fuzz/corpus-<target>/ (not tracked), with --ci to a temporary directory
# that is thrown away. A crash or broken invariant ends the run with a
# non-zero status and leaves the input in build-fuzz/artifacts/<target>/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# One target per fuzz/<target>_fuzz.cpp.
targets=()
for source in "$root"/fuzz/*_fuzz.cpp; do
  name=$(basename "$source" _fuzz.cpp)
  targets+=("$name")
done
if [ "${1:-}" = --list ]; then
  printf '%s\n' "${targets[@]}"
  exit 0
fi
if [ $# -lt 2 ]; then
  echo "usage: $0 <target> <seconds> [--ci] [libFuzzer options...] | --list" >&2
  exit 2
fi
target=$1 seconds=$2
shift 2
ci=0
if [ "${1:-}" = --ci ]; then
  ci=1
  shift
fi
[[ " ${targets[*]} " == *" $target "* ]] || { echo "unknown target: $target" >&2; exit 2; }

build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQEL_FUZZ=ON -DQEL_GUI=OFF -DQEL_TESTS=OFF -DQEL_BENCH=OFF -DQEL_SANITIZE=OFF >/dev/null
cmake --build "$build" --target "${target}_fuzz"

seeds=$root/fuzz/corpus/$target
if [ "$ci" = 1 ]; then
  corpus=$(mktemp -d)
  trap 'rm -rf "$corpus"' EXIT
else
  corpus=$root/fuzz/corpus-$target
  mkdir -p "$corpus"
fi
artifacts=$build/artifacts/$target
mkdir -p "$artifacts"

# Longest input per target: enough for every rule of a line and a few dozen
# entries (the full tables and the 4096-byte DefaultLinks are left to the unit
# tests, as such inputs would slow every run); help libraries need more room.
max_len=2048
[ "$target" = ipf ] && max_len=8192
options=(-max_total_time="$seconds" -print_final_stats=1 -max_len=$max_len -timeout=10
         -rss_limit_mb=2048 -artifact_prefix="$artifacts/")
[ -f "$root/fuzz/$target.dict" ] && options+=(-dict="$root/fuzz/$target.dict")
echo "== fuzz $target for ${seconds}s"
export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1:quarantine_size_mb=64}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
"$build/fuzz/${target}_fuzz" "${options[@]}" "$@" "$corpus" "$seeds"
