#!/usr/bin/env bash
# The command-line program as a whole process (release build in
# build-bench/, without Qt): its start and a JunkTick run for 512 areas
# against plain baselines (cli_bench), then the libraries it maps.
# Usage: bench/cli.sh [rounds]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQEL_GUI=OFF -DQEL_TESTS=OFF \
  -DQEL_BENCH=ON >/dev/null
cmake --build "$build" --target qelinfo cli_bench empty_program plain_writer >/dev/null
"$build/bench/cli_bench" "$build/qelinfo" "$build/bench/empty_program" "$build/bench/plain_writer" \
  --rounds "${1:-41}"

# What the dynamic loader maps, also what is opened at run time (dlopen),
# for the start and for a generator run.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/examples/QelAreas.DAT" "$work/"
printf 'AreasPath D:\\Files\r\nJunkTickCfg D:\\JunkTick.QEL\r\nAreaLink QEL.INFO\r\n' >"$work/VuzEduv.CFG"
libraries() {
  (cd "$work" && QELINFO_DRIVES="$work/drives" LD_DEBUG=files "$build/qelinfo" "$@" 2>&1 >/dev/null) |
    sed -n 's/.*file=\([^ ]*\) \[0\];  \(needed\|dynamically loaded\) by .*/\1/p' | sort -u
}
for command in "--version" "generate junktick"; do
  # shellcheck disable=SC2086
  mapfile -t libs < <(libraries $command)
  echo
  echo "Libraries mapped by qelinfo $command: ${#libs[@]} (besides the program and the loader)"
  printf '  %s\n' "${libs[@]}"
  if printf '%s\n' "${libs[@]}" | grep -qiE 'qt|libx|xcb|icu|glib|fontconfig|systemd|gcrypt'; then
    echo "  (!) a GUI library among them"
  fi
done
