#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: first the normal
# build, then the windows once more with Qt 5.15 and their tests, then the
# start command on a machine without a display (a VNC
# session), then its Debian package (built, checked, installed, run and
# removed again), then the batch program cross-built for Windows and tested
# under Wine, then the core and the command-line program alone without
# Qt (with the command-line package built from there), then the same sources
# held to what GCC 9 compiles, then the whole suite again
# under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/), then a
# short run of every fuzz target. Any sanitizer report fails the run.
#   QEL_SKIP_PACKAGE=1  leaves out the package check
#   QEL_SKIP_WINDOWS=1  leaves out the Windows cross build and its Wine runs
#   QEL_SKIP_ASAN=1  leaves out the sanitizer pass
#   QEL_SKIP_FUZZ=1  leaves out the fuzz runs
#   QEL_FUZZ_SECONDS seconds per fuzz target (default 30)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/scripts/install-deps.sh"

echo "== layers of the core: no folder of src/core includes one above it"
"$root/scripts/check-layers.sh"

echo "== normal build"
# Warnings are errors here: our own code builds without one.
BUILD_DIR="$root/build" "$root/scripts/build.sh" -DQEL_WERROR=ON
(cd "$root/build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")

echo "== the windows with Qt 5.15 (build-qt5/)"
# Systems that carry only Qt 5 build the same sources against Qt 5.15. The
# core has no Qt in it, so its tests are not run twice: only the windowing
# layer's and the program's tests (labels pm and app) and the two programs
# without a display.
cmake -S "$root" -B "$root/build-qt5" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQEL_QT_MAJOR=5 -DQEL_BENCH=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$root/build-qt5" -j"$jobs" --target qelinfo qelinfo-gui pm_tests app_tests
(cd "$root/build-qt5" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs" -L 'pm|app')

echo "== headless start: the VNC session of start.sh"
# Bounded: the script has its own deadlines, this is the last resort.
timeout 1200 "$root/scripts/headless-test.sh"

if [ "${QEL_SKIP_PACKAGE:-0}" != 1 ]; then
  echo "== Debian package: build, lintian, AppStream, install, run, remove"
  BUILD_DIR="$root/build" "$root/scripts/package_test.sh"
fi

if [ "${QEL_SKIP_WINDOWS:-0}" != 1 ]; then
  echo "== Windows: qelinfo.exe and the core tests cross-built, run under Wine"
  BUILD_DIR="$root/build-win" "$root/scripts/windows-test.sh" "$root/build/qelinfo"
fi

echo "== core and command-line program alone, without Qt (QEL_GUI=OFF)"
# The core and qelinfo must build and pass their tests with no Qt on the
# include path; the package such a build makes is qelinfo-cli alone.
BUILD_DIR="$root/build-core" "$root/scripts/build.sh" -DQEL_GUI=OFF -DQEL_BENCH=OFF \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
(cd "$root/build-core" && ctest --output-on-failure -j"$jobs")
rm -f "$root"/build-core/*.deb
cmake --build "$root/build-core" --target package >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$root/build-core/CMakeCache.txt")
debs=$(cd "$root/build-core" && ls -- *.deb)
if [ "$debs" != "qelinfo-cli_${version}_$(dpkg --print-architecture).deb" ]; then
  echo "without Qt the build should package qelinfo-cli alone, not: $debs" >&2
  exit 1
fi

echo "== compiler baseline: the program and its tests at GCC 9's level (ArcaOS)"
# GCC 12 at -std=gnu++17 stands in for GCC 9, which Debian does not have;
# the script says why that is close enough and what it forgives.
# The windows are checked in the Qt 5.15 build, ArcaOS's Qt.
python3 "$root/scripts/compiler_baseline.py" "$root/build-core" "$root/build-qt5"

if [ "${QEL_SKIP_ASAN:-0}" != 1 ]; then
  echo "== sanitizer build (ASan + UBSan)"
  # halt_on_error: the first report ends the test process, so ctest sees it
  # fail. The leak suppressions name third-party libraries only.
  export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
  BUILD_DIR="$root/build-asan" "$root/scripts/build.sh" -DQEL_SANITIZE=ON -DQEL_BENCH=OFF
  (cd "$root/build-asan" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")
fi

if [ "${QEL_SKIP_FUZZ:-0}" != 1 ]; then
  echo "== short fuzz runs"
  for target in $("$root/scripts/fuzz.sh" --list); do
    "$root/scripts/fuzz.sh" "$target" "${QEL_FUZZ_SECONDS:-30}" --ci
  done
fi
