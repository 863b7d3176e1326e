#!/usr/bin/env bash
# Files in places other accounts can write, with qelinfo run as the sysop's
# own account (no root), as on a system where the mailer and the BBS each
# have an account of their own: the test makes three local accounts (the
# sysop, a mailer and a BBS; the sysop is in the groups of both) and removes
# them again. What the other two plant in the places they share with the
# sysop (the ticker's inbound, the area tree, the outbound, a directory of
# outputs, the working directory) is never written through, nothing is
# made at the end of their links, the run names it and ends with 1; the
# sysop's own links in his own directories are followed, and a joined
# packet keeps the group the mailer reads it by.
#   shared_places_test.sh PATH-TO-QELINFO
# Needs root to make the accounts; otherwise it is skipped (77).
set -uo pipefail
umask 022
cli=$(realpath "$1")
[ "$(id -u)" = 0 ] || { echo "not root: no accounts can be made"; exit 77; }
sysop=qelsys$$ mailer=qelftn$$ bbs=qelbbs$$
tmp=$(mktemp -d)
made=()
trap 'for a in "${made[@]}"; do userdel "$a" 2>/dev/null; done; rm -rf "$tmp"' EXIT
fail=0
problem() { echo "$case: $*"; fail=1; }

# useradd fails at once while another holds the password file's lock (other
# tests make accounts at the same time): tried again a few times.
account() {
  local tries
  for tries in 1 2 3 4 5 6 7 8 9 10; do
    useradd --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin --user-group \
      ${2:+--groups "$2"} "$1" 2>/dev/null && { made+=("$1"); return 0; }
    sleep 0.5
  done
  echo "cannot make the account $1" >&2
  exit 1
}
account "$mailer"
account "$bbs"
account "$sysop" "$mailer,$bbs"
as() { local who=$1; shift; setpriv --reuid="$who" --regid="$who" --init-groups -- "$@"; }
chmod 755 "$tmp"

# A fresh world of the sysop's: VuzEduv.CFG (with $extra appended), a
# catalogue of one area, the victim (a file of the sysop's that nothing may
# write), the drive D: and the outbound.
world() {
  w=$tmp/$case
  mkdir -p "$w/work" "$w/drives/D/Dummy" "$w/drives/D/Files" "$w/outb" "$w/private"
  printf 'MaximusCtl    D:\\QelAreas.CTL\r\nAreasPath     D:\\Files\r\nDummyPath     D:\\Dummy\r\nTicOrigin     2:2448/12\r\nTicPassword   GEHEIM\r\nAreaLink      NET.OS2.UTIL\r\nTicTo         2:2448/12 Test Sysop\r\nOutbound      %s\r\nUplink        2:2448/100\r\nFilefixPassword FFSECRET\r\n%s' \
    "$w/outb" "${extra:-}" >"$w/work/VuzEduv.CFG"
  printf 'NET.OS2.UTIL OS2UTIL OS2_Util Tools for OS/2\r\n' >"$w/work/QelAreas.DAT"
  printf 'sysop'"'"'s own\n' >"$w/victim"
  chown -R "$sysop:" "$w"
}
# qelinfo ARGS as the sysop in the world: status, out and err.
run() {
  (cd "$w/work" && as "$sysop" env -i PATH=/usr/bin:/bin QELINFO_DRIVES="$w/drives" \
    timeout 30 "$cli" "$@" >"$w/out" 2>"$w/err")
  status=$?
}
expect_run() {
  [ "$status" = "$1" ] || problem "exit status $status, expected $1 ($(cat "$w/err"))"
  [ "$(cat "$w/err")" = "$2" ] || problem "stderr: $(cat "$w/err"); expected: $2"
}
victim_intact() {
  [ "$(cat "$w/victim")" = "sysop's own" ] || problem "the victim was written: $(cat -v "$w/victim")"
}
# The link at $1 is still the link $2 made.
link_stays() {
  [ -L "$1" ] && [ "$(stat -c %U "$1")" = "$2" ] || problem "$1 is no longer $2's link"
}
untrusted="symbolischer Link eines anderen Kontos oder in einem Verzeichnis, in das andere schreiben"

case=dummy-and-tic-links
world
chgrp "$mailer" "$w/drives/D/Dummy" && chmod 2775 "$w/drives/D/Dummy"
as "$mailer" ln -s "$w/victim" "$w/drives/D/Dummy/DUMMY.0"
as "$mailer" ln -s "$w/victim" "$w/drives/D/Dummy/00000000.TIC"
run generate dummytics
expect_run 1 "qelinfo: Bleibt unverändert: D:\\Dummy\\DUMMY.0 (es ist ein symbolischer Link)
qelinfo: Bleibt unverändert: D:\\Dummy\\00000000.TIC (es ist ein symbolischer Link)"
victim_intact
link_stays "$w/drives/D/Dummy/DUMMY.0" "$mailer"
link_stays "$w/drives/D/Dummy/00000000.TIC" "$mailer"

case=area-directory-link
world
chgrp "$bbs" "$w/drives/D/Files" && chmod 2775 "$w/drives/D/Files"
as "$bbs" ln -s "$w/private" "$w/drives/D/Files/NET"
run generate maximus
expect_run 1 "qelinfo: Konnte nicht angelegt werden: D:\\Files\\NET\\OS2\\UTIL
qelinfo: Bleibt unverändert: D:\\Files\\NET\\OS2\\UTIL\\FILES.BBS ($untrusted)"
[ -z "$(ls -A "$w/private")" ] || problem "made at the link's end: $(ls -A "$w/private")"
link_stays "$w/drives/D/Files/NET" "$bbs"

