#!/usr/bin/env bash
# Builds everything and runs every suite: core tests (plain and sanitized), window tests under
# the offscreen platform, and a bounded fuzzing run of the number readers.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh

build_dir=build/test
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)" --timeout 900
