#!/usr/bin/env bash
# The Windows build of the batch program, tested under Wine: cross-builds
# the core, qelinfo.exe and the core tests with mingw-w64 into build-win/
# (or $BUILD_DIR), minizip among them from Debian's source of zlib, runs the core tests under Wine with drives D: and E:
# leading to a scratch folder, runs qelinfo.exe against the golden trees and
# against the Linux program, and packs build-win/qelinfo-win64.zip.
#   windows-test.sh [LINUX_QELINFO]   (default: build/qelinfo)
# JOBS limits the build's parallel jobs (default: every processor).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-win}
linux=${1:-$root/build/qelinfo}
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
start=$(date +%s)
mkdir -p "$build"

# minizip (unzip.c, ioapi.c, iowin32.c) is not packaged for mingw-w64, but
# its source is in Debian's zlib source package: fetched once into the build
# tree, and built there by CMake with the cross compiler against
# libz-mingw-w64-dev's static zlib. apt-get source needs a deb-src line; one
# is added in a file of its own where the system has none.
minizip=$(find "$build/zlib-source" -path '*/contrib/minizip/unzip.c' -printf '%h\n' 2>/dev/null | head -n 1 || true)
if [ -z "$minizip" ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    # The mirror the system's own binary packages come from.
    mirror=$(sed -n 's/^URIs:[[:space:]]*\([^[:space:]]*\).*/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null |
      grep -v -- '-security' | head -n 1 || true)
    [ -n "$mirror" ] || mirror=$(sed -n 's/^deb[[:space:]]\{1,\}\(\[[^]]*\][[:space:]]\{1,\}\)\{0,1\}\([^[:space:]]*\).*/\2/p' \
      /etc/apt/sources.list 2>/dev/null | grep -v -- '-security' | head -n 1 || true)
    [ -n "$mirror" ] || mirror=http://deb.debian.org/debian
    $SUDO tee /etc/apt/sources.list.d/qelinfo-deb-src.sources >/dev/null <<EOF
Types: deb-src
URIs: $mirror
Suites: $(. /etc/os-release && echo "$VERSION_CODENAME")
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    $SUDO apt-get update >/dev/null
  fi
  rm -rf "$build/zlib-source"
  mkdir -p "$build/zlib-source"
  (cd "$build/zlib-source" && apt-get source zlib >/dev/null 2>&1) ||
    { echo "apt-get source zlib failed" >&2; exit 1; }
  minizip=$(find "$build/zlib-source" -path '*/contrib/minizip/unzip.c' -printf '%h\n' | head -n 1)
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DQEL_GUI=OFF -DQEL_BENCH=OFF -DQEL_WERROR=ON \
  -DQEL_MINIZIP_SOURCE="$minizip" >/dev/null
cmake --build "$build" --target qelinfo core_tests zip -j"${JOBS:-$(nproc)}"

# Only the system's DLLs beside the program: the runtimes are linked in.
dlls=$(x86_64-w64-mingw32-objdump -p "$build/qelinfo.exe" | sed -n 's/^\tDLL Name: //p' | sort -f | tr '\n' ' ')
if [ "$dlls" != "ADVAPI32.dll KERNEL32.dll msvcrt.dll " ]; then
  echo "qelinfo.exe needs DLLs beyond the system's: $dlls" >&2
  exit 1
fi

# A prefix of its own in the build tree, made once (about half a minute);
# no display: every program here is a console program.
export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
# wineboot returns before the services it started have ended; the first
# program must not meet a prefix still being set up, so the wine server is
# waited for until it has ended, with everything it ran.
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  "$wine" wineboot --init >"$build/wineboot.log" 2>&1 ||
    { cat "$build/wineboot.log" >&2; echo "wineboot --init failed" >&2; exit 1; }
fi
"$wineserver" -w

echo "== core tests under Wine"
drives=$(mktemp -d)
trap 'rm -f "$WINEPREFIX/dosdevices/d:" "$WINEPREFIX/dosdevices/e:"; rm -rf "$drives"' EXIT
mkdir -p "$drives/D" "$drives/E"
ln -sfn "$drives/D" "$WINEPREFIX/dosdevices/d:"
ln -sfn "$drives/E" "$WINEPREFIX/dosdevices/e:"
(cd "$build" && QEL_TEST_DRIVES="Z:$drives" timeout 900 "$wine" ./core_tests.exe --gtest_brief=1)
rm -f "$WINEPREFIX/dosdevices/d:" "$WINEPREFIX/dosdevices/e:"

echo "== qelinfo.exe against the golden trees and the Linux program"
WINE="$wine" timeout 900 "$root/tests/windows/batch_golden_test.sh" "$build/qelinfo.exe" "$linux"

unzip -l "$build/qelinfo-win64.zip"
echo "== Windows stage: $(($(date +%s) - start)) s"
