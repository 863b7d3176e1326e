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
. "$(dirname "$0")/binkd_loopback.sh"
binkd=$(find_tool binkd)
if [ -z "$binkd" ]; then
  echo "SKIP: binkd is not installed (scripts/install-deps.sh installs it)"
  exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/qel-binkd-XXXXXX")
binkd_pid=""
poll_pid=""
stop() {
  binkd_stop $poll_pid $binkd_pid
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

mkdir -p "$work/form"
cp "$form_source" "$work/form/24480012.QEL"
chmod 0600 "$work/form/24480012.QEL"

# The administrator's mailer: server only, on 127.0.0.1.
binkd_listen "$work/admin" 2:2448/100 2:2448/12 QelTest

# The sysop's side: QEL Info queues the form in its outbound.
binkd_config "$work/sysop" 2:2448/12 2:2448/100 "127.0.0.1:$port" QelTest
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
