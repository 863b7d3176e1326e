#!/usr/bin/env bash
# qelinfo without a command hands over to the windows' program: found beside
# it (the build tree) or in ../libexec/qelinfo (an installation, also when
# qelinfo is called through a symbolic link), started in its place, so the
# caller sees the same process id and the windows' exit status. Where only
# the command-line program is installed, it says so, ends with 4 and leaves
# the working directory alone; the batch commands work there all the same.
# Without a display (none named, or an X server that is gone) the windows'
# program is not started. The windows' program here is a stand-in script
# that notes how it ran.
#   windows_start_test.sh PATH-TO-QELINFO
# The windows' program is started only when it and its directory belong to
# root or the caller and nobody else may write there; run as root, the test
# also plays another local account, which it creates and removes again.
set -uo pipefail
umask 022
cli=$(realpath "$1")
tmp=$(mktemp -d)
xvfb_pid=""
other=""
trap '[ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null; [ -z "$other" ] || userdel "$other" 2>/dev/null; rm -rf "$tmp"' EXIT
fail=0
problem() { echo "$case: $*"; fail=1; }

# A directory tree with the command-line program at $1 and the stand-in at
# each further path.
layout() {
  local root=$tmp/$case
  mkdir -p "$root/work" "$(dirname "$root/$1")"
  cp "$cli" "$root/$1"
  shift
  local gui
  for gui in "$@"; do
    mkdir -p "$(dirname "$root/$gui")"
    printf '#!/bin/sh\nprintf "%%s %%s %%s\\n" "$$" "$0" "${QELINFO_DISPLAY_CHECKED:-}" >"%s/record"\nexit 3\n' \
      "$root" >"$root/$gui"
    chmod 755 "$root/$gui"
  done
}

# Runs $1 (relative to the case's root) in its working directory with the
# display given by the further arguments (env assignments); sets status,
# pid, out, err.
run() {
  local root=$tmp/$case program=$1
  shift
  (cd "$root/work" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" \
      "$root/$program" >"$root/out" 2>"$root/err") &
  pid=$!
  wait "$pid"
  status=$?
  out=$(cat "$root/out")
  err=$(cat "$root/err")
}

# Started: the stand-in at $2 ran as the same process and its status came back.
expect_started() {
  local root=$tmp/$case
  [ "$status" = 3 ] || problem "exit status $status, expected the windows' 3 ($err)"
  [ -f "$root/record" ] || { problem "the windows' program did not run"; return; }
  read -r gui_pid gui_path checked <"$root/record"
  [ "$gui_pid" = "$pid" ] || problem "windows ran as process $gui_pid, not $pid"
  [ "$gui_path" = "$root/$1" ] || problem "started $gui_path, expected $root/$1"
  # The windows' program need not check the display again.
  [ "$checked" = 1 ] || problem "the display check was not passed on"
}

case=build-tree
layout qelinfo qelinfo-gui
run qelinfo QT_QPA_PLATFORM=offscreen
expect_started qelinfo-gui

case=installed
layout usr/bin/qelinfo usr/libexec/qelinfo/qelinfo-gui
run usr/bin/qelinfo QT_QPA_PLATFORM=offscreen
expect_started usr/libexec/qelinfo/qelinfo-gui

case=beside-wins
layout usr/bin/qelinfo usr/bin/qelinfo-gui usr/libexec/qelinfo/qelinfo-gui
run usr/bin/qelinfo QT_QPA_PLATFORM=offscreen
expect_started usr/bin/qelinfo-gui

case=through-symlink
layout usr/bin/qelinfo usr/libexec/qelinfo/qelinfo-gui
mkdir -p "$tmp/$case/elsewhere"
ln -s ../usr/bin/qelinfo "$tmp/$case/elsewhere/qelinfo"
run elsewhere/qelinfo QT_QPA_PLATFORM=offscreen
expect_started usr/libexec/qelinfo/qelinfo-gui

# Installed, but no display: said before the windows' program is started.
case=no-display
layout usr/bin/qelinfo usr/libexec/qelinfo/qelinfo-gui
run usr/bin/qelinfo HOME="$tmp/$case" XDG_RUNTIME_DIR="$tmp/$case"
[ "$status" = 4 ] || problem "exit status $status, expected 4"
grep -qF "Keine Anzeige gefunden" <<<"$err" || problem "no display message: $err"
[ ! -e "$tmp/$case/record" ] || problem "the windows' program was started"

# A real X server (Xvfb, where installed): the check connects through the
# libxcb it loads at run time; once the server is gone, there is no display.
if command -v Xvfb >/dev/null; then
  case=x-server
  layout usr/bin/qelinfo usr/libexec/qelinfo/qelinfo-gui
  Xvfb -displayfd 3 -nolisten tcp 3>"$tmp/x-display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$tmp/x-display" ] && break; sleep 0.1; done
  display=:$(cat "$tmp/x-display")
  run usr/bin/qelinfo DISPLAY="$display" XAUTHORITY=/dev/null
  expect_started usr/libexec/qelinfo/qelinfo-gui
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
  rm -f "$tmp/$case/record"
  run usr/bin/qelinfo DISPLAY="$display" XAUTHORITY=/dev/null
  [ "$status" = 4 ] || problem "X server gone: exit status $status, expected 4"
  [ ! -e "$tmp/$case/record" ] || problem "X server gone: the windows' program was started"
