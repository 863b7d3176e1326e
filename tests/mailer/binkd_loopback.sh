# shellcheck shell=bash
# Sourced by the mailer tests: binkd instances on the loopback interface, a
# listening one for the hub and the configuration for the calling side.
# The sourcing script sets $binkd (find_tool), defines fail() and cleans up
# with binkd_stop.

# A program's path, also from the sbin directories; empty when missing.
find_tool() {  # name
  command -v "$1" || { [ -x "/usr/sbin/$1" ] && echo "/usr/sbin/$1"; } || true
}

# Ends each process that still runs: SIGTERM, five seconds, then SIGKILL.
binkd_stop() {  # pid...
  local pid
  for pid in "$@"; do
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -9 "$pid" 2>/dev/null || true
    fi
  done
}

# Whether someone listens on the port: /proc/net/tcp lists listening sockets
# (state 0A) with their port in hexadecimal.
port_taken() {  # port
  local hex
  hex=$(printf '%04X' "$1")
  cat /proc/net/tcp /proc/net/tcp6 2>/dev/null | awk -v p=":$hex" '$2 ~ p"$" && $4 == "0A" {f=1} END {exit !f}'
}

# A node's binkd.cfg with its outbound, inbounds and log under `dir`, and
# the one peer it knows.
binkd_config() {  # dir address peer-address peer-host session-password
  local dir=$1
  mkdir -p "$dir/outb" "$dir/inb" "$dir/inb-unsecure" "$dir/tmp"
  cat >"$dir/binkd.cfg" <<EOF
domain fidonet $dir/outb 2
address $2@fidonet
sysname "QEL test $2"
location "loopback"
sysop "QEL Info test"
nodeinfo 115200,TCP,BINKP
log $dir/binkd.log
loglevel 6
conlog 0
percents
pid-file $dir/binkd.pid
inbound $dir/inb
inbound-nonsecure $dir/inb-unsecure
temp-inbound $dir/tmp
timeout 20s
connect-timeout 10s
call-delay 1
rescan-delay 1
node $3@fidonet $4 $5
EOF
}

# Starts the hub's binkd as a server on 127.0.0.1 and a free high port, with
# `extra` appended to its configuration. Sets `port` and `binkd_pid`; fails
# when no attempt gets it listening.
binkd_listen() {  # dir address peer-address session-password [extra config lines]
  local started="" dir=$1
  binkd_pid=""
  for _ in $(seq 20); do
    port=$((20000 + RANDOM % 40000))
    port_taken "$port" && continue
    rm -rf "$dir"
    binkd_config "$dir" "$2" "$3" - "$4"
    printf '%siport %s\nlisten 127.0.0.1\n' "${5:-}" "$port" >>"$dir/binkd.cfg"
    "$binkd" -s "$dir/binkd.cfg" >"$dir.out" 2>&1 &
    binkd_pid=$!
    for _ in $(seq 100); do
      if port_taken "$port"; then started=yes; break; fi
      kill -0 "$binkd_pid" 2>/dev/null || break
      sleep 0.1
    done
    [ -n "$started" ] && return 0
    kill "$binkd_pid" 2>/dev/null || true
    wait "$binkd_pid" 2>/dev/null || true
    binkd_pid=""
  done
  fail "the binkd of $2 did not start listening"
}
