#!/usr/bin/env bash
# Takes the browser edition's pictures anew in headless chromium: docs/screenshot-web.png (a
# computer's screen) and docs/screenshot-web-phone.png (375 × 667), or into the folder given.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/build-web.sh >/dev/null
(cd web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
ZORVANE_SITE_DIR="$PWD/build/web/site" node web/tests/take-screenshots.mjs "${1:-docs}"
