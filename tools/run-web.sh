#!/usr/bin/env bash
# Builds the browser edition and serves it on 127.0.0.1 (port 8088, or the first argument) with
# Python's static server until Ctrl+C.
set -euo pipefail
cd "$(dirname "$0")/.."

port=${1:-8088}
tools/build-web.sh >/dev/null
echo "Zorvane in the browser: http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/site
