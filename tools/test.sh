#!/usr/bin/env bash
# Builds everything and runs every suite: core tests (plain and sanitized), window tests under
# the offscreen platform, and a bounded fuzzing run of the number readers; then the Windows build
# (mingw-w64) with the core and window suites under Wine, on a virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh

build_dir=build/test
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)" --timeout 900

windows_build_dir=build/test-windows
cmake -S . -B "$windows_build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
cmake --build "$windows_build_dir" -j"$(nproc)"
# The window suites take turns on the display (a CTest resource lock); the core suites run beside them.
# Now and then Wine fails to start a program at all (no output, a hundredth of a second, about once
# in a thousand starts), so a case that fails is run once more; a fault of the program fails both.
xvfb-run -a -s '-screen 0 1366x768x24' \
  tools/with-wine.sh "$PWD/$windows_build_dir/wine-prefix" \
  ctest --test-dir "$windows_build_dir" --output-on-failure -j"$(nproc)" --timeout 300 --repeat until-pass:2

# The browser edition: its module under node and its site in headless chromium.
tools/test-web.sh "$build_dir"
