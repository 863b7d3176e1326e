#!/usr/bin/env bash
# The FileFix request of "qelinfo order-areas" travels the whole way: into
# the netmail packet the sysop's tosser left in the outbound, through binkd
# to the hub, and through the hub's tosser into its netmail area.
#
# The sysop's system 2:2448/12 runs crashmail as its tosser: a netmail
# written with crashwrite and routed by crashmail waits for the hub
# 2:2448/100 as 09900064.out, with the packet password. While the busy flag
# of the hub is up, order-areas must leave that packet and VuzEduv.CFG as
# they are; then it adds the request to the packet. The sysop's binkd polls
# the hub's binkd on 127.0.0.1 with a session password, the packet lands in
# the hub's secure inbound, and the hub's crashmail tosses it into a *.msg
# netmail area: both messages must be there, the request with its header,
# kludges and lines as the hub's FileFix reads them, and a netmail the
# sysop's crashmail added to the packet after the request. A second order
# after changing the marks goes out as a packet of its own with only the
# changes; a third, with nothing changed, queues nothing. All of it twice:
# for the node 2:2448/12, and for the hub's point 2:2448/100.7, whose
# requests carry FMPT.
#
# Usage: binkd_order_areas.sh QELINFO
# Exit 0 passed, 1 failed, 77 skipped (binkd, crashmail or python3 missing).
set -euo pipefail

qelinfo=$(realpath "$1")
. "$(dirname "$0")/binkd_loopback.sh"
binkd=$(find_tool binkd)
crashmail=$(find_tool crashmail)
crashwrite=$(find_tool crashwrite)
python=$(find_tool python3)
for tool in binkd crashmail crashwrite python; do
  if [ -z "${!tool}" ]; then
    echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/qel-order-XXXXXX")
binkd_pid=""
poll_pid=""
stop() {
  binkd_stop $poll_pid $binkd_pid
  rm -rf "$work"
}
trap stop EXIT

# On stderr: a helper whose output goes into a file can fail too.
fail() {
  {
    echo "FAIL: $*"
    for log in "$work"/hub/binkd.log "${sysop:-$work}"/binkd.log "$work"/hub/crashmail.log \
               "${sysop:-$work}"/crashmail.log; do
      [ -f "$log" ] && { echo "--- $log"; tail -n 40 "$log"; }
    done
  } >&2
  exit 1
}

# Compares a file's bytes with the expected ones, showing both on a miss.
expect_bytes() {  # what expected-file actual-file
  cmp -s "$2" "$3" && return 0
  { echo "--- expected"; cat -A "$2"; echo "--- actual"; cat -A "$3"; } >&2
  fail "$1"
}

crashmail_config() {  # dir address link-address inbound
  local dir=$1
  mkdir -p "$dir/cm-tmp" "$dir/netmail" "$dir/bad"
  cat >"$dir/crashmail.prefs" <<EOF
SYSOP "QEL test $2"
LOGFILE "$dir/crashmail.log"
LOGLEVEL 6
DUPEFILE "$dir/dupes" 200
DUPEMODE IGNORE
DEFAULTZONE 2
INBOUND "$4"
OUTBOUND "$dir/outb"
TEMPDIR "$dir/cm-tmp"
CREATEPKTDIR "$dir/cm-tmp"
PACKETDIR "$dir/cm-tmp"
STATSFILE "$dir/stats"
AKA $2
NODE $3 "" "PKTPW"
ROUTE "$3" "$3" $2
NETMAIL "NETMAIL" $2 MSG "$dir/netmail"
AREA "BAD" $2 MSG "$dir/bad"
EOF
}

# The hub's mailer: server only, on 127.0.0.1.
binkd_listen "$work/hub" 2:2448/100 2:2448/12 SessPw17 $'node 2:2448/100.7@fidonet - SessPw17\n'
crashmail_config "$work/hub" 2:2448/100 2:2448/12 "$work/hub/inb"
echo 'NODE 2:2448/100.7 "" "PKTPW"' >>"$work/hub/crashmail.prefs"

order() {  # runs order-areas in the sysop's directory, sets $code
  code=0
  (cd "$qel" && "$qelinfo" order-areas) >"$work/order.out" 2>"$work/order.err" || code=$?
}
ordered_lines() {  # the AreaOrdered lines of VuzEduv.CFG
  grep -a '^AreaOrdered' "$qel/VuzEduv.CFG" || true
}

# One poll of the hub; binkd -p ends when nothing is left to do.
poll() {
  timeout 60 "$binkd" -p -P 2:2448/100 "$sysop/binkd.cfg" >"$work/sysop.out" 2>&1 &
  poll_pid=$!
  wait "$poll_pid" || fail "the poll did not finish cleanly (exit $?)"
  poll_pid=""
  [ ! -e "$packet" ] || fail "binkd left the packet in the outbound"
}

