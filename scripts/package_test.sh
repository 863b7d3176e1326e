#!/usr/bin/env bash
# Builds the two Debian packages from build/ (or $BUILD_DIR) and checks them
# on this machine: lintian on both, appstreamcli on the windows' package,
# then the command-line package alone: its dependencies (nothing of Qt, X or
# ICU; its dependency closure within the base system), installed with
# apt-get and run in a scratch directory (generate, check, send-form, and
# without a command it names the missing windows), its manual page found;
# then the windows' package on top, its windows started headless until a
# SIGTERM ends them; then both removed, and nothing of them may stay.
# Needs root (or sudo) for apt-get.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

[ -f "$build/CMakeCache.txt" ] || BUILD_DIR="$build" "$root/scripts/build.sh"
cmake --build "$build" --target package
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
cli_deb="$build/qelinfo-cli_${version}_${arch}.deb"
gui_deb="$build/qelinfo_${version}_${arch}.deb"
for deb in "$cli_deb" "$gui_deb"; do
  [ -f "$deb" ] || { echo "no package $deb" >&2; exit 1; }
  echo "== $deb"
  dpkg-deb --info "$deb"
  dpkg-deb --contents "$deb"
done

echo "== lintian"
# Every tag fails the run, down to info, pedantic and experimental, unless
# the package's lintian overrides (dist/lintian-overrides*, installed with
# it) explain it; the overridden ones are shown (O:) with their reasons.
report=$(lintian --fail-on none --display-info --display-experimental --pedantic \
                 --show-overrides "$cli_deb" "$gui_deb" 2>&1)
echo "$report"
if echo "$report" | grep -q '^[EWIPX]: '; then
  echo "lintian: tags above that the lintian overrides do not explain" >&2
  exit 1
fi

scratch=$(mktemp -d)
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "ok installed"; }
remove_ours() {
  local package
  for package in qelinfo qelinfo-cli; do
    if installed "$package"; then $SUDO apt-get remove -y "$package" >/dev/null; fi
  done
}
cleanup() {
  cd /
  rm -rf "$scratch"
  $SUDO rm -f /etc/dpkg/dpkg.cfg.d/zz-qelinfo-man
  remove_ours
}
trap cleanup EXIT
# Neither may be installed before: the checks below see what these packages bring.
remove_ours

echo "== AppStream"
dpkg-deb -x "$gui_deb" "$scratch/tree"
appstreamcli validate --no-net --pedantic --strict "$scratch"/tree/usr/share/metainfo/*.metainfo.xml
# The metadata with the desktop entry and icons it names.
appstreamcli validate-tree --no-net --pedantic "$scratch/tree"

echo "== qelinfo-cli: dependencies"
depends=$(dpkg-deb -f "$cli_deb" Depends)
echo "Depends: $depends"
if grep -qiE 'qt|libx|xcb|icu|glib|fontconfig|freetype|libgl|wayland' <<<"$depends"; then
  echo "qelinfo-cli depends on a GUI library" >&2
  exit 1
fi
[ "$(dpkg-deb -f "$gui_deb" Depends | grep -o "qelinfo-cli (= $version)")" ] ||
  { echo "qelinfo does not depend on qelinfo-cli (= $version)" >&2; exit 1; }
# Every package the command-line package needs, and all they need, must be
# part of the base system: what the Essential and required packages need.
closure() {
  apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances "$@" 2>/dev/null | grep -v -e '^ ' -e '^<' | sort -u
}
mapfile -t base_packages < <(dpkg-query -W -f='${Package} ${Essential} ${Priority}\n' |
                             awk '$2 == "yes" || $3 == "required" {print $1}')
closure "${base_packages[@]}" >"$scratch/base-closure"
mapfile -t needed < <(sed 's/([^)]*)//g; s/[,|]/\n/g' <<<"$depends" | awk 'NF {print $1}')
closure "${needed[@]}" >"$scratch/cli-closure"
beyond=$(comm -23 "$scratch/cli-closure" "$scratch/base-closure")
echo "dependency closure: $(wc -l <"$scratch/cli-closure") packages ($(paste -sd ' ' "$scratch/cli-closure")), beyond the base system ($(wc -l <"$scratch/base-closure") packages): ${beyond:-none}"
[ -z "$beyond" ] || { echo "qelinfo-cli needs packages beyond the base system" >&2; exit 1; }
# What apt would install on this machine for it: the package alone.
simulated=$(LC_ALL=C apt-get install --simulate "$cli_deb" | sed -n 's/^Inst \([^ ]*\) .*/\1/p')
echo "apt-get install --simulate: $(wc -w <<<"$simulated") package(s) to install: $simulated"
[ "$simulated" = qelinfo-cli ] || { echo "installing qelinfo-cli brings more packages" >&2; exit 1; }

