#!/usr/bin/env bash
# Start-up of QEL Info against a bare Qt dialog with the same controls:
# median time from process start to the main window shown, and peak memory.
# The program's windows start two ways: the windows' program alone (as the
# single program did before qelinfo and qelinfo-gui were two), and as the
# user starts them, through qelinfo, which checks the display and hands over
# by exec. Both run the same display check and start-up code
# (startup_bench, which stands in for qelinfo-gui beside a copy of qelinfo).
# Usage: bench/startup.sh [runs]   (headless unless DISPLAY is set)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
cmake --build "$build" --target startup_bench qelinfo >/dev/null
runs=${1:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/examples/QelAreas.DAT" "$root/help/VUZEDUV.IPF" "$work/"
printf 'AreasPath     D:\\Files\r\n' >"$work/VuzEduv.CFG"
mkdir "$work/bin"
cp "$build/qelinfo" "$work/bin/qelinfo"
ln -s "$build/bench/startup_bench" "$work/bin/qelinfo-gui"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} QELINFO_DRIVES="$work/drives"
python3 - "$build/bench/startup_bench" "$work" "$runs" <<'PY'
import os, statistics, subprocess, sys, time
exe, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
through = dict(os.environ, QEL_STARTUP_BENCH_DIR=work)
def once(command, env=None):
    start = time.time_ns()
    out = subprocess.run(command, capture_output=True, text=True, check=True, env=env).stdout
    fields = dict(f.split("=") for f in out.split() if "=" in f)
    return (int(fields["shown_ns"]) - start) / 1e6, int(fields["maxrss_kb"])
cases = {
    "qelinfo-gui": lambda: once([exe, "qelinfo", work]),
    "qelinfo": lambda: once([work + "/bin/qelinfo"], through),
    "bare": lambda: once([exe, "bare"]),
}
results = {k: [] for k in cases}
for _ in range(runs):  # alternate, so all see the same machine load
    for k, run in cases.items():
        results[k].append(run())
med = {k: (statistics.median(t for t, _ in v), statistics.median(m for _, m in v))
       for k, v in results.items()}
names = {"qelinfo-gui": "windows' program alone", "qelinfo": "qelinfo -> qelinfo-gui",
         "bare": "bare Qt dialog"}
for k in cases:
    print(f"{names[k]:24s} start to main window shown: {med[k][0]:7.1f} ms"
          f"   peak memory: {med[k][1]/1024:6.1f} MiB")
print(f"ratio to bare    time {med['qelinfo'][0]/med['bare'][0]:.2f}x"
      f"   memory {med['qelinfo'][1]/med['bare'][1]:.2f}x   (goal: within 1.3x)")
print(f"through qelinfo  time {med['qelinfo'][0]/med['qelinfo-gui'][0]:.3f}x of the windows'"
      " program alone   (goal: within 1.05x)")
PY
