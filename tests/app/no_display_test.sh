#!/usr/bin/env bash
# qelinfo started without any display: it must not abort inside Qt but end
# at once with exit status 4 and a message that names the VNC start and the
# batch mode, and leave the working directory untouched.
#   no_display_test.sh PATH-TO-QELINFO
set -uo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work" XDG_RUNTIME_DIR="$work" \
  timeout 10 "$program" >stdout.txt 2>stderr.txt
status=$?
fail=0
if [ "$status" -ne 4 ]; then
  echo "exit status $status, expected 4"; fail=1
fi
for text in "Keine Anzeige gefunden" "./scripts/start.sh" "geschützten" "VNC-Sitzung" \
            "SSH-Tunnel" "qelinfo --help" "Batch-Betrieb"; do
  grep -qF -- "$text" stderr.txt || { echo "message lacks: $text"; fail=1; }
done
[ -s stdout.txt ] && { echo "unexpected output on stdout:"; cat stdout.txt; fail=1; }
leftover=$(ls -A | grep -v -e '^stdout.txt$' -e '^stderr.txt$' || true)
[ -n "$leftover" ] && { echo "files written: $leftover"; fail=1; }
[ "$fail" -eq 0 ] || { echo "--- stderr:"; cat stderr.txt; }
exit "$fail"
