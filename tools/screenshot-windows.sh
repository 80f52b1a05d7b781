#!/usr/bin/env bash
# Cross-builds zorvane.exe, starts it under Wine on a virtual X display (Xvfb, no window manager,
# so Wine draws the frame) and saves a picture of its window to docs/screenshot-windows.png.
set -euo pipefail
source "$(dirname "$0")/screenshot-common.sh"

if ((scale > 1)); then
  echo "The Windows picture is taken at scale 1 only" >&2
  exit 2
fi

# On this screen the centred window's corner lands at ((640 - 574) / 2, (360 - 268) / 2).
screen_width=640
screen_height=360

if [[ "${1:-}" == --inside-display ]]; then
  wine "$2" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  wait_for_window Zorvane 200 >/dev/null
  # Give the mapped window a moment to paint.
  sleep 2
  mkdir -p docs
  import -window root \
    -crop "574x268+$(((screen_width - 574) / 2))+$(((screen_height - 268) / 2))" +repage \
    docs/screenshot-windows.png
  exit 0
fi

tools/install-deps.sh imagemagick x11-utils
tools/build-windows.sh >/dev/null

run_inside_display "$screen_width" "$screen_height" \
  tools/with-wine.sh "$PWD/build/windows/wine-prefix" \
  "$0" --inside-display "$PWD/build/windows/win32_window/zorvane.exe"
echo "Wrote docs/screenshot-windows.png"