echo "== install qelinfo-cli alone"
# Slim Debian images leave manual pages out (dpkg path-exclude); this one is
# let in, so that the check below sees what a normal system gets.
if grep -qs '^path-exclude=/usr/share/man' /etc/dpkg/dpkg.cfg.d/*; then
  echo "path-include=/usr/share/man/man1/qelinfo.1.gz" | $SUDO tee /etc/dpkg/dpkg.cfg.d/zz-qelinfo-man >/dev/null
fi
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "$cli_deb"
! installed qelinfo || { echo "qelinfo-cli brought qelinfo" >&2; exit 1; }
[ ! -e /usr/libexec/qelinfo ] || { echo "/usr/libexec/qelinfo exists with qelinfo-cli alone" >&2; exit 1; }
libraries=$(ldd /usr/bin/qelinfo)
echo "$libraries"
if grep -qiE 'libQt|libX|libxcb|libicu' <<<"$libraries"; then
  echo "/usr/bin/qelinfo loads a Qt, X or ICU library" >&2
  exit 1
fi

echo "== run qelinfo-cli"
work="$scratch/work"
mkdir -p "$work"
cd "$work"
export QELINFO_DRIVES="$scratch/drives"
[ "$(command -v qelinfo)" = /usr/bin/qelinfo ]
[ "$(/usr/bin/qelinfo --version)" = "qelinfo (QEL Info) $version" ]
cp /usr/share/qelinfo/examples/QelAreas.DAT .
printf 'AreasPath D:\\Files\r\nAreaLink QEL.INFO\r\nOutbound %s\r\n' "$scratch/outb" > VuzEduv.CFG
# Both files read cleanly: nothing to say.
[ -z "$(/usr/bin/qelinfo check)" ]
/usr/bin/qelinfo generate maximus
[ -s "$QELINFO_DRIVES/C/QelAreas.CTL" ]
/usr/bin/qelinfo generate junktick
[ -s "$QELINFO_DRIVES/C/JunkTick.QEL" ]
# The form queued for the administrator: its path in the crash flow file.
mkdir "$scratch/outb"
cp "$root/tests/data/gen/form/plain/24480012.QEL" .
/usr/bin/qelinfo send-form 24480012.QEL
grep -qxF "$work/24480012.QEL" "$scratch/outb/09900064.clo"
# Without a command: the windows are not installed, said with the package to install.
status=0
QT_QPA_PLATFORM=offscreen /usr/bin/qelinfo 2>"$scratch/no-windows" || status=$?
cat "$scratch/no-windows"
[ "$status" = 4 ] || { echo "qelinfo without the windows: exit status $status, expected 4" >&2; exit 1; }
grep -qF "apt-get install qelinfo" "$scratch/no-windows"

echo "== manual page"
man -w qelinfo
[ "$(man -w qelinfo)" = /usr/share/man/man1/qelinfo.1.gz ]
MANWIDTH=80 man qelinfo | grep -q "qelinfo generate format"

echo "== install qelinfo: the windows"
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "$gui_deb"
[ -x /usr/libexec/qelinfo/qelinfo-gui ]
# The windows find the installed help library (without it the program ends
# with 2) and end in order on SIGTERM, writing VuzEduv.CFG. qelinfo hands
# over to qelinfo-gui in the same process, which keeps qelinfo's name.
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
[ "$(readlink "/proc/$pid/exe")" = /usr/libexec/qelinfo/qelinfo-gui ] ||
  { echo "process $pid runs $(readlink "/proc/$pid/exe")" >&2; exit 1; }
[ "$(cat "/proc/$pid/comm")" = qelinfo ] || { echo "process named $(cat "/proc/$pid/comm")" >&2; exit 1; }
kill -TERM "$pid"
wait "$pid"
grep -q "^AreaLink      QEL.INFO" VuzEduv.CFG

echo "== remove"
cd /
$SUDO apt-get remove -y qelinfo qelinfo-cli
for package in qelinfo qelinfo-cli; do
  if installed "$package"; then
    echo "$package still installed after removal" >&2
    exit 1
  fi
done
for f in /usr/bin/qelinfo /usr/libexec/qelinfo /usr/share/qelinfo \
         /usr/share/man/man1/qelinfo.1.gz /usr/share/applications/qelinfo.desktop \
         /usr/share/doc/qelinfo /usr/share/doc/qelinfo-cli /usr/share/lintian/overrides/qelinfo \
         /usr/share/lintian/overrides/qelinfo-cli; do
  [ ! -e "$f" ] || { echo "left behind: $f" >&2; exit 1; }
done
echo "== package test passed"