# The packets that reached the hub's secure inbound, tossed by the hub's
# crashmail (which exits 0 whatever it refused: a refused packet becomes
# *.bad).
toss_at_hub() {  # the number of packets expected
  local received
  for _ in $(seq 100); do
    received=$(find "$work/hub/inb" -maxdepth 1 -type f -iname '*.pkt' | wc -l)
    [ "$received" -ge "$1" ] && break
    sleep 0.1
  done
  [ "$received" = "$1" ] || fail "$received packets in the hub's inbound, not $1: $(ls -la "$work/hub/inb")"
  [ -z "$(ls -A "$work/hub/inb-unsecure")" ] ||
    fail "a packet came without the session password: $(ls "$work/hub/inb-unsecure")"
  "$crashmail" SETTINGS "$work/hub/crashmail.prefs" TOSS >"$work/hub-toss.out" 2>&1 ||
    fail "the hub's crashmail failed: $(cat "$work/hub-toss.out")"
  [ -z "$(find "$work/hub/inb" -maxdepth 1 -type f)" ] ||
    fail "crashmail refused or left packets: $(ls -la "$work/hub/inb")"
  [ -z "$(ls -A "$work/hub/bad")" ] || fail "crashmail stored bad messages"
}

# A stored message (FTS-0001 *.msg) in readable form: header fields, then
# the text with one line per CR and kludge lines behind "^A". The MSGID's
# serial and the date depend on the clock: their form is checked, their
# value shown as a placeholder.
show_msg() {  # file
  "$python" - "$1" <<'EOF'
import re, struct, sys
b = open(sys.argv[1], "rb").read()
def field(at, room):
    return b[at:at + room].split(b"\0")[0].decode("cp437")
date = field(144, 20)
if re.fullmatch(r"\d\d (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \d\d  \d\d:\d\d:\d\d", date):
    date = "DATE"
dest_node, orig_node, _, orig_net, dest_net = struct.unpack_from("<5H", b, 166)
print("From:", field(0, 36), "%d/%d" % (orig_net, orig_node))
print("To:", field(36, 36), "%d/%d" % (dest_net, dest_node))
print("Subject:", field(72, 72))
print("Date:", date)
text = b[190:].split(b"\0")[0].decode("cp437")
text = re.sub(r"(\x01MSGID: \S+) [0-9a-f]{8}\r", r"\1 SERIAL\r", text)
print(text.replace("\x01", "^A").replace("\r", "<CR>\n"), end="")
print("<END>" if text.endswith("\r") else "<NO CR AT THE END>")
EOF
}

netmail_count() {
  find "$work/hub/netmail" -maxdepth 1 -name '*.msg' | wc -l
}
# The Nth stored netmail in the order crashmail numbered them (it may begin
# above 1).
show_netmail() {  # N
  local file
  file=$(find "$work/hub/netmail" -maxdepth 1 -name '*.msg' -printf '%f\n' | sort -n | sed -n "$1p")
  [ -n "$file" ] || fail "no netmail number $1 at the hub"
  show_msg "$work/hub/netmail/$file" || fail "cannot read $file"
}

