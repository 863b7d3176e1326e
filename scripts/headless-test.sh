#!/usr/bin/env bash
# The start command on a machine without a display, as a new user runs it:
# ./scripts/start.sh must bring QEL Info up in a VNC session that listens on
# 127.0.0.1 only, asks for a password, keeps other X clients out, frames the
# windows so that they show their titles and move, and goes away completely
# when the program ends or start.sh is killed. Run as root (as CI does), it
# also tries the session as a second local account, which it creates and
# removes again: that account must find neither the X cookie nor the VNC
# password in any process's command line, must not reach the display, and
# must not lock the sysop out with wrong VNC passwords. Everything runs in a
# temporary HOME, XDG tree and working directory, on a display number and
# port that nothing else uses. test.sh runs it after the normal build.
#   QEL_SCREENSHOT_DIR  also puts the picture of the session there
#                       (vnc-session.png), for the manual
set -Eeuo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
title="QEL Info - Informations and Support Utility"
dialog_title="QEL Info - Areas markieren"
program=$root/build/qelinfo

tmp=$(mktemp -d)
starter_pid=""
log=""
other=""
poller_pid=""
binder_pid=""
cleanup() {
  # start.sh runs in a session of its own; the VNC session's supervisor
  # keeps to another one and ends with it.
  if [ -n "$starter_pid" ] && kill -0 "$starter_pid" 2>/dev/null; then
    kill -TERM -- "-$starter_pid" 2>/dev/null || true
    wait "$starter_pid" 2>/dev/null || true
  fi
  for helper in "$poller_pid" "$binder_pid"; do
    [ -n "$helper" ] || continue
    kill -TERM "$helper" 2>/dev/null || true
    wait "$helper" 2>/dev/null || true
  done
  [ -z "$other" ] || userdel "$other" 2>/dev/null || true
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

# The second local account, for what another user of the machine can do.
if [ "$(id -u)" = 0 ]; then
  other=qelprobe$$
  useradd --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin --user-group "$other"
else
  echo "(not root: the checks as a second local account are left out)"
fi
as_other=(setpriv --reuid="$other" --regid="$other" --clear-groups --
  env -i --chdir=/ PATH=/usr/bin:/bin HOME=/nonexistent)

# A VNC viewer's first steps, in Python: RFB 3.8, VNC authentication with
# the password on standard input (empty: a wrong answer to the challenge),
# then the server's name. Prints "ok NAME", "failed" or "refused: REASON".
# DES, which VNC authentication takes, comes from OpenSSL's libcrypto.
vnc_login='
import ctypes, os, socket, sys

def des_answer(password, challenge):
    # VNC takes the first eight bytes of the password as the DES key, each
    # byte with its bits in reverse order.
    key = bytes(int(f"{b:08b}"[::-1], 2) for b in password.encode()[:8].ljust(8, b"\0"))
    crypto = ctypes.CDLL("libcrypto.so.3")
    schedule = ctypes.create_string_buffer(256)
    crypto.DES_set_key_unchecked(key, schedule)
    answer = b""
    for i in (0, 8):
        block = ctypes.create_string_buffer(8)
        crypto.DES_ecb_encrypt(challenge[i:i + 8], block, schedule, 1)
        answer += block.raw
    return answer

password = sys.stdin.readline().rstrip("\n")
with socket.create_connection(("127.0.0.1", int(sys.argv[1])), timeout=10) as s:
    f = s.makefile("rwb")
    version = f.read(12)
    assert version.startswith(b"RFB ")
    if version == b"RFB 003.003\n":  # how TigerVNC turns a blacklisted address away
        assert f.read(4) == bytes(4)
        sys.exit(print("refused:", f.read(int.from_bytes(f.read(4), "big")).decode()))
    f.write(b"RFB 003.008\n")
    f.flush()
    count = f.read(1)[0]
    if count == 0:
        reason = f.read(int.from_bytes(f.read(4), "big")).decode()
        sys.exit(print("refused:", reason))
    assert 2 in f.read(count), "no VNC authentication"
    f.write(b"\x02")
    f.flush()
    challenge = f.read(16)
    f.write(des_answer(password, challenge) if password else os.urandom(16))
    f.flush()
    if int.from_bytes(f.read(4), "big") != 0:
        sys.exit(print("failed"))
    f.write(b"\x01")  # shared: the sysop may be connected already
    f.flush()
    init = f.read(24)
    print("ok", f.read(int.from_bytes(init[20:24], "big")).decode())
'

# Every command line another account can read while the session starts,
# each once. Only processes started after it are read again and again, so
# that it sees short ones such as xauth's.
proc_poller='
import os
before = set(os.listdir("/proc"))
seen = set()
while True:
    for pid in os.listdir("/proc"):
        if pid in before:
            continue
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                line = f.read()
        except OSError:
            continue
        if line and line not in seen:
            seen.add(line)
            print(line.replace(b"\0", b" ").decode(errors="replace"), flush=True)
'

start_session() {
  log=$tmp/$1.log
  setsid "$root/scripts/start.sh" </dev/null >"$log" 2>&1 &
  starter_pid=$!
  # start.sh builds first; on a built tree that takes seconds.
  wait_for 900 session_up || fail "the VNC session did not come up"
  server_pid=$(ss -Hltnp "sport = :$port" | grep -o 'pid=[0-9]*' | head -n 1 | cut -d= -f2)
  [ -n "$server_pid" ] || fail "no process listens on port $port"
  supervisor_pid=$(ps -o ppid= -p "$server_pid" | tr -d ' ')
  wm_pid=$(ps -o pid=,comm= --ppid "$supervisor_pid" | awk '$2 == "openbox" {print $1}')
  [ -n "$wm_pid" ] || fail "no window manager in the session"
  export DISPLAY=:$number
  XAUTHORITY=$(echo "$XDG_RUNTIME_DIR"/qelinfo-vnc.*/Xauthority)
  export XAUTHORITY
  [ -f "$XAUTHORITY" ] || fail "no session cookie under $XDG_RUNTIME_DIR"
  session_dir=${XAUTHORITY%/*}
}
session_up() {
  alive "$starter_pid" || fail "start.sh ended early"
  grep -q "QEL Info läuft in einer VNC-Sitzung" "$log" && listening "$port"
}

window_id() { xdotool search --name "^$1\$" 2>/dev/null | head -n 1; }
window_shown() { xwininfo -id "$(window_id "$1")" 2>/dev/null | grep -q "Map State: IsViewable"; }
window_gone() { [ -z "$(window_id "$1")" ]; }
# Keys go through the X server's XTEST, as a VNC viewer's do.
press() {
  xdotool windowfocus --sync "$(window_id "$1")"
  shift
  xdotool key --delay 100 "$@"
}
# Where the window's own area lies on the screen: "X Y".
position() {
  xwininfo -id "$(window_id "$1")" | awk '/Absolute upper-left [XY]/ {xy[n++] = $4} END {print xy[0], xy[1]}'
}
# Left, right, top and bottom of the frame the window manager draws around it.
frame() { xprop -id "$(window_id "$1")" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ,; }

main_window_up() {
  wait_for 30 window_shown "$title" || fail "main window not shown"
  main=$(window_id "$title")
  program_pid=$(xprop -id "$main" _NET_WM_PID | grep -o '[0-9]*$')
  # qelinfo has handed over to the windows' program beside it (exec: the
  # same process, under qelinfo's name).
  [ "$(readlink "/proc/$program_pid/exe")" = "$(dirname "$(readlink -f "$program")")/qelinfo-gui" ] ||
    fail "the window does not belong to $program"
  [ "$(cat "/proc/$program_pid/comm")" = qelinfo ] || fail "the program is not named qelinfo"
}

# Nothing of the session may outlive the program or start.sh: no process,
# no listening port, no X socket or lock, no session directory.
session_gone() {
  ! alive "$server_pid" && ! alive "$program_pid" && ! alive "$wm_pid" &&
    ! alive "$supervisor_pid" && ! listening "$port" &&
    [ ! -e "/tmp/.X$number-lock" ] && [ ! -e "/tmp/.X11-unix/X$number" ] &&
    [ ! -e "$session_dir" ]
}
check_all_stopped() {
  local what=$1 status=0 started=$SECONDS
  wait_for 20 session_gone || {
    ! alive "$server_pid" || fail "$what: the VNC server still runs"
    ! alive "$program_pid" || fail "$what: QEL Info still runs"
    ! alive "$wm_pid" || fail "$what: the window manager still runs"
    ! alive "$supervisor_pid" || fail "$what: the session's supervisor still runs"
    ! listening "$port" || fail "$what: port $port still listens"
    [ ! -e "/tmp/.X$number-lock" ] || fail "$what: the display's lock file is left"
    [ ! -e "/tmp/.X11-unix/X$number" ] || fail "$what: the display's socket is left"
    fail "$what: session directory left"
  }
  wait_for 20 program_ended || fail "$what: start.sh still runs"
  wait "$starter_pid" || status=$?
  starter_pid=""
  ! compgen -G "$XDG_RUNTIME_DIR/qelinfo-vnc.*" >/dev/null || fail "$what: session directory left"
  echo "all stopped within $((SECONDS - started)) s"
  ending_status=$status
}
program_ended() { ! alive "$starter_pid"; }

echo "== first start on display :$number, port $port"
if [ -n "$other" ]; then
  "${as_other[@]}" python3 -c "$proc_poller" >"$tmp/command-lines" &
  poller_pid=$!
fi
start_session first

shown=$(sed -n 's/^VNC-Passwort für QEL Info angelegt: //p' "$log")
[[ $shown =~ ^[A-Za-z0-9]{8}$ ]] || fail "the new password was not shown once"
[ "$(stat -c %a "$XDG_CONFIG_HOME/qelinfo")" = 700 ] || fail "config directory not 700"
[ "$(stat -c %a "$password_file")" = 600 ] || fail "password file not 600"
grep -qF "ssh -N -L $port:127.0.0.1:$port " "$log" || fail "no ssh tunnel line"

if [ -n "$other" ]; then
  echo "-- command lines during the start, as another account"
  kill -TERM "$poller_pid"
  wait "$poller_pid" || true
  poller_pid=""
  cookie=$(xauth -f "$XAUTHORITY" list | awk '{print $3}')
  [[ $cookie =~ ^[0-9a-f]{32}$ ]] || fail "no cookie in the session's file"
  # xauth and vncpasswd live for milliseconds: a busy machine may hide them
  # from the poller, so the traced start below is the full account.
  grep -q "^Xvnc :$number " "$tmp/command-lines" || fail "the other account saw no Xvnc start"
  ! grep -qiF "$cookie" "$tmp/command-lines" || fail "the cookie was on a command line"
  ! grep -qF "$shown" "$tmp/command-lines" || fail "the VNC password was on a command line"
  echo "$(wc -l <"$tmp/command-lines") command lines read, among them:"
  grep -E "^(xauth|vncpasswd|Xvnc) " "$tmp/command-lines"
fi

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
main_window_up
echo "main window $main of QEL Info, pid $program_pid"

echo "-- an X client without the session's cookie"
status=0
out=$(XAUTHORITY=/dev/null timeout 10 "$program" 2>&1) || status=$?
[ "$status" = 4 ] || fail "qelinfo without the cookie: exit status $status, expected 4"
grep -q "Keine Anzeige gefunden" <<<"$out" || fail "qelinfo without the cookie: message missing"

if [ -n "$other" ]; then
  echo "-- the display and the VNC port, as another account"
  [ "$(stat -c %a "$session_dir")" = 700 ] || fail "session directory not 700"
  [ "$(stat -c %a "$XAUTHORITY")" = 600 ] || fail "cookie file not 600"
  for cookie_file in /nonexistent/.Xauthority "$XAUTHORITY"; do
    if "${as_other[@]}" DISPLAY=":$number" XAUTHORITY="$cookie_file" timeout 10 xdpyinfo >/dev/null 2>&1; then
      fail "the other account reached the display with XAUTHORITY=$cookie_file"
    fi
  done
  # TigerVNC's blacklist would shut 127.0.0.1 out after five of these.
  for try in $(seq 12); do
    answer=$("${as_other[@]}" python3 -c "$vnc_login" "$port" </dev/null)
    [ "$answer" = failed ] || fail "wrong VNC password $try: $answer"
  done
  answer=$(python3 -c "$vnc_login" "$port" <<<"$shown")
  [ "$answer" = "ok QEL Info" ] || fail "the sysop after 12 wrong passwords: $answer"
  echo "12 wrong passwords refused, the sysop's viewer let in at once"
fi

echo "-- frames: titles, moving windows"
wm_name=$(xprop -id "$(xprop -root _NET_SUPPORTING_WM_CHECK | grep -o '0x[0-9a-f]*$')" _NET_WM_NAME)
[[ $wm_name == *'"Openbox"' ]] || fail "window manager: $wm_name"
read -r left right top bottom <<<"$(frame "$title")"
((top > left && top >= 15)) || fail "main window without a title bar (frame: $left $right $top $bottom)"
press "$title" alt+a Return
wait_for 30 window_shown "$dialog_title" || fail "area marking dialog not shown"
read -r left right top bottom <<<"$(frame "$dialog_title")"
((top >= 15)) || fail "dialog without a title bar (frame: $left $right $top $bottom)"
# Drag the dialog by its title bar, as with a mouse, to where it leaves the
# main window's title, menu and banner in sight (it opens over them).
read -r x y <<<"$(position "$dialog_title")"
xdotool mousemove --sync $((x + 150)) $((y - top / 2)) mousedown 1 sleep 0.2 \
  mousemove_relative --sync -- 20 20 sleep 0.1 \
  mousemove_relative --sync -- $((320 - x - 20)) $((480 - y - 20)) sleep 0.2 mouseup 1
xdotool mousemove 1000 10
wait_for 5 test "$(position "$dialog_title")" = "320 480" ||
  fail "dragging the title bar moved the dialog from $x $y to $(position "$dialog_title"), not to 320 480"
# Alt+F7: moving from the keyboard, as in OS/2's window menu.
read -r x y <<<"$(position "$dialog_title")"
press "$dialog_title" alt+F7 Left Left Return
wait_for 5 test "$(position "$dialog_title")" != "$x $y" || fail "Alt+F7 did not move the dialog"
press "$dialog_title" alt+F7 Right Right Return
wait_for 5 test "$(position "$dialog_title")" = "$x $y" || fail "Alt+F7 did not move the dialog back"
# The picture of the session, taken from the X server.
sleep 0.5
xwd -root -silent | xwdtopnm -quiet | pnmtopng >"$tmp/vnc-session.png"
[ "$(file -b "$tmp/vnc-session.png")" = "PNG image data, 1024 x 768, 8-bit/color RGB, non-interlaced" ] ||
  fail "picture of the session: $(file -b "$tmp/vnc-session.png")"
if [ -n "${QEL_SCREENSHOT_DIR:-}" ]; then
  cp "$tmp/vnc-session.png" "$QEL_SCREENSHOT_DIR/vnc-session.png"
  echo "picture of the session: $QEL_SCREENSHOT_DIR/vnc-session.png"
fi
press "$dialog_title" Escape
wait_for 10 window_gone "$dialog_title" || fail "the dialog did not close"

echo "-- Dienste > Ende ends the program and the session"
# The session may end before xdotool has let go of the keys; what counts is
# what follows.
press "$title" alt+d e || true
check_all_stopped "after Dienste > Ende"
[ "$ending_status" = 0 ] || fail "start.sh ended with status $ending_status"
[ -f "$QELINFO_WORKDIR/VuzEduv.CFG" ] || fail "the program did not end normally (no VuzEduv.CFG)"

echo "== a traced start: the arguments of every program the session runs"
# A fresh configuration, so that the password is made and stored too; the
# program only takes down the session's cookie.
traced_start() {
  printf '#!/bin/sh\nxauth list >"%s/traced-cookie"\n' "$tmp" >"$tmp/take-cookie"
  chmod +x "$tmp/take-cookie"
  XDG_CONFIG_HOME=$tmp/traced-config strace -f -qq -e trace=execve -e signal=none -s 4096 \
    -o "$tmp/execs" "$root/scripts/vnc-session.sh" "$tmp/take-cookie" >"$tmp/traced.log" 2>&1 ||
    fail "the traced start failed: $(cat "$tmp/traced.log")"
  local password cookie started
  password=$(sed -n 's/^VNC-Passwort für QEL Info angelegt: //p' "$tmp/traced.log")
  cookie=$(awk '{print $3}' "$tmp/traced-cookie")
  [[ $password =~ ^[A-Za-z0-9]{8}$ && $cookie =~ ^[0-9a-f]{32}$ ]] ||
    fail "the traced start: no password or cookie to look for"
  for started in vncpasswd xauth Xvnc openbox take-cookie; do
    grep -q "execve(\"[^\"]*/$started\"" "$tmp/execs" || fail "the traced start did not run $started"
  done
  ! grep -qiF "$cookie" "$tmp/execs" || fail "the cookie was an argument"
  ! grep -qF "$password" "$tmp/execs" || fail "the VNC password was an argument"
  ! compgen -G "$XDG_RUNTIME_DIR/qelinfo-vnc.*" >/dev/null || fail "the traced start: session directory left"
  echo "$(grep -c 'execve(' "$tmp/execs") programs started, no cookie or password among their arguments"
}
if strace -qq -o /dev/null true 2>/dev/null; then
  traced_start
else
  echo "(strace may not trace here, as in some containers: the traced start is left out)"
fi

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
main_window_up
kill -TERM "$program_pid"
check_all_stopped "after the program was killed"

# The session's other ends, each on a start of its own: what is killed, the
# exit status start.sh must give, and whether the program still writes its
# settings (it has its display until it has done so).
#   SIGKILL of start.sh (vnc-session.sh, which start.sh becomes by exec)
#   SIGHUP to start.sh's process group, as when its terminal goes away
#   SIGKILL of the session's supervisor: its children follow it at once
while read -r name signal target expected saves <&3; do
  echo "== $name"
  start_session "$name"
  main_window_up
  rm -f "$QELINFO_WORKDIR/VuzEduv.CFG"
  echo "SIG$signal to the $target"
  case $target in
  starter) kill "-$signal" "$starter_pid" ;;
  group) kill "-$signal" -- "-$starter_pid" ;;
  supervisor) kill "-$signal" "$supervisor_pid" ;;
  esac
  check_all_stopped "$name"
  [ "$ending_status" = "$expected" ] || fail "$name: start.sh ended with $ending_status, expected $expected"
  if [ "$saves" = yes ] && [ ! -f "$QELINFO_WORKDIR/VuzEduv.CFG" ]; then
    fail "$name: the program did not write its settings"
  fi
