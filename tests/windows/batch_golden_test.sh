#!/usr/bin/env bash
# qelinfo.exe under Wine against the golden trees of the writers and against
# the Linux build of qelinfo: the same inputs give the same files, byte for
# byte, and the same messages and exit codes. Drive D: is a real drive here,
# as on Windows: Wine's drive letter d: leads to this test's folder.
#   batch_golden_test.sh QELINFO_EXE LINUX_QELINFO
# WINEPREFIX must name a prefix made by wineboot; WINE the loader (default
# wine64, or Debian's /usr/lib/wine/wine64).
set -euo pipefail
exe=$(realpath "$1")
linux=$(realpath "$2")
root=$(cd "$(dirname "$0")/../.." && pwd)
golden=$root/tests/data/gen
wine=${WINE:-$(command -v wine64 || echo /usr/lib/wine/wine64)}
: "${WINEPREFIX:?WINEPREFIX must name the prefix}"
export WINEDEBUG=-all
# No program runs before the prefix has been set up and its wine server
# has ended (wineboot's services end after wineboot itself).
"$(dirname "$(realpath "$wine")")/wineserver" -w 2>/dev/null || wineserver -w
scratch=$(mktemp -d)
trap 'rm -f "$WINEPREFIX/dosdevices/d:"; rm -rf "$scratch"' EXIT
mkdir -p "$scratch/win/work" "$scratch/win/D" "$scratch/linux/work" "$scratch/linux/drives/D"
ln -sfn "$scratch/win/D" "$WINEPREFIX/dosdevices/d:"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The inputs of the batch tests (tests/core/batch_test.cpp, gen_catalogues.h).
config() {
  printf '%s\r\n' \
    'MaximusCtl    D:\QelAreas.CTL' 'AdeptPath     D:\File_Areas' \
    'JunkTickCfg   D:\JunkTick.QEL' 'UploadPath    D:\Uploads' 'AreasPath     D:\Files' \
    'UseAreaNames  Yes' 'LevelVisible  Disgrace' 'LevelDownload Normal' \
    'LevelUpload   AsstSysOp' 'DefaultLinks  2:2448/1000 2:2448/12' 'AreaParams    -p -d30' \
    'DummyPath     D:\Dummy\Import' 'TicOrigin     2:2448/12' 'TicPassword   GEHEIM' \
    'AreaLink      NET.OS2.UTIL' 'AreaLink      QEL.INTERN.ANNOUNCEMENTS' \
    'AreaLink      news' 'AreaLink      OS2.DRIVERS.VIDEO' \
    'AreaLink      QEL.NETWORK.NEWS.ARCHIVE' 'AreaLink      NOT.IN.CATALOGUE'
  [ $# -eq 0 ] || printf '%s\r\n' "$@"
}
catalogue() {
  printf '%s\r\n' '; QEL Net file areas' 'NET.OS2.UTIL OS2UTIL OS2_Util Tools for OS/2' \
    'NET.DOS.GAMES DOSGAMES Dos_Games Games for DOS' \
    'QEL.INTERN.ANNOUNCEMENTS QELINTERN *Intern Internal announcements of the QEL Net' \
    'NEWS QELNEWS News News from the QEL Net: new areas, new nodes, new programs and more'
  printf 'OS2.DRIVERS.VIDEO VIDEO Video_Drivers Video-Treiber f\x81r OS/2;  2.x & Warp\r\n'
  printf '%s\r\n' 'QEL.NETWORK.NEWS.ARCHIVE ARCHIVE Archive Old news' \
    'UNLINKED.LAST LAST Last Never linked'
}

fresh() {
  find "$scratch/win/work" "$scratch/win/D" "$scratch/linux/work" "$scratch/linux/drives/D" \
    -mindepth 1 -delete
}
inputs() {
  for dir in "$scratch/win/work" "$scratch/linux/work"; do
    config "$@" >"$dir/VuzEduv.CFG"
    catalogue >"$dir/QelAreas.DAT"
  done
}
# Runs both programs with the same arguments; their outputs in
# $scratch/{win,linux}.{out,err,code}.
both() {
  (cd "$scratch/win/work" && set +e
   "$wine" "$exe" "$@" >"$scratch/win.out" 2>"$scratch/win.err"; echo $? >"$scratch/win.code")
  (cd "$scratch/linux/work" && set +e
   QELINFO_DRIVES="$scratch/linux/drives" "$linux" "$@" >"$scratch/linux.out" \
     2>"$scratch/linux.err"; echo $? >"$scratch/linux.code")
  for part in out err code; do
    cmp -s "$scratch/win.$part" "$scratch/linux.$part" ||
      fail "qelinfo $*: std$part differs from Linux: $(diff "$scratch/linux.$part" "$scratch/win.$part" | head -5)"
  done
  # A run that ended otherwise than on Linux shows all it said, Wine's own
  # messages included.
  cmp -s "$scratch/win.code" "$scratch/linux.code" || show_win_run "$@"
}
show_win_run() {
  echo "qelinfo.exe $* ended with $(cat "$scratch/win.code"); its stdout:" >&2
  head -c 4000 "$scratch/win.out" >&2
  echo "its stderr:" >&2
  head -c 4000 "$scratch/win.err" >&2
}
# The time stamp of a run, the one byte sequence that differs between runs.
unstamped() {
  sed -E 's/[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}/STAMP/' "$1"
}
# The tree D: against a golden tree, file by file and byte for byte.
same_tree() {
  local actual=$1 expected=$2
  local names_a names_e
  names_a=$(cd "$actual" && find . -mindepth 1 | sort)
  names_e=$(cd "$expected" && find . -mindepth 1 | sort)
  [ "$names_a" = "$names_e" ] || { fail "$expected: other names: $(diff <(echo "$names_e") <(echo "$names_a") | head -5)"; return; }
  while IFS= read -r file; do
    [ -f "$expected/$file" ] || continue
    if grep -q 'Created by QEL Info\|listed by QEL Info' "$expected/$file"; then
      cmp -s <(unstamped "$expected/$file") <(unstamped "$actual/$file") || fail "$expected/$file differs"
    else
      cmp -s "$expected/$file" "$actual/$file" || fail "$expected/$file differs"
    fi
  done <<<"$names_e"
}

# generate: each writer against its golden tree, and against Linux.
while IFS='|' read -r output tree extra; do
  fresh
  lines=()
  [ -z "$extra" ] || IFS=';' read -r -a lines <<<"$extra"
  inputs "${lines[@]}"
  both generate "$output"
  [ "$(cat "$scratch/win.code")" = 0 ] ||
    { fail "generate $output: exit $(cat "$scratch/win.code")"; show_win_run generate "$output"; }
  same_tree "$scratch/win/D" "$golden/$tree/D"
  diff -r "$scratch/win/D" "$scratch/linux/drives/D" >/dev/null ||
    [ "$output" = maximus ] || fail "generate $output: the trees of Windows and Linux differ"
  echo "generate $output: as $tree"
done <<'CASES'
maximus|maximus/names_upload|
adept|adept/upload|AreaNoStart 200;AreaNoDiff 10
junktick|junktick/full|
nef|nef/full|
ttick|ttick/full|
dummytics|dummytics/full|
CASES

# The other commands: the same answers as on Linux. update takes the
# catalogue as acknowledged, so the second changes finds none.
fresh
inputs
for args in "--help" "--version" "check" "generate" "generate nothing" "generate filebone" \
  "generate fidoconfig" "generate maximus3" "changes" "update" "changes" "--dir ../work check"; do
  # shellcheck disable=SC2086
  both $args
  echo "qelinfo $args: as on Linux (exit $(cat "$scratch/win.code"))"
done

# update FILE.zip: the new catalogue taken out of a ZIP archive (minizip),
# with a new area and one gone, as on Linux;
# the same archive cut short is refused as on Linux.
fresh
inputs 'UpdateOutput  maximus' 'AutoLink      NET.OS2.*'
for dir in "$scratch/win/work" "$scratch/linux/work"; do
  cp "$dir/QelAreas.DAT" "$dir/QelAreas.ACK"
  (cd "$dir" && catalogue | sed '/^NET.DOS.GAMES /d' >new.dat &&
    printf 'NET.OS2.APPS OS2APPS OS2_Apps Programs for OS/2\r\n' >>new.dat &&
    python3 -c '
import zipfile, sys
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    z.write("new.dat", "QEL/QELAREAS.DAT")
    z.writestr("README.TXT", "Neuer Katalog\r\n")
' "Katalog.zip" && head -c 100 Katalog.zip >Kurz.zip && rm new.dat)
done
both update Katalog.zip
[ "$(cat "$scratch/win.code")" = 0 ] || fail "update Katalog.zip: exit $(cat "$scratch/win.code"), $(cat "$scratch/win.err")"
grep -q '^Neu: NET.OS2.APPS' "$scratch/win.out" || fail "update Katalog.zip said: $(cat "$scratch/win.out")"
for file in QelAreas.DAT QelAreas.ACK VuzEduv.CFG; do
  cmp -s "$scratch/win/work/$file" "$scratch/linux/work/$file" ||
    fail "update Katalog.zip: $file differs from Linux's"
done
diff -r "$scratch/win/D" "$scratch/linux/drives/D" >/dev/null ||
  fail "update Katalog.zip: the trees of Windows and Linux differ"
both update Kurz.zip
[ "$(cat "$scratch/win.code")" = 3 ] || fail "update Kurz.zip: exit $(cat "$scratch/win.code")"
echo "update from a ZIP archive: as on Linux"

# send-form: the flow file names the form by its real path on D:.
fresh
mkdir -p "$scratch/win/D/Outbound"
cp "$golden/form/plain/24480012.QEL" "$scratch/win/D/"
printf 'Outbound D:\\Outbound\r\n' >"$scratch/win/work/VuzEduv.CFG"
(cd "$scratch/win/work" && "$wine" "$exe" send-form 'D:\24480012.QEL' >"$scratch/win.out") ||
  fail "send-form: exit $?"
[ "$(cat "$scratch/win.out")" = "D:\24480012.QEL: per Crash an 'QEL-Verwalter', 2:2448/100, eingetragen: D:\Outbound\09900064.clo" ] ||
  fail "send-form said: $(cat "$scratch/win.out")"
cmp -s "$scratch/win/D/Outbound/09900064.clo" <(printf 'D:\\24480012.QEL\n') ||
  fail "send-form: flow file $(od -c "$scratch/win/D/Outbound/09900064.clo" | head -3)"
echo "send-form: queued as on Linux"

# order-areas: the FileFix netmail in the outbound and VuzEduv.CFG replaced
# by its new version (MoveFileExW over the old one), as on Linux.
fresh
for side in win linux; do
  out='D:\outb'
  printf '%s\r\n' 'TicOrigin     2:2448/12' 'AreaLink      NET.OS2.UTIL' 'AreaLink      news' \
    'TicTo         2:2448/12 Test Sysop' "Outbound      $out" 'Uplink        2:2448/100' \
    'FilefixPassword FFSECRET' 'PacketPassword PKTPW' >"$scratch/$side/work/VuzEduv.CFG"
  catalogue >"$scratch/$side/work/QelAreas.DAT"
done
mkdir -p "$scratch/win/D/outb" "$scratch/linux/drives/D/outb"
both order-areas
cmp -s "$scratch/win/work/VuzEduv.CFG" "$scratch/linux/work/VuzEduv.CFG" ||
  fail "order-areas: VuzEduv.CFG differs from Linux's"
[ -s "$scratch/win/D/outb/09900064.out" ] &&
  [ "$(stat -c %s "$scratch/win/D/outb/09900064.out")" = "$(stat -c %s "$scratch/linux/drives/D/outb/09900064.out")" ] ||
  fail "order-areas: no packet, or not of Linux's size"
echo "order-areas: ordered as on Linux (exit $(cat "$scratch/win.code"))"

# Without a command: no windows on Windows, said so, exit 4.
(cd "$scratch/win/work" && set +e; "$wine" "$exe" >/dev/null 2>"$scratch/win.err"; echo $? >"$scratch/win.code")
[ "$(cat "$scratch/win.code")" = 4 ] && grep -q 'unter Windows nicht' "$scratch/win.err" ||
  fail "qelinfo without a command: exit $(cat "$scratch/win.code"), $(cat "$scratch/win.err")"

if [ "$failures" -ne 0 ]; then
  echo "$failures failures" >&2
  exit 1
fi
echo "qelinfo.exe: every case as golden and as on Linux"
