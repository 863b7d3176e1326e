#!/usr/bin/env bash
# Builds the Debian package from build/ (or $BUILD_DIR) and checks it on this
# machine: lintian and appstreamcli on it, then it is installed with apt-get,
# the installed program runs in a scratch directory (batch mode, and its
# windows headless until a SIGTERM ends them), its manual page is found, and
# it is removed again. Needs root (or sudo) for apt-get.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

[ -f "$build/CMakeCache.txt" ] || BUILD_DIR="$build" "$root/scripts/build.sh"
cmake --build "$build" --target package
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/qelinfo_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no package $deb" >&2; exit 1; }
echo "== $deb"
dpkg-deb --info "$deb"

echo "== lintian"
# Every tag fails the run, down to info, pedantic and experimental, unless
# dist/lintian-overrides (installed with the package) explains it; the
# overridden ones are shown (O:) with their reasons.
report=$(lintian --fail-on none --display-info --display-experimental --pedantic \
                 --show-overrides "$deb" 2>&1)
echo "$report"
if echo "$report" | grep -q '^[EWIPX]: '; then
  echo "lintian: tags above that dist/lintian-overrides does not explain" >&2
  exit 1
fi

scratch=$(mktemp -d)
cleanup() {
  rm -rf "$scratch"
  $SUDO rm -f /etc/dpkg/dpkg.cfg.d/zz-qelinfo-man
  if dpkg-query -W -f='${Status}' qelinfo 2>/dev/null | grep -q "ok installed"; then
    $SUDO apt-get remove -y qelinfo >/dev/null
  fi
}
trap cleanup EXIT

echo "== AppStream"
dpkg-deb -x "$deb" "$scratch/tree"
appstreamcli validate --no-net --pedantic --strict "$scratch"/tree/usr/share/metainfo/*.metainfo.xml
# The metadata with the desktop entry and icons it names.
appstreamcli validate-tree --no-net --pedantic "$scratch/tree"

echo "== install"
# Slim Debian images leave manual pages out (dpkg path-exclude); this one is
# let in, so that the check below sees what a normal system gets.
if grep -qs '^path-exclude=/usr/share/man' /etc/dpkg/dpkg.cfg.d/*; then
  echo "path-include=/usr/share/man/man1/qelinfo.1.gz" | $SUDO tee /etc/dpkg/dpkg.cfg.d/zz-qelinfo-man >/dev/null
fi
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "$deb"

echo "== run"
work="$scratch/work"
mkdir -p "$work"
cd "$work"
export QELINFO_DRIVES="$scratch/drives"
[ "$(command -v qelinfo)" = /usr/bin/qelinfo ]
[ "$(/usr/bin/qelinfo --version)" = "qelinfo (QEL Info) $version" ]
cp /usr/share/qelinfo/examples/QelAreas.DAT .
printf 'AreasPath D:\\Files\r\nAreaLink QEL.INFO\r\n' > VuzEduv.CFG
# Both files read cleanly: nothing to say.
[ -z "$(/usr/bin/qelinfo check)" ]
/usr/bin/qelinfo generate maximus
[ -s "$QELINFO_DRIVES/C/QelAreas.CTL" ]
# The windows find the installed help library (without it the program ends
# with 2) and end in order on SIGTERM, writing VuzEduv.CFG.
QT_QPA_PLATFORM=offscreen /usr/bin/qelinfo &
pid=$!
# SIGTERM only once the program catches it (0x4000 in SigCgt), however long
# its start takes on a busy machine; a program that ends early fails here.
for _ in $(seq 600); do
  caught=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null || true)
  [ -n "$caught" ] || { echo "qelinfo ended before SIGTERM" >&2; exit 1; }
  (( 0x$caught & 0x4000 )) && break
  sleep 0.1
done
kill -TERM "$pid"
wait "$pid"
grep -q "^AreaLink      QEL.INFO" VuzEduv.CFG

echo "== manual page"
man -w qelinfo
[ "$(man -w qelinfo)" = /usr/share/man/man1/qelinfo.1.gz ]
MANWIDTH=80 man qelinfo | grep -q "qelinfo generate format"

echo "== remove"
cd /
$SUDO apt-get remove -y qelinfo
if dpkg-query -W -f='${Status}' qelinfo 2>/dev/null | grep -q "ok installed"; then
  echo "still installed after removal" >&2
  exit 1
fi
for f in /usr/bin/qelinfo /usr/share/qelinfo /usr/share/man/man1/qelinfo.1.gz \
         /usr/share/applications/qelinfo.desktop; do
  [ ! -e "$f" ] || { echo "left behind: $f" >&2; exit 1; }
done
echo "== package test passed"
