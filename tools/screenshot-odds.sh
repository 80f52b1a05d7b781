#!/usr/bin/env bash
# Builds zorvane-odds-gui, starts it on a virtual X display (Xvfb, no window manager) on
# N = 1000000 and M = 100, and once the runs are done saves a picture of its window to
# docs/screenshot-odds.png (docs/screenshot-odds-2x.png with ZORVANE_SCALE=2).
set -euo pipefail
source "$(dirname "$0")/screenshot-common.sh"

picture=docs/screenshot-odds$scale_suffix.png

if [[ "${1:-}" == --inside-display ]]; then
  QT_SCALE_FACTOR=$scale "$2" 1000000 100 --runs 2000 --start 0 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  window=$(wait_for_window 'Zorvane 中奖概率' 100)
  # 2000 runs take a few seconds; the charts are drawn once they are done.
  sleep 15
  mkdir -p docs
  import -window "$window" "$picture"
  exit 0
fi

tools/install-deps.sh imagemagick x11-utils
build_dir=$(linux_build_dir zorvane-odds-gui)
run_inside_display 1280 800 "$0" --inside-display "$PWD/$build_dir/odds_window/zorvane-odds-gui"
echo "Wrote $picture"
