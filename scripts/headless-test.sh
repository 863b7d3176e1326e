#!/usr/bin/env bash
# The start command on a machine without a display, as a new user runs it:
# ./scripts/start.sh must bring QEL Info up in a VNC session that listens on
# 127.0.0.1 only, asks for a password, keeps other X clients out, and goes
# away completely when the program ends. Everything runs in a temporary
# HOME, XDG tree and working directory, on a display number and port that
# nothing else uses. test.sh runs it after the normal build.
set -Eeuo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
title="QEL Info - Informations and Support Utility"
program=$root/build/qelinfo

tmp=$(mktemp -d)
starter_pid=""
log=""
cleanup() {
  # start.sh runs in a session of its own: its group holds the VNC server
  # and the program.
  if [ -n "$starter_pid" ] && kill -0 "$starter_pid" 2>/dev/null; then
    kill -TERM -- "-$starter_pid" 2>/dev/null || true
    wait "$starter_pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP
trap 'echo "headless test: FAILED: command at line $LINENO failed" >&2' ERR

fail() {
  echo "headless test: FAILED: $*" >&2
  if [ -n "$log" ] && [ -f "$log" ]; then
    echo "--- output of start.sh:" >&2
    grep -v '^\[[0-9]*/[0-9]*\] ' "$log" >&2 || true
  fi
  exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.2
  done
}

alive() { kill -0 "$1" 2>/dev/null; }
listening() { [ -n "$(ss -Hltn "sport = :$1")" ]; }

# The build start.sh does must keep using the cache when HOME moves.
if command -v ccache >/dev/null; then
  CCACHE_DIR=${CCACHE_DIR:-$(ccache -k cache_dir)}
  export CCACHE_DIR
fi
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/run
export QELINFO_WORKDIR=$tmp/work
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XAUTHORITY

number=""
for candidate in $(shuf -i 400-899 -n 100); do
  if [ ! -e "/tmp/.X$candidate-lock" ] && [ ! -e "/tmp/.X11-unix/X$candidate" ] &&
    ! listening $((5900 + candidate)) && ! listening $((6000 + candidate)); then
    number=$candidate
    break
  fi
done
[ -n "$number" ] || fail "no free display number between 400 and 899"
export QELINFO_VNC_DISPLAY=$number
port=$((5900 + number))
password_file=$XDG_CONFIG_HOME/qelinfo/vncpasswd

start_session() {
  log=$tmp/$1.log
  setsid "$root/scripts/start.sh" </dev/null >"$log" 2>&1 &
  starter_pid=$!
  # start.sh builds first; on a built tree that takes seconds.
  wait_for 900 session_up || fail "the VNC session did not come up"
  server_pid=$(ss -Hltnp "sport = :$port" | grep -o 'pid=[0-9]*' | head -n 1 | cut -d= -f2)
  [ -n "$server_pid" ] || fail "no process listens on port $port"
  export DISPLAY=:$number
  XAUTHORITY=$(echo "$XDG_RUNTIME_DIR"/qelinfo-vnc.*/Xauthority)
  export XAUTHORITY
  [ -f "$XAUTHORITY" ] || fail "no session cookie under $XDG_RUNTIME_DIR"
}
session_up() {
  alive "$starter_pid" || fail "start.sh ended early"
  grep -q "QEL Info läuft in einer VNC-Sitzung" "$log" && listening "$port"
}

window_id() { xdotool search --name "^$1\$" 2>/dev/null | head -n 1; }
window_shown() { xwininfo -id "$(window_id "$1")" 2>/dev/null | grep -q "Map State: IsViewable"; }
# Keys go through the X server's XTEST, as a VNC viewer's do.
press() {
  xdotool windowfocus --sync "$(window_id "$1")"
  shift
  xdotool key --delay 100 "$@"
}

program_ended() { ! alive "$starter_pid"; }
# Nothing of the session may outlive the program.
check_all_stopped() {
  local what=$1 status=0
  wait_for 20 program_ended || fail "$what: start.sh still runs"
  wait "$starter_pid" || status=$?
  starter_pid=""
  ! alive "$server_pid" || fail "$what: the VNC server still runs"
  ! alive "$program_pid" || fail "$what: QEL Info still runs"
  ! listening "$port" || fail "$what: port $port still listens"
  [ ! -e "/tmp/.X$number-lock" ] || fail "$what: the display's lock file is left"
  ! compgen -G "$XDG_RUNTIME_DIR/qelinfo-vnc.*" >/dev/null || fail "$what: session directory left"
  ending_status=$status
}

echo "== first start on display :$number, port $port"
start_session first

shown=$(sed -n 's/^VNC-Passwort für QEL Info angelegt: //p' "$log")
[[ $shown =~ ^[A-Za-z0-9]{8}$ ]] || fail "the new password was not shown once"
[ "$(stat -c %a "$XDG_CONFIG_HOME/qelinfo")" = 700 ] || fail "config directory not 700"
[ "$(stat -c %a "$password_file")" = 600 ] || fail "password file not 600"
grep -qF "ssh -N -L $port:127.0.0.1:$port " "$log" || fail "no ssh tunnel line"

echo "-- listening sockets of the VNC server (pid $server_pid)"
sockets=$(ss -Hltunp | grep "pid=$server_pid," | awk '{print $1, $5}')
echo "$sockets"
[ "$sockets" = "tcp 127.0.0.1:$port" ] || fail "the VNC server listens on more than 127.0.0.1:$port"
[ "$(ss -Hltn "sport = :$port" | wc -l)" = 1 ] || fail "port $port is open on more addresses"

echo "-- RFB handshake"
python3 - "$port" <<'EOF' || fail "RFB security types"
import socket, sys
port = int(sys.argv[1])
with socket.create_connection(("127.0.0.1", port), timeout=10) as s:
    f = s.makefile("rwb")
    version = f.read(12)
    assert version.startswith(b"RFB "), version
    f.write(b"RFB 003.008\n")
    f.flush()
    count = f.read(1)[0]
    assert count > 0, "server refused: no security types"
    types = list(f.read(count))
    print("server", version.strip().decode(), "security types", types)
    assert 1 not in types, "security type None offered"
    assert 2 in types, "VNC authentication not offered"
# The port must not answer on any other address of this machine.
import subprocess
for address in subprocess.run(["hostname", "-I"], capture_output=True, text=True).stdout.split():
    family = socket.AF_INET6 if ":" in address else socket.AF_INET
    with socket.socket(family) as s:
        s.settimeout(5)
        assert s.connect_ex((address, port)) != 0, f"port answers on {address}"
    print("refused on", address)
EOF

echo "-- QEL Info on the display"
# First start: no VuzEduv.CFG yet, so its notice comes before the main window.
wait_for 30 window_shown "QEL Info - Warning" || fail "start-up notice not shown"
press "QEL Info - Warning" Return
wait_for 30 window_shown "$title" || fail "main window not shown"
main=$(window_id "$title")
program_pid=$(xprop -id "$main" _NET_WM_PID | grep -o '[0-9]*$')
[ "$(readlink "/proc/$program_pid/exe")" = "$(readlink -f "$program")" ] ||
  fail "the window does not belong to $program"
echo "main window $main of QEL Info, pid $program_pid"

echo "-- an X client without the session's cookie"
status=0
out=$(XAUTHORITY=/dev/null timeout 10 "$program" 2>&1) || status=$?
[ "$status" = 4 ] || fail "qelinfo without the cookie: exit status $status, expected 4"
grep -q "Keine Anzeige gefunden" <<<"$out" || fail "qelinfo without the cookie: message missing"

echo "-- Dienste > Ende ends the program and the session"
# The session may end before xdotool has let go of the keys; what counts is
# what follows.
press "$title" alt+d e || true
check_all_stopped "after Dienste > Ende"
[ "$ending_status" = 0 ] || fail "start.sh ended with status $ending_status"
[ -f "$QELINFO_WORKDIR/VuzEduv.CFG" ] || fail "the program did not end normally (no VuzEduv.CFG)"

echo "== new password"
before=$(od -An -tx1 "$password_file")
"$root/scripts/start.sh" --vnc-password </dev/null >"$tmp/password.log" 2>&1 ||
  fail "start.sh --vnc-password failed: $(cat "$tmp/password.log")"
grep -qE '^Neues VNC-Passwort: [A-Za-z0-9]{8} ' "$tmp/password.log" || fail "new password not shown"
[ "$(od -An -tx1 "$password_file")" != "$before" ] || fail "password file unchanged"
[ "$(stat -c %a "$password_file")" = 600 ] || fail "new password file not 600"

echo "== second start, the program killed"
start_session second
! grep -q "VNC-Passwort für QEL Info angelegt" "$log" || fail "the password was shown again"
wait_for 30 window_shown "$title" || fail "main window not shown on the second start"
program_pid=$(xprop -id "$(window_id "$title")" _NET_WM_PID | grep -o '[0-9]*$')
kill -TERM "$program_pid"
check_all_stopped "after the program was killed"

echo "headless test: passed"
