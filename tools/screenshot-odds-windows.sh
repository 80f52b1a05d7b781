#!/usr/bin/env bash
# Cross-builds zorvane-odds-gui.exe, starts it under Wine on a virtual X display of 1366 x 768 (Xvfb,
# no window manager, so Wine draws the frame) on N = 7088 and M = 1, where both kinds of run and the
# grid of machines have figures, and once the runs are done saves a picture of its window to
# docs/screenshot-odds-windows.png (docs/screenshot-odds-windows-2x.png with ZORVANE_SCALE=2, Wine
# set to 192 pixels per inch).
set -euo pipefail
source "$(dirname "$0")/screenshot-common.sh"

picture=docs/screenshot-odds-windows$scale_suffix.png

if [[ "${1:-}" == --inside-display ]]; then
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $((96 * scale)) /f >/dev/null 2>&1
  wine "$2" 7088 1 --runs 2000 --start 0 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  window=$(wait_for_window 'Zorvane 中奖概率' 300)
  # 2000 runs take a few seconds; the charts are drawn once they are done.
  sleep 15
  mkdir -p docs
  import -window "$window" "$picture"
  exit 0
fi

tools/install-deps.sh imagemagick x11-utils
tools/build-windows.sh >/dev/null

# Each density has a prefix of its own, so the one the tests use keeps 96 pixels per inch.
prefix=$PWD/build/windows/wine-prefix-odds$scale_suffix
run_inside_display 1366 768 \
  tools/with-wine.sh "$prefix" "$0" --inside-display "$PWD/build/windows/win32_odds_window/zorvane-odds-gui.exe"
echo "Wrote $picture"
