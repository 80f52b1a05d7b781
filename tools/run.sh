#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh

tools/build-app.sh zorvane

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found. To run Zorvane on a virtual X display:"
  echo "  xvfb-run -a -s '-screen 0 1366x768x24' tools/run.sh"
  exit 1
fi

exec build/app/qt_program/zorvane
