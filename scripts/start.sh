#!/usr/bin/env bash
# Installs what is missing, builds and starts QEL Info in its working directory.
#   start.sh [ARGUMENTS]    the program; with arguments its batch mode
#   start.sh --vnc-password sets a new password for the VNC session
# Without a display (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM, or an X
# display that does not answer) the program runs in a VNC session on
# 127.0.0.1 with a password and a window manager: see vnc-session.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
if [ "${1:-}" = --vnc-password ]; then
  exec "$root/scripts/vnc-session.sh" --password
fi
# Only the two programs it starts (the help library is copied when the
# build is configured): no test or benchmark, which test.sh builds.
BUILD_DIR="$root/build" BUILD_TARGETS="qelinfo qelinfo-gui" "$root/scripts/build.sh" -DQEL_GUI=ON
work=${QELINFO_WORKDIR:-$HOME/qelinfo}
mkdir -p "$work"
# A first start gets the sample catalogue, so there is something to work with.
if ! ls "$work" | grep -qi '^qelareas\.dat$'; then
  cp "$root/examples/QelAreas.DAT" "$work/" 2>/dev/null || true
fi
cd "$work"

has_display() {
  [ -n "${QT_QPA_PLATFORM:-}" ] && return 0
  [ -n "${WAYLAND_DISPLAY:-}" ] && return 0
  [ -n "${DISPLAY:-}" ] || return 1
  timeout 10 xdpyinfo >/dev/null 2>&1 && return 0
  echo "Die Anzeige DISPLAY=$DISPLAY antwortet nicht."
  return 1
}

# The batch mode needs no display.
if (($# > 0)) || has_display; then
  exec "$root/build/qelinfo" "$@"
fi
# exec, not a child: the session lives as long as this process, so killing
# start.sh, in whatever way, ends it.
exec "$root/scripts/vnc-session.sh" "$root/build/qelinfo"
