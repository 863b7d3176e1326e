#!/usr/bin/env bash
# A real mailer takes the queued application form to the administrator.
#
# Two binkd instances on the loopback interface: the administrator's node
# 2:2448/100 listens on a free high port, the sysop's node 2:2448/12 polls
# it. "qelinfo send-form" queues a form file in the sysop's outbound; after
# the poll the file must lie in the administrator's inbound byte for byte,
# binkd must have done with the flow file, and the form file must still be
# in place. Every wait is bounded, and both mailers are stopped at the end.
#
# Usage: binkd_send_form.sh QELINFO FORM_FILE
# Exit 0 passed, 1 failed, 77 skipped (no binkd on this machine).
set -euo pipefail

qelinfo=$(realpath "$1")
form_source=$(realpath "$2")
binkd=$(command -v binkd || true)
[ -n "$binkd" ] || [ ! -x /usr/sbin/binkd ] || binkd=/usr/sbin/binkd
if [ -z "$binkd" ]; then
  echo "SKIP: binkd is not installed (scripts/install-deps.sh installs it)"
  exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/qel-binkd-XXXXXX")
admin_pid=""
poll_pid=""
stop() {
  for pid in $poll_pid $admin_pid; do
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -9 "$pid" 2>/dev/null || true
    fi
  done
  rm -rf "$work"
}
trap stop EXIT

fail() {
  echo "FAIL: $*"
  for log in "$work"/admin/binkd.log "$work"/sysop/binkd.log; do
    [ -f "$log" ] && { echo "--- $log"; tail -n 40 "$log"; }
  done
  exit 1
}

# A port nobody listens on: /proc/net/tcp lists listening sockets (state
# 0A) with their port in hexadecimal.
port_taken() {
  local hex
  hex=$(printf '%04X' "$1")
  cat /proc/net/tcp /proc/net/tcp6 2>/dev/null | awk -v p=":$hex" '$2 ~ p"$" && $4 == "0A" {f=1} END {exit !f}'
}

node_config() {  # dir address peer-address peer-host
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
node $3@fidonet $4 QelTest
EOF
}

mkdir -p "$work/form"
cp "$form_source" "$work/form/24480012.QEL"
chmod 0600 "$work/form/24480012.QEL"

# The administrator's mailer: server only, on 127.0.0.1.
started=""
for _ in $(seq 20); do
  port=$((20000 + RANDOM % 40000))
  port_taken "$port" && continue
  rm -rf "$work/admin"
  node_config "$work/admin" 2:2448/100 2:2448/12 -
  printf 'iport %s\nlisten 127.0.0.1\n' "$port" >>"$work/admin/binkd.cfg"
  "$binkd" -s "$work/admin/binkd.cfg" >"$work/admin.out" 2>&1 &
  admin_pid=$!
  for _ in $(seq 100); do
    if port_taken "$port"; then started=yes; break; fi
    kill -0 "$admin_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$started" ] && break
  kill "$admin_pid" 2>/dev/null || true
  wait "$admin_pid" 2>/dev/null || true
  admin_pid=""
done
[ -n "$started" ] || fail "the administrator's binkd did not start listening"

# The sysop's side: QEL Info queues the form in its outbound.
node_config "$work/sysop" 2:2448/12 2:2448/100 "127.0.0.1:$port"
printf 'Outbound      %s\r\n' "$work/sysop/outb" >"$work/form/VuzEduv.CFG"
(cd "$work/form" && "$qelinfo" send-form 24480012.QEL) || fail "send-form did not queue the form"
flow="$work/sysop/outb/09900064.clo"
[ "$(cat "$flow")" = "$work/form/24480012.QEL" ] || fail "unexpected flow file: $(cat -A "$flow")"
[ ! -e "$work/sysop/outb/09900064.bsy" ] || fail "the busy flag was left behind"

# One poll of the administrator; binkd -p ends when nothing is left to do.
timeout 60 "$binkd" -p -P 2:2448/100 "$work/sysop/binkd.cfg" >"$work/sysop.out" 2>&1 &
poll_pid=$!
wait "$poll_pid" || fail "the poll did not finish cleanly (exit $?)"
poll_pid=""

received="$work/admin/inb/24480012.QEL"
for _ in $(seq 100); do [ -f "$received" ] && break; sleep 0.1; done
[ -f "$received" ] || fail "the form did not reach the administrator's inbound"
cmp "$form_source" "$received" || fail "the received form differs from the one sent"
# binkd removes a flow file whose every line is done (or leaves it empty).
[ ! -s "$flow" ] || fail "binkd left lines in the flow file: $(cat -A "$flow")"
cmp "$form_source" "$work/form/24480012.QEL" || fail "the form file did not stay in place"
echo "PASS: 24480012.QEL reached 2:2448/100 through binkd on 127.0.0.1:$port"
