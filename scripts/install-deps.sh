#!/usr/bin/env bash
# Installs what building, testing and running QEL Info needs on Debian 12.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  zlib1g-dev
  # unpacking a catalogue that arrives as a ZIP archive
  libminizip-dev
  googletest libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl1-mesa-dev
  # the windows built with Qt 5.15 too, as on systems that carry only Qt 5
  qtbase5-dev qtbase5-dev-tools libqt5svg5-dev libqt5svg5
  fonts-liberation fonts-dejavu-core
  clang libclang-rt-dev
  strace
  xvfb xauth
  # the VNC session start.sh opens where there is no display, and its test
  tigervnc-standalone-server tigervnc-tools x11-utils iproute2
  xdotool python3
  # a real mailer for the test of queueing the application form
  binkd
  # a real tosser that reads the netmail packets of the FileFix request
  crashmail
  # the Windows build of the batch program and its tests under Wine (64-bit
  # only: no i386 architecture needed); unzip lists the zip it packs.
  # zlib for it (minizip is built from zlib's source, scripts/windows-test.sh)
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine64 unzip
  # building and checking the Debian package, its icons and manual page
  dpkg-dev lintian appstream man-db librsvg2-bin file
)
# Without what they recommend: openbox would bring its GTK and Qt 5
# configuration tools, netpbm Ghostscript.
bare_packages=(
  # the window manager of the VNC session: title bars, moving windows
  openbox
  # the test's picture of the session (xwd, and xwdtopnm/pnmtopng for PNG)
  x11-apps netpbm
)
missing() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}
mapfile -t missing_packages < <(missing "${packages[@]}")
mapfile -t missing_bare < <(missing "${bare_packages[@]}")
if ((${#missing_packages[@]} + ${#missing_bare[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update
  if ((${#missing_packages[@]})); then
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${missing_packages[@]}"
  fi
  if ((${#missing_bare[@]})); then
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing_bare[@]}"
  fi
fi