case=own-area-directory-link
world
as "$sysop" ln -s "$w/private" "$w/drives/D/Files/NET"
run generate maximus
expect_run 0 ""
[ -f "$w/private/OS2/UTIL/FILES.BBS" ] || problem "the sysop's own link was not followed"

case=output-link-in-a-shared-directory
extra='JunkTickCfg   D:\Shared\Ticker.cfg'$'\r\n' world
mkdir "$w/drives/D/Shared" && chown "$sysop:$mailer" "$w/drives/D/Shared" && chmod 2775 "$w/drives/D/Shared"
as "$mailer" ln -s "$w/victim" "$w/drives/D/Shared/Ticker.cfg"
run generate junktick
expect_run 1 "qelinfo: Bleibt unverändert: D:\\Shared\\Ticker.cfg (es ist ein symbolischer Link)"
victim_intact
link_stays "$w/drives/D/Shared/Ticker.cfg" "$mailer"

case=own-output-link
extra='JunkTickCfg   D:\Ticker.cfg'$'\r\n' world
as "$sysop" ln -s "$w/victim" "$w/drives/D/Ticker.cfg"
run generate junktick
expect_run 0 ""
grep -q "NET.OS2.UTIL" "$w/victim" || problem "the sysop's own link was not written through"
link_stays "$w/drives/D/Ticker.cfg" "$sysop"

case=point-directory-link
extra='Uplink        2:2448/100.5'$'\r\n' world
chown "$mailer:$mailer" "$w/outb" && chmod 2770 "$w/outb"
as "$mailer" ln -s "$w/private" "$w/outb/09900064.pnt"
run order-areas
expect_run 1 "qelinfo: Nichts bestellt: Das Verzeichnis '$w/outb/09900064.pnt' kann nicht angelegt werden ($untrusted)."
[ -z "$(ls -A "$w/private")" ] || problem "made at the link's end: $(ls -A "$w/private")"

# The outbound belongs to the mailer, the sysop writes it through the
# mailer's group: a packet the sysop's tosser left there for the mailer to
# read (0640) keeps that group and mode when the request joins it.
case=joined-packet-keeps-the-group
world
chown "$mailer:$mailer" "$w/outb" && chmod 2770 "$w/outb"
run order-areas
expect_run 0 ""
packet=$w/outb/09900064.out
[ "$(stat -c '%U:%G %a' "$packet")" = "$sysop:$mailer 600" ] ||
  problem "a new packet is $(stat -c '%U:%G %a' "$packet"), expected $sysop:$mailer 600"
chmod 640 "$packet"
before=$(od -An -tx1 -v "$packet" | tr -d ' \n')
run order-areas --all
expect_run 0 ""
[ "$(stat -c '%U:%G %a' "$packet")" = "$sysop:$mailer 640" ] ||
  problem "the joined packet is $(stat -c '%U:%G %a' "$packet"), expected $sysop:$mailer 640"
as "$mailer" cat "$packet" >/dev/null 2>&1 || problem "the mailer cannot read the joined packet"
after=$(od -An -tx1 -v "$packet" | tr -d ' \n')
[ "${after:0:$((${#before} - 4))}" = "${before:0:$((${#before} - 4))}" ] ||
  problem "the waiting packet's bytes before its terminator changed"

# A packet of the mailer's own account cannot keep its owner when the
# sysop writes it: it is left as it was.
case=mailers-packet-left-alone
world
chown "$mailer:$mailer" "$w/outb" && chmod 2770 "$w/outb"
run order-areas
packet=$w/outb/09900064.out
chown "$mailer:$mailer" "$packet" && chmod 660 "$packet"
before=$(od -An -tx1 -v "$packet")
run order-areas --all
expect_run 1 "qelinfo: Nichts bestellt: Das Paket '$packet' kann nicht geschrieben werden (Eigentümer und Gruppe ließen sich nicht erhalten)."
[ "$(od -An -tx1 -v "$packet")" = "$before" ] || problem "the mailer's packet changed"
[ "$(stat -c '%U:%G %a' "$packet")" = "$mailer:$mailer 660" ] || problem "the mailer's packet is $(stat -c '%U:%G %a' "$packet")"

# A working directory the mailer may write: the parse log is not appended
# through the mailer's link, and a FIFO in the catalogue's place neither
# holds the run nor is read.
case=shared-working-directory
world
chgrp "$mailer" "$w/work" && chmod 2775 "$w/work"
printf 'BAD.\001TAG X Y Z\r\n' >>"$w/work/QelAreas.DAT"
as "$mailer" ln -s "$w/victim" "$w/work/QelAreas.LOG"
run check
[ "$status" = 1 ] || problem "check: exit status $status, expected 1"
victim_intact
link_stays "$w/work/QelAreas.LOG" "$mailer"
rm "$w/work/QelAreas.DAT"
as "$mailer" mkfifo "$w/work/QelAreas.DAT"
run generate maximus
expect_run 3 "qelinfo: 'QelAreas.DAT' kann nicht geöffnet werden."

exit "$fail"
