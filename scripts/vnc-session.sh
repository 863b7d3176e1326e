#!/usr/bin/env bash
# QEL Info on a machine without a display: a VNC session of its own that
# lets nobody else in. start.sh calls it; run it directly only to change the
# password.
#   vnc-session.sh PROGRAM      runs PROGRAM in the session; the session ends
#                               with it, and its exit status is PROGRAM's
#                               (128 plus the signal's number when a signal
#                               ended the session)
#   vnc-session.sh --password   sets a new VNC password: typed, read from a
#                               pipe, or made up and shown when left empty
# Environment:
#   QELINFO_VNC_DISPLAY   display number (default: the first free from 1);
#                         the VNC port is 5900 plus that number. A display
#                         is free when nothing holds its lock file, its
#                         socket file, its abstract socket or its VNC port;
#                         one taken while the session starts is passed over
#                         for the next, unless it was set here
#   QELINFO_VNC_GEOMETRY  screen size (default 1024x768)
#
# The server is TigerVNC's Xvnc: X server and VNC server in one process, so
# there is one process to start and to stop, and no moment in which the
# display exists without the VNC protection in front of it. It binds the VNC
# port to one address and checks the VNC password itself. Xvfb with x11vnc
# would be two processes, the second attaching to a display that is already
# up. Protection:
# - the VNC port listens on 127.0.0.1 only: the viewer comes through an SSH
#   tunnel, which also encrypts what VNC sends in the clear;
# - VNC password authentication is the only security type offered; the
#   password lies in $XDG_CONFIG_HOME/qelinfo/vncpasswd (~/.config/qelinfo),
#   readable by its owner only;
# - the X display takes no TCP connections and only clients holding the
#   session's cookie, so other accounts on this machine cannot reach the
#   program through it either;
# - no secret is ever an argument, since every account can read every
#   process's command line in /proc: xauth and vncpasswd get the cookie and
#   the password on standard input, from shell builtins, which start no
#   program;
# - no blacklist (UseBlacklist=0). TigerVNC's counts every connection from
#   an address, and all accounts of this machine arrive from 127.0.0.1, as
#   does the SSH tunnel. From BlacklistThreshold on it lets one connection
#   through per BlacklistTimeout and doubles the timeout each time, so a
#   local user who keeps connecting keeps the sysop out for good, whatever
#   the two numbers are. Without it wrong passwords lock nobody out, and
#   guessing stays slow: Xvnc answers a wrong password only after a tenth of
#   a second, many connections at once came to about 150 guesses a second
#   on a test machine, and even a thousand a second would need more than a
#   thousand years for eight made-up characters.
#
# The session lives exactly as long as this script, however it ends (SIGKILL
# included), and the program no longer than the session. A supervisor, this
# script again (--supervise) in a session of its own, makes the session
# directory with the cookie and starts the X server, the window manager and
# the program as its own children. Its standard input is a pipe whose write
# end only this script holds (bash opens it close-on-exec), so the kernel
# closes it when the script ends, whatever the way. At that end of file the
# supervisor ends the program first (one SIGTERM: it saves its settings while
# its display is still there), then the window manager and the X server, and
# removes the session directory. Parent-death signals (setpriv --pdeathsig)
# alone would end the program and the X server at the same moment and leave
# the directory; here they only make the children follow a supervisor that
# is itself killed. Its own session (setsid) keeps what is sent to the
# script's process group (Ctrl-C, a logout, kill -9 of a job) from reaching
# it before it has done its work.
#
# The window manager is Openbox (vnc-openbox.xml): a frame with the window's
# title, windows that move by their title bar or Alt+F7, the keyboard for
# each new window, and no menu that would start other programs. twm places a
# new window only after a click and leaves it without the keyboard, matchbox
# shows one window at a time over the whole screen, icewm and the like bring
# a task bar and menus that one program does not need.
set -euo pipefail
umask 077

config_dir=${XDG_CONFIG_HOME:-$HOME/.config}/qelinfo
password_file=$config_dir/vncpasswd