version=$("$qelinfo" --version) || fail "qelinfo --version failed"
version=${version#qelinfo (QEL Info) }
# The request's header and kludges as show_msg shows them, for the system
# of the scenario: $own, $from (name and net/node) and $points (the FMPT
# line of a point).
request_head() {
  printf '%s\n' "From: $from" 'To: FileFix 2448/100' 'Subject: FFSECRET' 'Date: DATE' \
    "^AINTL 2:2448/100 ${own%.*}<CR>"
  printf '%s' "$points"
  printf '%s\n' "^AMSGID: $own SERIAL<CR>" "^APID: QEL Info $version<CR>"
}

# The sysop writes a netmail to the hub with crashwrite; the sysop's
# crashmail routes it into the outbound, where it joins the packet waiting
# for the hub or makes one.
route_netmail() {  # subject
  "$crashwrite" DIR "$sysop/written" FROMNAME "Test Sysop" FROMADDR "$own" \
    TONAME "Hub Sysop" TOADDR 2:2448/100 SUBJECT "$1" TEXT "$sysop/letter.txt" \
    >"$work/crashwrite.out" 2>&1 || fail "crashwrite failed: $(cat "$work/crashwrite.out")"
  "$crashmail" SETTINGS "$sysop/crashmail.prefs" TOSSDIR "$sysop/written" NOSECURITY \
    >"$work/sysop-toss.out" 2>&1 || fail "the sysop's crashmail failed"
}

# The whole course for one system of the sysop.
scenario() {  # own-address name kludges-after-INTL
  own=$1
  from="Test Sysop $(echo "$own" | sed 's/^[0-9]*:\([0-9]*\/[0-9]*\).*/\1/')"
  points=$3
  sysop=$work/$2
  outb=$sysop/outb
  packet=$outb/09900064.out
  qel=$sysop/qel
  rm -f "$work"/hub/netmail/*
  binkd_config "$sysop" "$own" 2:2448/100 "127.0.0.1:$port" SessPw17
  crashmail_config "$sysop" "$own" 2:2448/100 "$sysop/inb"

  # Netmail of the sysop, routed by the sysop's crashmail into the outbound.
  mkdir -p "$sysop/written"
  printf 'Hallo Hub,\nbitte den Tausch freischalten.\n' >"$sysop/letter.txt"
  route_netmail Tausch
  [ -f "$packet" ] || fail "crashmail queued no packet for the hub: $(ls -R "$outb")"
  cp "$packet" "$work/waiting.pkt"
  local waiting_mode
  waiting_mode=$(stat -c %a "$packet")

  # The sysop's QEL Info: its catalogue and settings. FIDO.NODELIST is an
  # area of another network the sysop has linked; the QEL hub never hears
  # of it.
  mkdir -p "$qel"
  printf '%s\r\n' \
    '; QelAreas.DAT - Area-Katalog des QEL Net' \
    ';' \
    'QEL.INFO              A  QelInfo     QEL Info, Area-Katalog und Infos zum QEL Net' \
    'QEL.NEWS              A  QelNews     Nachrichten aus dem QEL Net' \
    'QEL.OS2.FIXPAK        S  Os2Fixpak   Fixpaks und Updates fuer OS/2 2.x' \
    'QEL.OS2.UTIL          U  Os2Util     OS/2 Utilities fuer die Kommandozeile' \
    >"$qel/QelAreas.DAT"
  printf '%s\r\n' \
    "OwnAddress    $own" \
    "TicTo         $own Test Sysop" \
    "Outbound      $outb" \
    "Uplink        2:2448/100" \
    "FilefixRobot  FileFix" \
    "FilefixPassword FFSECRET" \
    "PacketPassword PKTPW" \
    "AreaLink      QEL.INFO" \
    "AreaLink      FIDO.NODELIST" \
    "AreaLink      QEL.OS2.UTIL" \
    >"$qel/VuzEduv.CFG"

  # While the mailer holds the hub's busy flag nothing is touched.
  echo "$binkd_pid" >"$outb/09900064.bsy"
  cp "$qel/VuzEduv.CFG" "$work/cfg-before"
  local sums_before
  sums_before=$(cd "$outb" && sha256sum -- *)
  order
  [ "$code" = 1 ] || fail "order-areas under the busy flag: exit $code, not 1"
  [ ! -s "$work/order.out" ] || fail "order-areas under the busy flag said: $(cat "$work/order.out")"
  grep -q '^qelinfo: Nichts bestellt: Der Mailer ist gerade mit 2:2448/100 besch' "$work/order.err" ||
    fail "no reason given for the busy flag: $(cat "$work/order.err")"
  [ "$(cd "$outb" && sha256sum -- *)" = "$sums_before" ] || fail "the outbound changed under the busy flag"
  cmp -s "$work/cfg-before" "$qel/VuzEduv.CFG" || fail "VuzEduv.CFG changed under the busy flag"
  rm "$outb/09900064.bsy"

  # The first order tells the whole state and joins the waiting packet.
  order
  [ "$code" = 0 ] || fail "the first order: exit $code: $(cat "$work/order.err")"
  printf '%s\n' "An FileFix, 2:2448/100, an wartendes Paket angehängt: $packet" \
    '  +QEL.INFO' '  -QEL.NEWS' '  -QEL.OS2.FIXPAK' '  +QEL.OS2.UTIL' >"$work/expected"
  expect_bytes "the first order's report" "$work/expected" "$work/order.out"
  [ ! -s "$work/order.err" ] || fail "the first order complained: $(cat "$work/order.err")"
  [ ! -e "$outb/09900064.bsy" ] || fail "the busy flag was left behind"
  cmp -s -n "$(($(stat -c %s "$work/waiting.pkt") - 2))" "$work/waiting.pkt" "$packet" ||
    fail "the waiting packet's header and message did not stay byte for byte"
  # A mailer running as a user of its own in the owner's group must still
  # read the tosser's packet; others lose their bits (the robot's password).
  expected_mode=$(printf '%o' $((8#$waiting_mode & 8#770)))
  [ "$(stat -c %a "$packet")" = "$expected_mode" ] ||
    fail "the joined packet has mode $(stat -c %a "$packet"), not $expected_mode (crashmail's $waiting_mode less others)"
  printf '%s\r\n' 'AreaOrdered   QEL.INFO' 'AreaOrdered   QEL.OS2.UTIL' >"$work/expected"
  ordered_lines >"$work/actual"
  expect_bytes "the AreaOrdered record after the first order" "$work/expected" "$work/actual"

  # Before the mailer calls, the tosser routes one more netmail: crashmail
  # adds it behind the request.
  route_netmail Nachtrag
  poll
  toss_at_hub 1
  [ "$(netmail_count)" = 3 ] || fail "$(netmail_count) netmails at the hub, not 3: $(cat "$work/hub-toss.out")"
  # The tosser's netmail came first, unchanged.
  show_netmail 1 >"$work/actual"
  head -n 4 "$work/actual" >"$work/actual-head"
  printf '%s\n' "From: $from" 'To: Hub Sysop 2448/100' 'Subject: Tausch' 'Date: DATE' >"$work/expected"
  expect_bytes "the header of the sysop's netmail" "$work/expected" "$work/actual-head"
  { grep -qx 'Hallo Hub,<CR>' "$work/actual" && grep -qx 'bitte den Tausch freischalten.<CR>' "$work/actual"; } ||
    fail "the sysop's netmail lost its text: $(cat "$work/actual")"
  # Then the request, exactly.
  show_netmail 2 >"$work/actual"
  { request_head; printf '%s\n' '+QEL.INFO<CR>' '-QEL.NEWS<CR>' '-QEL.OS2.FIXPAK<CR>' \
      '+QEL.OS2.UTIL<CR>' '<END>'; } >"$work/expected"
  expect_bytes "the first request as the hub stored it" "$work/expected" "$work/actual"
  show_netmail 3 >"$work/actual"
  head -n 4 "$work/actual" >"$work/actual-head"
  printf '%s\n' "From: $from" 'To: Hub Sysop 2448/100' 'Subject: Nachtrag' 'Date: DATE' >"$work/expected"
  expect_bytes "the header of the netmail crashmail added" "$work/expected" "$work/actual-head"

  # The sysop drops QEL.INFO and the other network's area and marks
  # QEL.NEWS: only the changes go out, in a packet of their own.
  sed -i -e 's/^AreaLink      QEL\.INFO\r$/AreaLink      QEL.NEWS\r/' \
    -e '/^AreaLink      FIDO\.NODELIST\r$/d' "$qel/VuzEduv.CFG"
  grep -aq '^AreaLink      QEL.NEWS' "$qel/VuzEduv.CFG" || fail "could not change the marks"
  order
  [ "$code" = 0 ] || fail "the second order: exit $code: $(cat "$work/order.err")"
  printf '%s\n' "An FileFix, 2:2448/100, neues Paket: $packet" '  -QEL.INFO' '  +QEL.NEWS' \
    >"$work/expected"
  expect_bytes "the second order's report" "$work/expected" "$work/order.out"
  [ "$(stat -c %a "$packet")" = 600 ] || fail "a new packet with mode $(stat -c %a "$packet"), not 600"
  printf '%s\r\n' 'AreaOrdered   QEL.NEWS' 'AreaOrdered   QEL.OS2.UTIL' >"$work/expected"
  ordered_lines >"$work/actual"
  expect_bytes "the AreaOrdered record after the second order" "$work/expected" "$work/actual"
  poll
  toss_at_hub 1
  [ "$(netmail_count)" = 4 ] || fail "$(netmail_count) netmails at the hub, not 4"
  show_netmail 4 >"$work/actual"
  { request_head; printf '%s\n' '-QEL.INFO<CR>' '+QEL.NEWS<CR>' '<END>'; } >"$work/expected"
  expect_bytes "the second request as the hub stored it" "$work/expected" "$work/actual"

  # Nothing changed since: nothing queued, nothing rewritten.
  cp "$qel/VuzEduv.CFG" "$work/cfg-before"
  order
  [ "$code" = 0 ] || fail "the third order: exit $code: $(cat "$work/order.err")"
  printf '%s\n' 'Nichts zu bestellen: der Uplink 2:2448/100 kennt den Stand schon.' >"$work/expected"
  expect_bytes "the third order's report" "$work/expected" "$work/order.out"
  [ ! -s "$work/order.err" ] || fail "the third order complained: $(cat "$work/order.err")"
  [ -z "$(ls -A "$outb")" ] || fail "the third order left something in the outbound: $(ls -A "$outb")"
  cmp -s "$work/cfg-before" "$qel/VuzEduv.CFG" || fail "the third order rewrote VuzEduv.CFG"
  echo "PASS: $own: the waiting netmail and both requests reached 2:2448/100 (binkd on 127.0.0.1:$port)"
}

# A node, and a point of the hub: its request says FMPT, and its MSGID
# names the point.
scenario 2:2448/12 node ""
scenario 2:2448/100.7 point $'^AFMPT 7<CR>\n'