done 3<<'EOF'
start.sh-killed KILL starter 137 yes
hang-up HUP group 129 yes
supervisor-killed KILL supervisor 1 no
EOF

# Another account binds the abstract socket @/tmp/.X11-unix/X<n> of the
# display the session would pick: the session passes over that display;
# when one is taken only while Xvnc starts (a stand-in Xvnc that cannot
# listen, the first time), it goes on to the next and says so; a display the
# sysop chose that way is refused with the reason. The program of these
# sessions only notes its display.
if [ -n "$other" ]; then
  echo "== the abstract X socket taken by another account"
  abstract=$tmp/abstract
  mkdir -p "$abstract/bin" "$abstract/config"
  cat >"$abstract/program" <<EOF
#!/bin/sh
printf '%s\\n' "\$DISPLAY" >"$abstract/display"
EOF
  # An Xvnc that cannot listen the first time, as when the display was
  # taken in the meantime.
  cat >"$abstract/bin/Xvnc" <<EOF
#!/bin/sh
if [ ! -e "$abstract/refused" ]; then
  : >"$abstract/refused"
  echo "(EE) Cannot establish any listening sockets - Make sure an X server isn't already running(EE)" >&2
  exit 1
fi
exec $(command -v Xvnc) "\$@"
EOF
  chmod 755 "$abstract/program" "$abstract/bin/Xvnc"
  taken=1
  while [ -e "/tmp/.X$taken-lock" ] || [ -e "/tmp/.X11-unix/X$taken" ] ||
    grep -q "@/tmp/.X11-unix/X$taken\$" /proc/net/unix || listening $((5900 + taken)); do
    taken=$((taken + 1))
  done
  "${as_other[@]}" python3 -c '
