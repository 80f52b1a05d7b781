#!/usr/bin/env bash
# Builds zorvane-odds-gui, starts it on a virtual X display of 1366 x 768 (Xvfb, no window manager)
# on N = 7088 and M = 1, where both kinds of run and the grid of machines have figures, and once the
# runs are done saves a picture of its window to docs/screenshot-odds.png, then exports its charts
# as a user would (保存图表…, a path typed into the save dialog, Enter) to
# docs/odds-chart-export.png; with ZORVANE_SCALE=2 both end in -2x.
set -euo pipefail
source "$(dirname "$0")/screenshot-common.sh"

picture=docs/screenshot-odds$scale_suffix.png
exported=docs/odds-chart-export$scale_suffix.png

if [[ "${1:-}" == --inside-display ]]; then
  QT_SCALE_FACTOR=$scale "$2" 7088 1 --runs 2000 --start 0 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  window=$(wait_for_window 'Zorvane 中奖概率' 100)
  # 2000 runs take a few seconds; the charts are drawn once they are done.
  sleep 15
  mkdir -p docs
  import -window "$window" "$picture"
  # 保存图表… sits at the foot of the left column.
  xdotool mousemove --window "$window" $((150 * scale)) $((680 * scale)) click 1
  wait_for_window '保存图表' 50 >/dev/null
  sleep 1
  rm -f "$exported"
  xdotool type --delay 20 "$PWD/$exported"
  xdotool key Return
  # The picture is written in pieces: done once its size holds for a second.
  size=-1
  for _ in $(seq 30); do
    sleep 1
    now=$(stat -c %s "$exported" 2>/dev/null || echo 0)
    ((now > 0 && now == size)) && break
    size=$now
  done
  identify "$exported" >/dev/null || { echo "The chart was not exported to $exported" >&2; exit 1; }
  exit 0
fi

tools/install-deps.sh imagemagick x11-utils
build_dir=$(linux_build_dir zorvane-odds-gui)
run_inside_display 1366 768 "$0" --inside-display "$PWD/$build_dir/odds_window/zorvane-odds-gui"
echo "Wrote $picture and $exported"
