#!/usr/bin/env bash
# Builds Zorvane, starts it on a virtual X display (Xvfb, no window manager) and saves a picture
# of its window to docs/screenshot.png (docs/screenshot-2x.png with ZORVANE_SCALE=2).
set -euo pipefail
source "$(dirname "$0")/screenshot-common.sh"

# On this screen the centred window's corner lands at ((640 - 574) / 2, (360 - 268) / 2).
screen_width=640
screen_height=360
picture=docs/screenshot$scale_suffix.png

if [[ "${1:-}" == --inside-display ]]; then
  QT_SCALE_FACTOR=$scale "$2" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  wait_for_window Zorvane 100 >/dev/null
  # Give the mapped window a moment to paint.
  sleep 1
  save_centred_main_window "$picture"
  exit 0
fi

tools/install-deps.sh imagemagick x11-utils
build_dir=$(linux_build_dir zorvane)
run_inside_display "$screen_width" "$screen_height" "$0" --inside-display "$PWD/$build_dir/qt_program/zorvane"
echo "Wrote $picture"
