#!/usr/bin/env bash
# Screenshots of the main window and the help window for the AppStream
# metadata: builds the GUI tests and lets the screenshot test start the
# program headless and grab both windows into dist/screenshots/
# (main-window.png, help-window.png). Commit the new pictures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
[ -f "$build/CMakeCache.txt" ] || BUILD_DIR="$build" "$root/scripts/build.sh"
cmake --build "$build" --target app_tests
mkdir -p "$root/dist/screenshots"
QT_QPA_PLATFORM=offscreen QEL_SCREENSHOT_DIR="$root/dist/screenshots" \
  "$build/app_tests" --gtest_filter='Screenshots.*'
ls -l "$root/dist/screenshots"
