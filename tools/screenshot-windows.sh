#!/usr/bin/env bash
# Cross-builds zorvane.exe, starts it under Wine on a virtual X display (Xvfb, no window manager,
# so Wine draws the frame) and saves a picture of its window to docs/screenshot-windows.png.
set -euo pipefail
cd "$(dirname "$0")/.."

# On this screen the centred window's corner lands at ((640 - 574) / 2, (360 - 268) / 2).
screen_width=640
screen_height=360

if [[ "${1:-}" == --inside-display ]]; then
  program=$2
  wine "$program" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  # Wait until the window is mapped, then give it a moment to paint.
  for _ in $(seq 200); do
    if xwininfo -root -tree 2>/dev/null | grep -q '"Zorvane"'; then break; fi
    sleep 0.1
  done
  sleep 2
  mkdir -p docs
  import -window root \
    -crop "574x268+$(((screen_width - 574) / 2))+$(((screen_height - 268) / 2))" +repage \
    docs/screenshot-windows.png
  exit 0
fi

tools/install-deps.sh imagemagick x11-utils
tools/build-windows.sh >/dev/null

xvfb-run -a -s "-screen 0 ${screen_width}x${screen_height}x24" \
  tools/with-wine.sh "$PWD/build/windows/wine-prefix" \
  "$0" --inside-display "$PWD/build/windows/win32_window/zorvane.exe"
echo "Wrote docs/screenshot-windows.png"