else
  echo "Xvfb not installed: the case of a real X server is left out"
fi

# Only the command-line program: a display does not help.
case=cli-alone
layout usr/bin/qelinfo
run usr/bin/qelinfo QT_QPA_PLATFORM=offscreen
[ "$status" = 4 ] || problem "exit status $status, expected 4"
for text in "nicht installiert" "qelinfo-cli" "$tmp/$case/usr/bin/qelinfo-gui" \
            "$tmp/$case/usr/libexec/qelinfo/qelinfo-gui" "sudo apt-get install qelinfo" \
            "qelinfo --help" "Batch-Betrieb"; do
  grep -qF -- "$text" <<<"$err" || problem "message lacks: $text"
done
[ -z "$out" ] || problem "unexpected output on stdout: $out"
[ -z "$(ls -A "$tmp/$case/work")" ] || problem "files written: $(ls -A "$tmp/$case/work")"
version=$(cd "$tmp/$case/work" && "$tmp/$case/usr/bin/qelinfo" --version) ||
  problem "--version failed"
grep -q "^qelinfo (QEL Info) " <<<"$version" || problem "--version printed: $version"

# A windows' program that cannot be executed (not a program at all).
case=not-executable-format
layout qelinfo
printf 'not a program\n' >"$tmp/$case/qelinfo-gui"
chmod 755 "$tmp/$case/qelinfo-gui"
run qelinfo QT_QPA_PLATFORM=offscreen
[ "$status" = 5 ] || problem "exit status $status, expected 5"
grep -qF "konnten nicht gestartet werden" <<<"$err" || problem "message: $err"

# Not trusted: exit 5 with the file and the reason, nothing started.
expect_refused() {
  [ "$status" = 5 ] || problem "exit status $status, expected 5 ($err)"
  grep -qF "werden nicht gestartet: $1" <<<"$err" || problem "message: $err"
  [ ! -e "$tmp/$case/record" ] || problem "the windows' program was started"
}

# A shared tools directory: anyone may put a qelinfo-gui beside qelinfo,
# sticky or not.
for mode in 777 1777 775; do
  case=writable-dir-$mode
  layout tools/qelinfo tools/qelinfo-gui
  chmod "$mode" "$tmp/$case/tools"
  run tools/qelinfo QT_QPA_PLATFORM=offscreen
  [ "$mode" = 775 ] && who="die Gruppe" || who=alle
  expect_refused "das Verzeichnis '$tmp/$case/tools' ist für $who beschreibbar"
done

case=writable-program
layout qelinfo qelinfo-gui
chmod 757 "$tmp/$case/qelinfo-gui"
run qelinfo QT_QPA_PLATFORM=offscreen
expect_refused "das Programm '$tmp/$case/qelinfo-gui' ist für alle beschreibbar"

# A link beside qelinfo, to a program in a directory others may write.
case=link-to-writable-dir
layout qelinfo drop/qelinfo-gui
chmod 1777 "$tmp/$case/drop"
ln -s drop/qelinfo-gui "$tmp/$case/qelinfo-gui"
run qelinfo QT_QPA_PLATFORM=offscreen
expect_refused "das Verzeichnis '$tmp/$case/drop' ist für alle beschreibbar"

if [ "$(id -u)" = 0 ]; then
  other=qelgui$$
  useradd --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin --user-group "$other"
  other_uid=$(id -u "$other")

  # Another account's program, in root's own directory.
  case=others-program
  layout qelinfo qelinfo-gui
  chown "$other:$other" "$tmp/$case/qelinfo-gui"
  run qelinfo QT_QPA_PLATFORM=offscreen
  expect_refused "das Programm '$tmp/$case/qelinfo-gui' gehört weder root noch dem Aufrufer (uid $other_uid)"

  case=others-dir
  layout tools/qelinfo tools/qelinfo-gui
  chown "$other:$other" "$tmp/$case/tools"
  run tools/qelinfo QT_QPA_PLATFORM=offscreen
  expect_refused "das Verzeichnis '$tmp/$case/tools' gehört weder root noch dem Aufrufer (uid $other_uid)"

  # The other account runs root's installation and its own copy: both are
  # trusted (root's, or its own), and the windows' program runs.
  chmod 755 "$tmp"
  for owner in root "$other"; do
    case=run-by-other-$owner
    layout usr/bin/qelinfo usr/libexec/qelinfo/qelinfo-gui
    chown -R "$owner:" "$tmp/$case/usr"
    (cd / && exec setpriv --reuid="$other" --regid="$other" --clear-groups -- \
      env -i PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen "$tmp/$case/usr/bin/qelinfo" \
      >/dev/null 2>"$tmp/$case/err")
    status=$?
    # The stand-in cannot write its record as that account; its 3 shows it ran.
    [ "$status" = 3 ] || problem "exit status $status, expected the windows' 3 ($(cat "$tmp/$case/err"))"
  done
else
  echo "not root: the cases of another local account are left out"
fi

exit "$fail"
