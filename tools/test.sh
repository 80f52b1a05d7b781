#!/usr/bin/env bash
# Builds everything and runs every suite: core tests (plain and sanitized), window tests under
# the offscreen platform, and a bounded fuzzing run of the number readers; then the Windows build
# (mingw-w64) with its suites under Wine.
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
tools/with-wine.sh "$PWD/$windows_build_dir/wine-prefix" \
  ctest --test-dir "$windows_build_dir" --output-on-failure -j"$(nproc)" --timeout 300
