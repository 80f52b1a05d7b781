#!/usr/bin/env bash
# Takes the browser edition's pictures anew in headless chromium, into docs/ or the folder given:
# the simulator page and the odds page on a computer's screen (screenshot-web.png,
# screenshot-web-odds.png), the simulator on a 360 × 800 phone at device scale 3 and on a 320 × 568
# one (screenshot-web-phone.png, screenshot-web-phone-320.png), and the odds page on a 375 × 667
# phone (screenshot-web-odds-phone.png).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/build-web.sh >/dev/null
ZORVANE_SITE_DIR="$PWD/build/web/site" node tools/screenshot-web.mjs "${1:-docs}"
