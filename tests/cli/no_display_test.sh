#!/usr/bin/env bash
# qelinfo started without any display, and the windows' program qelinfo-gui
# started directly: neither must abort inside Qt; each ends at once with exit
# status 4 and a message that names the VNC start and the batch mode, and
# leaves the working directory untouched.
#   no_display_test.sh PROGRAM...
set -uo pipefail
fail=0
programs=()
for program in "$@"; do programs+=("$(realpath "$program")"); done
for program in "${programs[@]}"; do
  work=$(mktemp -d)
  cd "$work"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work" XDG_RUNTIME_DIR="$work" \
    timeout 10 "$program" >stdout.txt 2>stderr.txt
  status=$?
  problem=0
  if [ "$status" -ne 4 ]; then
    echo "$program: exit status $status, expected 4"; problem=1
  fi
  for text in "Keine Anzeige gefunden" "./scripts/start.sh" "geschützten" "VNC-Sitzung" \
              "SSH-Tunnel" "qelinfo --help" "Batch-Betrieb"; do
    grep -qF -- "$text" stderr.txt || { echo "$program: message lacks: $text"; problem=1; }
  done
  [ -s stdout.txt ] && { echo "$program: unexpected output on stdout:"; cat stdout.txt; problem=1; }
  leftover=$(ls -A | grep -v -e '^stdout.txt$' -e '^stderr.txt$' || true)
  [ -n "$leftover" ] && { echo "$program: files written: $leftover"; problem=1; }
  [ "$problem" -eq 0 ] || { echo "--- stderr:"; cat stderr.txt; fail=1; }
  cd /
  rm -rf "$work"
done
exit "$fail"
