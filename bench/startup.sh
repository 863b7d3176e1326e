#!/usr/bin/env bash
# Start-up of QEL Info against a bare Qt dialog with the same controls:
# median time from process start to the main window shown, and peak memory.
# Usage: bench/startup.sh [runs]   (headless unless DISPLAY is set)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
cmake --build "$build" --target startup_bench >/dev/null
runs=${1:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/examples/QelAreas.DAT" "$root/help/VUZEDUV.IPF" "$work/"
printf 'AreasPath     D:\\Files\r\n' >"$work/VuzEduv.CFG"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} QELINFO_DRIVES="$work/drives"
python3 - "$build/bench/startup_bench" "$work" "$runs" <<'PY'
import statistics, subprocess, sys, time
exe, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
def once(args):
    start = time.time_ns()
    out = subprocess.run([exe] + args, capture_output=True, text=True, check=True).stdout
    fields = dict(f.split("=") for f in out.split() if "=" in f)
    return (int(fields["shown_ns"]) - start) / 1e6, int(fields["maxrss_kb"])
results = {"qelinfo": [], "bare": []}
for _ in range(runs):  # alternate, so both see the same machine load
    results["qelinfo"].append(once(["qelinfo", work]))
    results["bare"].append(once(["bare"]))
med = {k: (statistics.median(t for t, _ in v), statistics.median(m for _, m in v))
       for k, v in results.items()}
for k in ("qelinfo", "bare"):
    print(f"{k:8s} start to main window shown: {med[k][0]:7.1f} ms   peak memory: {med[k][1]/1024:6.1f} MiB")
print(f"ratio    time {med['qelinfo'][0]/med['bare'][0]:.2f}x   memory {med['qelinfo'][1]/med['bare'][1]:.2f}x"
      "   (goal: within 1.3x)")
PY
