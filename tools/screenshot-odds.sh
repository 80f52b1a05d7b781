#!/usr/bin/env bash
# Builds zorvane-odds-gui, starts it on a virtual X display (Xvfb, no window manager) on
# N = 1000000 and M = 100, and once the runs are done saves a picture of its window to
# docs/screenshot-odds.png.
set -euo pipefail
cd "$(dirname "$0")/.."

title='Zorvane 中奖概率'

if [[ "${1:-}" == --inside-display ]]; then
  program=$2
  "$program" 1000000 100 --runs 2000 --start 0 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  window=
  for _ in $(seq 100); do
    window=$(xwininfo -root -tree 2>/dev/null | grep "\"$title\"" | awk '{print $1}' | head -n 1 || true)
    if [[ -n "$window" ]]; then break; fi
    sleep 0.1
  done
  [[ -n "$window" ]] || { echo "The window did not appear" >&2; exit 1; }
  # 2000 runs take a few seconds; the charts are drawn once they are done.
  sleep 15
  mkdir -p docs
  import -window "$window" docs/screenshot-odds.png
  exit 0
fi

tools/install-deps.sh imagemagick x11-utils

# ZORVANE_BUILD_DIR names a build tree that already holds the program; otherwise it is built here.
build_dir=${ZORVANE_BUILD_DIR:-}
if [[ -z "$build_dir" ]]; then
  build_dir=build/app
  tools/build-app.sh zorvane-odds-gui
fi

xvfb-run -a -s "-screen 0 1280x800x24" \
  "$0" --inside-display "$PWD/$build_dir/odds_window/zorvane-odds-gui"
echo "Wrote docs/screenshot-odds.png"