# Eight characters (the most VNC authentication uses), without the ones
# that are easy to misread.
new_password() {
  local password=""
  while ((${#password} < 8)); do
    password+=$(head -c 64 /dev/urandom | LC_ALL=C tr -dc 'A-HJ-NP-Za-km-z2-9')
  done
  printf '%s' "${password:0:8}"
}

store_password() {
  mkdir -p "$config_dir"
  chmod 700 "$config_dir"
  # vncpasswd -f reads the password on stdin, so it never shows in ps.
  printf '%s\n' "$1" | vncpasswd -f >"$password_file.new"
  mv -f "$password_file.new" "$password_file"
}

set_password() {
  local password="" again=""
  if [ -t 0 ]; then
    read -rsp "Neues VNC-Passwort (6 bis 8 Zeichen; leer: eines erzeugen): " password
    echo
    if [ -n "$password" ]; then
      read -rsp "Noch einmal: " again
      echo
      [ "$password" = "$again" ] || { echo "Die Eingaben stimmen nicht überein." >&2; exit 2; }
    fi
  else
    IFS= read -r password || true
  fi
  if [ -z "$password" ]; then
    password=$(new_password)
    store_password "$password"
    echo "Neues VNC-Passwort: $password (es wird nur jetzt angezeigt)"
  elif ((${#password} < 6 || ${#password} > 8)); then
    echo "Das VNC-Passwort muss 6 bis 8 Zeichen lang sein." >&2
    exit 2
  else
    store_password "$password"
    echo "VNC-Passwort geändert."
  fi
  echo "Gespeichert in $password_file; es gilt ab der nächsten Verbindung."
}

port_in_use() {
  [ -n "$(ss -Hltn "sport = :$1")" ]
}

# An X server listens on the socket file /tmp/.X11-unix/X<n> and on the
# abstract socket of the same name, which no file shows: any account may
# bind that one first, and Xvnc then cannot listen at all.
abstract_socket_taken() {
  awk -v name="@/tmp/.X11-unix/X$1" '$NF == name { found = 1 } END { exit !found }' /proc/net/unix
}

# Why display $1 cannot be used; nothing when it is free.
display_busy() {
  if [ -e "/tmp/.X$1-lock" ]; then
    echo "die Sperrdatei /tmp/.X$1-lock besteht"
  elif [ -e "/tmp/.X11-unix/X$1" ]; then
    echo "der Socket /tmp/.X11-unix/X$1 besteht"
  elif abstract_socket_taken "$1"; then
    echo "ein anderer Prozess hält den abstrakten Socket @/tmp/.X11-unix/X$1"
  elif port_in_use $((5900 + $1)); then
    echo "Port $((5900 + $1)) ist belegt"
  fi
}

display_free() { [ -z "$(display_busy "$1")" ]; }

# The first free display from $1 on, below 100; fails when there is none.
first_free_display() {
  number=$1
  until display_free "$number"; do
    number=$((number + 1))
    ((number < 100)) || { echo "Keine freie X-Anzeige zwischen :1 und :99." >&2; return 1; }
  done
}

self=$(readlink -f "${BASH_SOURCE[0]}")

# Waits up to $1 seconds for the command after it to succeed.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

alive() { kill -0 "$1" 2>/dev/null; }
gone() { ! alive "$1"; }

# --supervise RUNTIME NUMBER CHOSEN GEOMETRY PROGRAM: fd 0 is the script's
# lifeline (no child gets it but its reader), fd 1 carries the reports to
# the script ("ready NUMBER SESSION" once the display is up, "status N" once
# everything has stopped), fd 3 is the script's standard output, for the
# program. CHOSEN is 1 when the sysop set the display number (then no other
# is tried).
supervise() {
  local runtime=$1 chosen=$3 geometry=$4 program=$5 cookie ended="" tries=0
  number=$2 session="" server_pid="" wm_pid="" program_pid="" lifeline_pid="" status=0
  trap teardown EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
  session=$(mktemp -d "$runtime/qelinfo-vnc.XXXXXX")
  export XAUTHORITY=$session/Xauthority
  : >"$XAUTHORITY"

  # A display found free may be taken before Xvnc listens (another account
  # can bind its abstract socket at any time): then the next free one is
  # tried, unless the sysop chose this one.
  while :; do
    export DISPLAY=":$number"
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    printf 'add %s . %s\n' "$DISPLAY" "$cookie" | xauth -q -f "$XAUTHORITY" source -
    cookie=""
    : >"$session/ready"

    # -displayfd: the server writes its display number there once it takes
    # connections.
    setpriv --pdeathsig TERM -- Xvnc "$DISPLAY" -auth "$XAUTHORITY" -nolisten tcp \
      -interface 127.0.0.1 -rfbport $((5900 + number)) \
      -SecurityTypes VncAuth -PasswordFile "$password_file" -UseBlacklist=0 \
      -geometry "$geometry" -depth 24 -desktop "QEL Info" \
      -displayfd 4 4>"$session/ready" </dev/null >"$session/Xvnc.log" 2>&1 3>&- &
    server_pid=$!
    wait_until 15 server_settled || true
    [ ! -s "$session/ready" ] || break
    end_child "$server_pid"
    server_pid=""
    tries=$((tries + 1))
    if [ "$chosen" = 0 ] && ((tries < 10)) &&
      grep -qE "Cannot establish any listening sockets|server already running" "$session/Xvnc.log"; then
      echo "Die Anzeige $DISPLAY war belegt, als der VNC-Server sie öffnen wollte" \
        "(er kann dort nicht lauschen); versucht wird die nächste freie." >&2
      first_free_display $((number + 1)) || exit 1
      continue
    fi
    echo "Der VNC-Server für $DISPLAY ist nicht angelaufen:" >&2
    cat "$session/Xvnc.log" >&2
    exit 1
  done

  # Its cache (a log) goes with the session.
  XDG_CACHE_HOME=$session setpriv --pdeathsig TERM -- \
    openbox --sm-disable --config-file "${self%/*}/vnc-openbox.xml" \
    </dev/null >"$session/openbox.log" 2>&1 3>&- &
  wm_pid=$!
  wait_until 10 wm_settled || true
  if ! wm_managing; then
    echo "Warnung: Openbox ist nicht angelaufen, die Fenster bleiben ohne Rahmen:" >&2
    cat "$session/openbox.log" >&2
  fi
  report "ready $number $session"

  # Nothing is ever written to the lifeline: input there is its end, which
  # may have come while the display came up.
  if ! read -r -t 0; then
    cat <&0 >/dev/null 3>&- &
    lifeline_pid=$!
    setpriv --pdeathsig TERM -- env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" </dev/null >&3 3>&- &
    program_pid=$!
    wait -n -p ended "$program_pid" "$lifeline_pid" || status=$?
    if [ "$ended" = "$program_pid" ]; then
      program_pid=""
    else
      end_program
    fi
  fi
  teardown
  report "status $status"
}

server_settled() { [ -s "$session/ready" ] || gone "$server_pid"; }
# Openbox has taken the screen once the root window names its check window.
wm_managing() {
  alive "$wm_pid" && xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
wm_settled() { wm_managing || gone "$wm_pid"; }

# A report the script may no longer be there to read.
report() {
  trap '' PIPE
  printf '%s\n' "$1" 2>/dev/null || true
  trap - PIPE
}

# The program has had no signal yet when the script has ended: one SIGTERM
# lets it write its settings within a fraction of a second; a second one
# ends it at once, leaving them as they were. Its exit status goes to
# $status.
end_program() {
  status=0
  kill -TERM "$program_pid" 2>/dev/null || true
  if ! wait_until 10 gone "$program_pid"; then
    kill -TERM "$program_pid" 2>/dev/null || true
    wait_until 2 gone "$program_pid" || kill -KILL "$program_pid" 2>/dev/null || true
  fi
  wait "$program_pid" 2>/dev/null || status=$?
  program_pid=""
}

# Ends a child: SIGTERM, after three seconds SIGKILL.
end_child() {
  [ -n "$1" ] || return 0
  kill -TERM "$1" 2>/dev/null || true
  wait_until 3 gone "$1" || kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

teardown() {
  [ -z "$program_pid" ] || end_program
  end_child "$lifeline_pid"
  end_child "$wm_pid"
  end_child "$server_pid"
  # A server ended by SIGKILL leaves its lock and socket behind.
  if [ -n "$server_pid" ] &&
    [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$number-lock")" = "$server_pid" ]; then
    rm -f "/tmp/.X$number-lock" "/tmp/.X11-unix/X$number"
  fi
  lifeline_pid="" wm_pid="" server_pid=""
  [ -z "$session" ] || rm -rf "$session"
  session=""
}

case ${1:-} in
--password)
  set_password
  exit 0
  ;;
--supervise)
  shift
  supervise "$@"
  exit 0
  ;;
esac
program=${1:?usage: vnc-session.sh PROGRAM | --password}
if [ -n "${QELINFO_VNC_DISPLAY:-}" ] && [[ ! $QELINFO_VNC_DISPLAY =~ ^[0-9]{1,4}$ ]]; then
  echo "QELINFO_VNC_DISPLAY: eine Zahl von 0 bis 9999 erwartet." >&2
  exit 2
fi

if [ ! -s "$password_file" ]; then
  password=$(new_password)
  store_password "$password"
  echo "VNC-Passwort für QEL Info angelegt: $password"
  echo "  Es wird nur jetzt angezeigt; es liegt, nur für Sie lesbar, in $password_file."
  echo "  Ändern: ./scripts/start.sh --vnc-password"
  password=""
fi
chmod 700 "$config_dir"
chmod 600 "$password_file"

chosen=0
if [ -n "${QELINFO_VNC_DISPLAY:-}" ]; then
  number=$QELINFO_VNC_DISPLAY
  chosen=1
  busy=$(display_busy "$number")
  if [ -n "$busy" ]; then
    echo "Die Anzeige :$number (QELINFO_VNC_DISPLAY) ist belegt: $busy." >&2
    echo "Ohne QELINFO_VNC_DISPLAY wird die erste freie Anzeige genommen." >&2
    exit 1
  fi
else
  first_free_display 1 || exit 1
fi

runtime=${XDG_RUNTIME_DIR:-}
[ -n "$runtime" ] && [ -d "$runtime" ] && [ -w "$runtime" ] || runtime=${TMPDIR:-/tmp}

exec 3>&1
coproc SUPERVISOR {
  exec setsid "$self" --supervise "$runtime" "$number" "$chosen" "${QELINFO_VNC_GEOMETRY:-1024x768}" "$program"
}
# Copies of bash's own: it closes those when the supervisor ends, maybe
# before its last report has been read.
exec {from_supervisor}<&"${SUPERVISOR[0]}" {lifeline}>&"${SUPERVISOR[1]}"
bash_in=${SUPERVISOR[0]} bash_out=${SUPERVISOR[1]}
exec {bash_in}<&- {bash_out}>&- 3>&-

# A signal ends the session as the script's end would; the supervisor
# reports once the program has saved and everything has stopped.
signal=0
end_session() {
  signal=$1
  [ -z "$lifeline" ] || exec {lifeline}>&-
  lifeline=""
}
trap 'end_session 129' HUP
trap 'end_session 130' INT
trap 'end_session 143' TERM

# Reads the supervisor's next report into $line; fails at its end.
next_report() {
  local rc
  while :; do
    IFS= read -r line <&"$from_supervisor" && return 0
    rc=$?
    ((rc > 128)) || return 1
  done
}

line=""
next_report || true
[[ $line == "ready "* ]] || exit 1
# The display the session came up on: another one than chosen here when
# that one was taken in the meantime.
line=${line#ready }
number=${line%% *} session=${line#* }
port=$((5900 + number))

if ((signal == 0)); then
  user=${USER:-$(id -un)}
  host=$(hostname -f 2>/dev/null || hostname)
  cat <<EOF
QEL Info läuft in einer VNC-Sitzung: Anzeige :$number, Port $port, nur auf 127.0.0.1,
mit VNC-Passwort. Verbindung von Ihrem Rechner aus durch einen SSH-Tunnel:
  ssh -N -L $port:127.0.0.1:$port $user@$host
und dann ein VNC-Viewer auf localhost, Port $port (TigerVNC: vncviewer localhost::$port).
Die Sitzung endet mit QEL Info (Dienste > Ende).
EOF
fi

status=""
while next_report; do
  [[ $line != "status "* ]] || status=${line#status }
done
if [ -z "$status" ]; then
  # The supervisor was killed: its children have followed it, its
  # directory is left.
  rm -rf "$session"
  echo "Die VNC-Sitzung ist unerwartet beendet." >&2
  exit 1
fi
((signal == 0)) || exit "$signal"
exit "$status"