import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind("\0/tmp/.X11-unix/X" + sys.argv[1])
s.listen()
time.sleep(600)
' "$taken" &
  binder_pid=$!
  wait_for 10 grep -q "@/tmp/.X11-unix/X$taken\$" /proc/net/unix ||
    fail "the other account could not bind @/tmp/.X11-unix/X$taken"
  echo "the other account holds @/tmp/.X11-unix/X$taken"

  session_run() {
    env -u QELINFO_VNC_DISPLAY XDG_CONFIG_HOME="$abstract/config" "$@" \
      "$root/scripts/vnc-session.sh" "$abstract/program" >"$abstract/out" 2>"$abstract/err"
  }
  # Passed over, found free beforehand.
  status=0
  session_run || status=$?
  [ "$status" = 0 ] || fail "session beside a taken abstract socket: status $status: $(cat "$abstract/err")"
  shown=$(cat "$abstract/display")
  [ "$shown" != ":$taken" ] && [ -n "$shown" ] || fail "the program ran on display '$shown'"
  grep -qF "Anzeige $shown," "$abstract/out" || fail "the message names another display: $(cat "$abstract/out")"
  echo "passed over :$taken, the session ran on $shown"

  # Taken only while Xvnc starts: the next free display, and said so.
  rm -f "$abstract/display"
  status=0
  session_run PATH="$abstract/bin:$PATH" || status=$?
  [ "$status" = 0 ] || fail "session after a display taken at the start: status $status: $(cat "$abstract/err")"
  [ -e "$abstract/refused" ] || fail "the stand-in Xvnc was not asked"
  grep -qF "war belegt, als der VNC-Server sie öffnen wollte" "$abstract/err" ||
    fail "no word of the taken display: $(cat "$abstract/err")"
  again=$(cat "$abstract/display")
  [ -n "$again" ] && [ "$again" != ":$taken" ] || fail "after the retry the program ran on '$again'"
  grep -qF "Anzeige $again," "$abstract/out" || fail "the message names another display: $(cat "$abstract/out")"
  echo "a display taken at the start: the session went on to $again"

  # Chosen by the sysop: refused, with the reason.
  status=0
  session_run QELINFO_VNC_DISPLAY="$taken" || status=$?
  [ "$status" = 1 ] || fail "a chosen display that is taken: status $status"
  grep -qF "Die Anzeige :$taken (QELINFO_VNC_DISPLAY) ist belegt: ein anderer Prozess hält den abstrakten Socket @/tmp/.X11-unix/X$taken." "$abstract/err" ||
    fail "chosen display taken: $(cat "$abstract/err")"
  kill "$binder_pid"
  wait "$binder_pid" 2>/dev/null || true
  binder_pid=""
fi

echo "headless test: passed"
