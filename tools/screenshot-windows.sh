#!/usr/bin/env bash
# Cross-builds zorvane.exe, starts it under Wine on a virtual X display (Xvfb, no window manager,
# so Wine draws the frame) and saves a picture of its window to docs/screenshot-windows.png
# (docs/screenshot-windows-2x.png with ZORVANE_SCALE=2, Wine set to 192 pixels per inch).
set -euo pipefail
source "$(dirname "$0")/screenshot-common.sh"

# On this screen the centred window's corner lands at ((640 - 574) / 2, (360 - 268) / 2).
screen_width=640
screen_height=360
picture=docs/screenshot-windows$scale_suffix.png

if [[ "${1:-}" == --inside-display ]]; then
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $((96 * scale)) /f >/dev/null 2>&1
  wine "$2" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  wait_for_window Zorvane 200 >/dev/null
  # Give the mapped window a moment to paint.
  sleep 2
  save_centred_main_window "$picture"
  exit 0
fi

tools/install-deps.sh imagemagick x11-utils
tools/build-windows.sh >/dev/null

# Each density has a prefix of its own, so the one the tests use keeps 96 pixels per inch.
prefix=$PWD/build/windows/wine-prefix$scale_suffix
run_inside_display "$screen_width" "$screen_height" \
  tools/with-wine.sh "$prefix" "$0" --inside-display "$PWD/build/windows/win32_window/zorvane.exe"
echo "Wrote $picture"
