#!/usr/bin/env bash
# Builds Zorvane, starts it on a virtual X display (Xvfb, no window manager) and saves a picture
# of its window to docs/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."

# On this screen the centred window's corner lands at ((640 - 574) / 2, (360 - 268) / 2).
screen_width=640
screen_height=360

if [[ "${1:-}" == --inside-display ]]; then
  program=$2
  "$program" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  # Wait until the window is mapped, then give it a moment to paint.
  for _ in $(seq 100); do
    if xwininfo -root -tree 2>/dev/null | grep -q '"Zorvane"'; then break; fi
    sleep 0.1
  done
  sleep 1
  mkdir -p docs
  import -window root \
    -crop "574x268+$(((screen_width - 574) / 2))+$(((screen_height - 268) / 2))" +repage \
    docs/screenshot.png
  exit 0
fi

tools/install-deps.sh imagemagick x11-utils

# ZORVANE_BUILD_DIR names a build tree that already holds the program; otherwise it is built here.
build_dir=${ZORVANE_BUILD_DIR:-}
if [[ -z "$build_dir" ]]; then
  build_dir=build/app
  tools/build-app.sh zorvane
fi

xvfb-run -a -s "-screen 0 ${screen_width}x${screen_height}x24" \
  "$0" --inside-display "$PWD/$build_dir/main_window/zorvane"
echo "Wrote docs/screenshot.png"
