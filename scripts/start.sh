#!/usr/bin/env bash
# Installs what is missing, builds and starts QEL Info in its working directory.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
BUILD_DIR="$root/build" "$root/scripts/build.sh"
work=${QELINFO_WORKDIR:-$HOME/qelinfo}
mkdir -p "$work"
# A first start gets the sample catalogue, so there is something to work with.
if ! ls "$work" | grep -qi '^qelareas\.dat$'; then
  cp "$root/examples/QelAreas.DAT" "$work/" 2>/dev/null || true
fi
cd "$work"
exec "$root/build/qelinfo" "$@"
