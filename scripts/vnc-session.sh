#!/usr/bin/env bash
# QEL Info on a machine without a display: a VNC session of its own that
# lets nobody else in. start.sh calls it; run it directly only to change the
# password.
#   vnc-session.sh PROGRAM      runs PROGRAM in the session; the session ends
#                               with it, and its exit status is PROGRAM's
#   vnc-session.sh --password   sets a new VNC password: typed, read from a
#                               pipe, or made up and shown when left empty
# Environment:
#   QELINFO_VNC_DISPLAY   display number (default: the first free from 1);
#                         the VNC port is 5900 plus that number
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
#   program through it either.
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

display_free() {
  [ ! -e "/tmp/.X$1-lock" ] && [ ! -e "/tmp/.X11-unix/X$1" ] && ! port_in_use $((5900 + $1))
}

if [ "${1:-}" = --password ]; then
  set_password
  exit 0
fi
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
fi
chmod 700 "$config_dir"
chmod 600 "$password_file"

if [ -n "${QELINFO_VNC_DISPLAY:-}" ]; then
  number=$QELINFO_VNC_DISPLAY
else
  number=1
  until display_free "$number"; do
    number=$((number + 1))
    ((number < 100)) || { echo "Keine freie X-Anzeige zwischen :1 und :99." >&2; exit 1; }
  done
fi
port=$((5900 + number))

runtime=${XDG_RUNTIME_DIR:-}
[ -n "$runtime" ] && [ -d "$runtime" ] && [ -w "$runtime" ] || runtime=${TMPDIR:-/tmp}
session=$(mktemp -d "$runtime/qelinfo-vnc.XXXXXX")
server_pid=""
cleanup() {
  if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then
    kill -TERM "$server_pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$server_pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$session"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

export XAUTHORITY=$session/Xauthority
touch "$XAUTHORITY"
xauth -q add ":$number" . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"

# -displayfd: the server writes its display number there once it takes
# connections.
Xvnc ":$number" -auth "$XAUTHORITY" -nolisten tcp \
  -interface 127.0.0.1 -rfbport "$port" \
  -SecurityTypes VncAuth -PasswordFile "$password_file" \
  -geometry "${QELINFO_VNC_GEOMETRY:-1024x768}" -depth 24 -desktop "QEL Info" \
  -displayfd 3 3>"$session/ready" </dev/null >"$session/Xvnc.log" 2>&1 &
server_pid=$!
for _ in $(seq 150); do
  [ -s "$session/ready" ] && break
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$session/ready" ]; then
  echo "Der VNC-Server für :$number ist nicht angelaufen:" >&2
  cat "$session/Xvnc.log" >&2
  exit 1
fi

user=${USER:-$(id -un)}
host=$(hostname -f 2>/dev/null || hostname)
cat <<EOF
QEL Info läuft in einer VNC-Sitzung: Anzeige :$number, Port $port, nur auf 127.0.0.1,
mit VNC-Passwort. Verbindung von Ihrem Rechner aus durch einen SSH-Tunnel:
  ssh -N -L $port:127.0.0.1:$port $user@$host
und dann ein VNC-Viewer auf localhost, Port $port (TigerVNC: vncviewer localhost::$port).
Die Sitzung endet mit QEL Info (Dienste > Ende).
EOF

status=0
DISPLAY=":$number" env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" || status=$?
exit "$status"
